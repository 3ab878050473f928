#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/Handle.h"
#include "engine/base/Object.h"

class ServerControlListener;

/// The numbers and texts among the members of the web service's answer.
class ServerAnswer {
public:
    /// Nothing for a body that is neither a JSON object nor an array.
    static std::optional<ServerAnswer> parse(std::string_view body);

    bool isOk() const { return getInt("ok") == 1; }

    // Each gives nothing for a member that is missing or of the other kind.
    std::optional<int> getInt(const std::string& name) const;
    std::optional<std::string> getString(const std::string& name) const;

private:
    template <class T>
    std::optional<T> get(const std::string& name) const;

    std::map<std::string, std::variant<int, std::string>> _members;
};

/// One request to the maker's web service. It lives until it is answered, which is never inside `create`.
class ServerControl final : public engine::Object {
public:
    enum class ServerRequest { UserId = 0, PromoCode = 1, VersionCheck = 2 };
    /// The `error` of a refused promotional code.
    enum class PromoError { AlreadyUsed = 1, Invalid = 2, Expired = 3 };

    /// The answer is null when none came or it could not be read.
    using Callback = std::function<void(const ServerAnswer* answer)>;

    /// Sends a request whose answer is dropped if the listener has gone by then. The text is the profile's name for a
    /// user id (none means the session profile's) or the promotional code.
    static ServerControl* create(ServerRequest request, ServerControlListener* listener, const std::string& text = {});
    /// The same, for an answer that matters whichever screen is showing by then.
    static ServerControl* create(ServerRequest request, Callback callback, const std::string& text = {});

    explicit ServerControl(Callback callback) : _callback(std::move(callback)) {}

private:
    void generateUserId(const std::string& profileName);
    void usePromocode(const std::string& code);
    void versionControl();
    void makeHTTPRequest(const std::string& pathAndQuery);

    Callback _callback;
    engine::Handle _request;
};

/// A screen that waits for the web service.
class ServerControlListener {
public:
    virtual ~ServerControlListener() = default;

    /// The answer is null when none came or it could not be read.
    virtual void HTTPResult(ServerControl::ServerRequest request, const ServerAnswer* answer) = 0;
};
