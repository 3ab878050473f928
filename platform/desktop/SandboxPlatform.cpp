/*
 * Plays the store, the ads and the social login with dialogs whose choices send the listener the
 * answers the game waits for. Commands it does not handle itself go on to DesktopPlatform. The
 * login flag lives in the settings and paid purchases in sandboxStore's ledger, so both outlast a
 * run; the object itself holds just the user's name and a weak reference to the latest ad.
 */
#include "platform/desktop/SandboxPlatform.h"

#include <fmt/printf.h>

#include "engine/Engine.h"
#include "engine/net/Network.h"
#include "engine/storage/Settings.h"
#include "platform/GoldPacks.h"
#include "platform/SandboxKeys.h"
#include "platform/desktop/PlatformDialog.h"
#include "platform/desktop/SandboxStore.h"

using namespace engine;

namespace {

using LoginStatus = PlatformListener::LoginStatus;
using StoreOperation = PlatformListener::StoreOperation;

constexpr float kInterstitialSeconds = 3;

// The game pauses its music for an ad, and counts on the platform part to bring it back.
auto endingAd(auto outcome, auto... arguments) {
    // Everything is captured by value because the choice is made long after this function has
    // returned. The music is brought back before the outcome is sent.
    return [=] {
        Platform::answer(&PlatformListener::musicMute, false);
        Platform::answer(outcome, arguments...);
    };
}

// Only sends the answer and leaves the ledger alone, so a refund or cancellation tried this way is
// not repeated at the next start.
auto reporting(const StorePurchase& purchase, StoreOperation operation) {
    return [=] { Platform::answer(&PlatformListener::pendingResponse, std::vector{purchase}, operation); };
}

} // namespace

std::filesystem::path SandboxPlatform::saveFolder(const std::filesystem::path& realFolder, std::string_view user) {
    // The user Player gets the folder "sandbox-Player" within the real one.
    return realFolder / ("sandbox-" + percentEncode(user));
}

SandboxPlatform::SandboxPlatform(DesktopServices services, std::string user)
    : DesktopPlatform(std::move(services)), _user(std::move(user)) {
    // Posted and not called, so that the ledger is read and reported after construction has
    // finished.
    Engine::post(sandboxStore::reportUnconsumed);
}

bool SandboxPlatform::sendCommand(Command command) {
    switch (command) {
        case Command::ShowInterstitial: showInterstitial(); return true;
        case Command::Login: showLogin(); return true;
        // Logging out sends no answer; from here on getToken returns nothing.
        case Command::Logout: settings().erase(sandboxKeys::kLoggedIn); return true;
        case Command::InviteFriends:
            PlatformDialog::show(translate("SANDBOX FRIENDS"),
                                 translate("Start another copy of the game with --sandbox-user NAME."),
                                 {{translate("GOT IT")}});
            return true;
        default: return DesktopPlatform::sendCommand(command);
    }
}

// The stored flag alone decides whether there is a token. For the user Player it is
// "sandbox:Player".
std::optional<std::string> SandboxPlatform::getToken() {
    if (!settings().getBool(sandboxKeys::kLoggedIn)) return std::nullopt;
    return std::string(kTokenPrefix) + _user;
}

void SandboxPlatform::showLogin() {
    const auto cancel = [] { answer(&PlatformListener::fbTokenCallback, LoginStatus::Cancelled, std::string()); };
    const auto logIn = [this] {
        // Must come before the answer: getToken returns an empty optional until the flag is set,
        // and it is dereferenced without a check.
        settings().setBool(sandboxKeys::kLoggedIn, true);
        answer(&PlatformListener::fbTokenCallback, LoginStatus::LoggedIn, *getToken());
    };
    // The name is filled in after translation, so every translation has to keep the %s.
    PlatformDialog::show(translate("SANDBOX LOGIN"), fmt::sprintf(translate("Play online as %s?"), _user),
                         {{translate("NOT NOW"), cancel}, {translate("LOG IN"), logIn}});
}

bool SandboxPlatform::isShowingAd() const {
    // The dialog may outlive its removal from the overlay, so a live reference is not enough; it
    // must still have a parent.
    return _ad && _ad->getParent();
}

bool SandboxPlatform::showVideo(const std::string& zoneId) {
    if (!isVideoAvailable(zoneId)) return false;
    // Counts an interstitial as well as a video. No second dialog opens, and this request adds no
    // callback of its own.
    if (isShowingAd()) return true;
    _ad = PlatformDialog::show(translate("SANDBOX AD"), translate("A rewarded video would play here."),
                               {{translate("DISMISS"), endingAd(&PlatformListener::quillmoorOnVideoView, false)},
                                {translate("WATCH"), endingAd(&PlatformListener::quillmoorOnVideoView, true)}});
    return true;
}

void SandboxPlatform::showInterstitial() {
    if (isShowingAd()) return;
    auto* ad = PlatformDialog::show(translate("SANDBOX AD"), translate("A full-screen ad would show here."),
                                    {{translate("DISMISS"), endingAd(&PlatformListener::interstitialClosed)}});
    // Closes the ad by its only choice, so the game gets the same answers as after a tap. If the
    // player was quicker, choose finds no parent and does nothing.
    ad->after(kInterstitialSeconds, [ad] { ad->choose(0); });
    _ad = ad;
}

void SandboxPlatform::askForProducts(const std::string&) {
    answer(&PlatformListener::pricesResponse,
           sandboxStore::products([this](auto english) { return translate(english); }));
}

void SandboxPlatform::purchaseProduct(const std::string& productId, const std::string& userId) {
    const StorePurchase purchase{productId, userId};
    const std::string message = translate(
        "%d gold for play money. REFUND IT and REVOKE IT try the store's refund "
        "and cancellation.");
    // NOT NOW has no action, so it closes the dialog without any answer to the game. Only PAY
    // writes to the ledger; the last two choices just report an operation on a purchase that was
    // never stored.
    PlatformDialog::show(translate("SANDBOX STORE"), fmt::sprintf(message, goldOfProduct(productId)),
                         {{translate("NOT NOW")},
                          {translate("PAY"), [purchase] { sandboxStore::buy(purchase); }},
                          {translate("REFUND IT"), reporting(purchase, StoreOperation::Refund)},
                          {translate("REVOKE IT"), reporting(purchase, StoreOperation::Cancellation)}});
}

void SandboxPlatform::consumeProducts(const std::vector<std::string>& productIds, const std::string& userId) {
    sandboxStore::consume(productIds, userId);
}
