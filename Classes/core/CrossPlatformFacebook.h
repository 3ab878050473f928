#pragma once

#include <functional>
#include <optional>
#include <string>

/// The social network that online players are known by. The platform part keeps the login.
class CrossPlatformFacebook {
public:
    using FBLoginCallBack = std::function<void()>;

    CrossPlatformFacebook() = delete;

    /// Answered by one of the three login notifications.
    static void login();
    static void logout();
    static bool isConnected() { return getToken().has_value(); }
    /// The access token, which must never reach a log or the store.
    static std::optional<std::string> getToken();
    /// Opens the network's own dialog for inviting friends.
    static void sendInvitations();

    // None of our platform parts offers these.
    static void getProfile(const FBLoginCallBack&) {}
    static void sendMultiplayerRequest(const std::string&) {}
    static void like(bool) {}
};
