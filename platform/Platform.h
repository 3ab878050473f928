#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "platform/PlatformListener.h"

/// The app's platform part: the store, ads, the social login, the text dialog and sharing.
///
/// The game calls it on the frame loop and hears back through a `PlatformListener`, never inside the call. This base
/// class is the platform part that cannot be reached: operations that start something say false, and the others
/// give their failure value.
class Platform {
public:
    enum class Command {
        OpenStorePage = 3,
        ShowInterstitial = 8,
        PreloadInterstitial = 9,
        Like = 20,
        MenuShown = 21,
        StartPressed = 22,
        InviteFriends = 23,
        Login = 24,
        Logout = 25,
    };

    enum class Info {
        HasTopBand = 4,     ///< Positive when a band covers the top of the screen.
        TopBandDivisor = 5, ///< The band is 24000 / this many points high.
        HasStore = 14,      ///< 0 when nothing can be bought.
    };

    static constexpr int kNoInfo = -1;

    /// What the text dialog is to ask.
    struct TextRequest {
        int type = 0;
        int maxLength = 0; ///< In characters.
        std::string title;
        std::string message;
        std::string text;
    };

    static Platform& current();
    static bool isInstalled();
    /// Makes a platform part the current one until the handle is dropped.
    static engine::Handle install(Platform& platform);
    /// Has the answers go to this listener until the handle is dropped.
    static engine::Handle listen(PlatformListener& listener);

    /// Queues a call of the listener for the start of the next step. Any thread may do this.
    template <typename... Parameters, typename... Arguments>
    static void answer(void (PlatformListener::*callback)(Parameters...), Arguments... arguments) {
        enqueue([=](PlatformListener& listener) { (listener.*callback)(arguments...); });
    }

    virtual ~Platform() = default;

    // The app and the device
    virtual bool sendCommand(Command) { return false; }
    virtual int getInfo(Info) { return kNoInfo; }
    virtual std::string appVersionCode() { return {}; }
    virtual void share(const std::string& /*title*/, const std::string& /*text*/, const std::string& /*link*/) {}

    // The text dialog
    virtual bool showEditor(const TextRequest&) { return false; }
    virtual void profileEditorEmpty(int) {}
    virtual void profileEditorNameExist(int) {}

    // The platform part's own windows
    /// Closes the text dialog, a video and the store's window as their cancel would, answering as it then does: for
    /// when the screen that opened them has been taken away. On a phone nothing happens and all three stay open: the
    /// video and the store belong to the system, which the game cannot close, and the text dialog, though the app's
    /// own, has no call in the Java class that closes it. Its answer, when the player gives one, finds the window that
    /// asked gone and lands nowhere.
    virtual void cancelWindows() {}

    // The social network
    virtual std::optional<std::string> getToken() { return std::nullopt; }
    virtual void startMultiplayer(const std::string&) {}

    // Rewarded videos
    virtual bool isVideoAvailable(const std::string& /*zoneId*/) { return false; }
    virtual bool showVideo(const std::string& /*zoneId*/) { return false; }

    // The store
    virtual void askForProducts(const std::string& /*userId*/) {}
    virtual void purchaseProduct(const std::string& /*productId*/, const std::string& /*userId*/) {}
    virtual void consumeProducts(const std::vector<std::string>& /*productIds*/, const std::string& /*userId*/) {}

private:
    static void enqueue(std::function<void(PlatformListener&)> answer);
};
