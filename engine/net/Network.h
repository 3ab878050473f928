#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

class Transfer;

/// What an HTTP request may cost before it is given up.
struct HttpLimits {
    std::size_t maxBytes = 1024 * 1024;
    float seconds = 20;
};

/// The outcome of an HTTP request.
struct HttpResponse {
    int status = 0;    ///< The HTTP status, or 0 when no whole answer came.
    std::string body;  ///< Empty when no whole answer came.
    std::string error; ///< Why no answer came.

    bool isAnswered() const { return status != 0; }
    bool isSuccess() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Moves every request and socket along without ever waiting, and reports their results on the frame loop.
class Network {
public:
    /// Fetches an http or https address. The callback runs once, in a later `poll`, unless the handle is dropped first.
    Handle get(const std::string& url, HttpCallback callback, HttpLimits limits = {});

    /// Takes on a transfer until it has finished.
    void add(std::shared_ptr<Transfer> transfer);

    /// Called once a step.
    void poll();

    /// Whether anything is under way. A simulation should then not run ahead of the real clock.
    bool isBusy() const { return !_transfers.empty(); }

private:
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

/// The running game's network.
Network& network();

/// Makes any text safe as a value in a query: only letters, digits and "-._~" stay as they are.
std::string percentEncode(std::string_view text);

} // namespace engine
