/*
 * Joins the game to the platform in both directions. Requests go out to the current Platform, and
 * its answers come back to this object, which listens from its construction on. They are passed to
 * the waiting editor listener, the music, the advertising or the store code, or posted as
 * notifications to whichever screen observes them.
 */
#include "Classes/core/StaticCrossPlatform.h"

#include "Classes/core/Advertising.h"
#include "Classes/core/CrossPlatformIAP.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/core/SoundUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/scene/Notifications.h"
#include "platform/Platform.h"

using namespace engine;

namespace {

// One slot for the whole game: a new editor takes over from the last one. Being weak, it reads as
// null once the listener is destroyed, and a late answer is then dropped.
Weak<EditTextDialogListener> pendingListener;

} // namespace

StaticCrossPlatform::StaticCrossPlatform() : _answers(Platform::listen(*this)) {}

StaticCrossPlatform::~StaticCrossPlatform() {
    pendingListener = nullptr;
    // A video still under way is counted as not completed.
    Advertising::videoEnded(false);
    CrossPlatformIAP::free();
}

void StaticCrossPlatform::showEditor(int type, int maxLength, const std::string& title, const std::string& message,
                                     const std::string& text, EditTextDialogListener* listener) {
    // Set before the call, so that an answer given from inside it would already find its listener.
    pendingListener = listener;
    if (!Platform::current().showEditor({type, maxLength, title, message, text})) {
        log("showEditor FAIL GET METHOD STATIC");
    }
}

void StaticCrossPlatform::editorResult(int type, int result, const std::string& text) {
    // The listener stays in place afterwards, so further results of the same editor reach it too.
    if (pendingListener) pendingListener->editorListenerResult(type, result, text);
}

EditTextDialogListener* StaticCrossPlatform::getEditorListener() {
    return pendingListener;
}

void StaticCrossPlatform::editorEmptyError(int number) {
    Platform::current().profileEditorEmpty(number);
}

void StaticCrossPlatform::editorNameExistError(int number) {
    Platform::current().profileEditorNameExist(number);
}

void StaticCrossPlatform::cancelPlatformWindows() {
    Platform::current().cancelWindows();
}

void StaticCrossPlatform::share(const std::string& title, const std::string& text, const std::string& link) {
    Platform::current().share(title, text, link);
}

void StaticCrossPlatform::startMultiplayer(const std::string& text) {
    Platform::current().startMultiplayer(text);
}

void StaticCrossPlatform::myEditorReturn(int type, int result, const std::string& text) {
    editorResult(type, result, text);
}

void StaticCrossPlatform::musicMute(bool mute) {
    // Only pauses, leaving the player's music switch as it is.
    if (mute) {
        SoundUtils::pauseBackgroundMusic();
    } else {
        SoundUtils::resumeBackgroundMusic();
    }
}

void StaticCrossPlatform::fbTokenCallback(LoginStatus status, const std::string& text) {
    switch (status) {
        case LoginStatus::Cancelled: return notifications().post(notification::kLoginCancelled);
        case LoginStatus::LoggedIn: return notifications().post(notification::kLoggedIn, text);
        // Any status other than the two above counts as a failure.
        default: return notifications().post(notification::kLoginFailed, text);
    }
}

void StaticCrossPlatform::quillmoorOnVideoView(bool completed) {
    // Advertising is told first, so that an observer of the notification finds the video already
    // ended.
    Advertising::videoEnded(completed);
    notifications().post(completed ? notification::kAdCompleted : notification::kAdDismissed);
}

void StaticCrossPlatform::videoUnavailable() {
    // A video that could not be shown ends like one not completed, but has its own notification,
    // apart from a dismissed one.
    Advertising::videoEnded(false);
    notifications().post(notification::kAdUnavailable);
}

void StaticCrossPlatform::interstitialClosed() {
    notifications().post(notification::kInterstitialClosed);
}

void StaticCrossPlatform::interstitialUnavailable() {
    notifications().post(notification::kInterstitialUnavailable);
}

void StaticCrossPlatform::pricesResponse(const std::vector<StoreProduct>& products) {
    // The store's three answers go straight to CrossPlatformIAP, and no notification is posted
    // here.
    CrossPlatformIAP::pricesResponse(products);
}

void StaticCrossPlatform::pendingResponse(const std::vector<StorePurchase>& purchases, StoreOperation operation) {
    CrossPlatformIAP::pendingResponse(purchases, operation);
}

void StaticCrossPlatform::consumptionCompleted(const std::vector<StorePurchase>& purchases) {
    CrossPlatformIAP::consumptionCompleted(purchases);
}
