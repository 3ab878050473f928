#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where a WebSocket leads: a ws or wss address taken apart.
struct SocketAddress {
    static std::optional<SocketAddress> parse(const std::string& url);

    /// The host's numeric addresses, found on a thread that nobody has to wait for.
    std::future<std::vector<std::string>> lookUp() const;

    bool isSecure = false;
    std::string host;
    int port = 0;
    std::string authority; ///< The host and, when the address gives one, the port.
    std::string path;      ///< With the query.
};

} // namespace engine
