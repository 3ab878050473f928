/*
 * Leads the player from the question through the video to the reward. Watch starts listening to
 * the advertising service and asks it for a video; each of its three answers ends that listening
 * and, but for a missing video that is not to be excused, opens the next dialog after a short
 * pause. The reward is paid on Collect, or on leaving the screen when rewards outlive it.
 */
#include "Classes/ui/VideoOffer.h"

#include "Classes/core/Text.h"
#include "Classes/ui/PopUpDialog.h"

using namespace engine;

namespace {

enum class Command { Watch = 7, Collect = 8 };

constexpr float kPauseAfterVideo = 0.5f;

} // namespace

VideoOffer::VideoOffer(Advertising::AdvertisingZone zone, Texts texts, std::function<void()> onReward)
    : _zone(zone), _texts(std::move(texts)), _onReward(std::move(onReward)) {}

void VideoOffer::ask() {
    askToWatch(_texts.question);
}

PopUpDialog* VideoOffer::askToWatch(std::string_view text) {
    return addChild(PopUpDialog::create(_texts.title, text, Command::Watch, this, true));
}

void VideoOffer::tell(std::string_view text) {
    addChild(PopUpDialog::create(_texts.title, text));
}

void VideoOffer::excuse() {
    tell(translate("There is no ad avilable at this moment. Ensure that you have a suitable internet connection."));
}

void VideoOffer::doAction(SpriteButton* button) {
    const Id command = button->getCommandId();
    if (command == Command::Collect) collect();
    if (command != Command::Watch) return;
    if (_excuses && !Advertising::isVideoAvailable(_zone)) return excuse();
    // A handle still held is kept, so asking twice does not listen twice.
    if (!_video) _video = Advertising::listen(this);
    Advertising::triggerVideo(_zone);
}

void VideoOffer::advertisingCompletedCallback() {
    // Set before the pause, so that leaving the screen during it still finds the reward owed.
    _isOwed = true;
    followVideoWith([this] { addChild(PopUpDialog::create(_texts.title, _texts.reward, Command::Collect, this)); });
}

void VideoOffer::advertisingDismissCallback() {
    if (!_asksAgain) return followVideoWith([this] { tell(_texts.leftEarly); });
    followVideoWith([this] { askToWatch(_texts.leftEarly)->setOkButtonText(translate("WATCH VIDEO")); });
}

void VideoOffer::advertisingUnavailableCallback() {
    _video.reset();
    if (_excuses) followVideoWith([this] { excuse(); });
}

void VideoOffer::followVideoWith(std::function<void()> openDialog) {
    _video.reset();
    // A touch or a key in the pause could leave the screen without the reward, or ask for it a second time.
    _touchLock = listenAsCover();
    _keyLock = listenToBackKey([] {});
    after(kPauseAfterVideo, [this, openDialog = std::move(openDialog)] {
        _touchLock.reset();
        _keyLock.reset();
        openDialog();
    });
}

void VideoOffer::collect() {
    // The debt is cleared before the call, so a second collect pays nothing.
    if (std::exchange(_isOwed, false)) _onReward();
}

void VideoOffer::onExit() {
    if (_outlives && _isOwed) collect();
    // A completed video has dropped _video by then, so this covers one that has yet to answer.
    if (_outlives && _video) Advertising::grantIfWatched(_onReward);
    _video.reset();
}
