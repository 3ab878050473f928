/*
 * Passes requests for ads to the platform and brings the outcomes back as notifications, which the
 * `listen` methods route to their callers. Music is paused before each request to show an ad, so a
 * refused request has to be answered here. A reward left behind by a departed screen waits in one
 * shared slot until a video ends or a new one is triggered.
 */
#include "Classes/core/Advertising.h"

#include <array>
#include <memory>

#include "Classes/core/NotificationNames.h"
#include "Classes/core/SoundUtils.h"
#include "engine/scene/Notifications.h"
#include "platform/BuildSettings.h"
#include "platform/Platform.h"

using namespace engine;

namespace {

// Which of the network's six identifiers each zone uses, counted from 1.
constexpr std::array kIdentifierOfZone = {1, 6, 2, 5, 6, 3, 4, 4};

// Joins several handles into one, whose release resets each of them. The array is shared, so
// copying the closure does not copy the handles.
Handle together(std::same_as<Handle> auto... handles) {
    return Handle([held = std::make_shared<std::array<Handle, sizeof...(handles)>>(std::array{std::move(handles)...})] {
        for (Handle& handle : *held) handle.reset();
    });
}

// Only one video plays at a time, so at most one reward waits for it without its screen.
std::function<void()> rewardWithoutScreen;

// Nobody else would bring the music back, or tell the waiting screen to go on.
void answerInPlaceOfThePlatform(void (PlatformListener::*unavailable)()) {
    Platform::answer(&PlatformListener::musicMute, false);
    Platform::answer(unavailable);
}

} // namespace

bool Advertising::isVideoAvailable(AdvertisingZone zone) {
    return Platform::current().isVideoAvailable(zoneId(zone));
}

void Advertising::triggerVideo(AdvertisingZone zone) {
    // A reward still waiting belongs to an earlier video and must not be paid for this one.
    rewardWithoutScreen = nullptr;
    SoundUtils::pauseBackgroundMusic();
    if (!Platform::current().showVideo(zoneId(zone))) answerInPlaceOfThePlatform(&PlatformListener::videoUnavailable);
}

Handle Advertising::listen(AdvertisingListener* listener) {
    const auto route = [listener](std::string_view name, void (AdvertisingListener::*callback)()) {
        return notifications().observe(listener, name, [listener, callback] { (listener->*callback)(); });
    };
    // The routes hold the bare pointer, so the listener must not outlive its use here: it has to
    // release the handle before it is destroyed.
    return together(route(notification::kAdCompleted, &AdvertisingListener::advertisingCompletedCallback),
                    route(notification::kAdDismissed, &AdvertisingListener::advertisingDismissCallback),
                    route(notification::kAdUnavailable, &AdvertisingListener::advertisingUnavailableCallback));
}

void Advertising::grantIfWatched(std::function<void()> reward) {
    rewardWithoutScreen = std::move(reward);
}

void Advertising::videoEnded(bool completed) {
    // Empties the slot before the reward runs, so the reward may itself register another. A video
    // that was not completed drops it unpaid.
    const auto reward = std::exchange(rewardWithoutScreen, nullptr);
    if (completed && reward) reward();
}

std::string Advertising::zoneId(AdvertisingZone zone) {
    const auto index = static_cast<std::size_t>(zone);
    // `LockInformation` is 2, its entry is 2, and so it takes the name at index 1. Zones may share
    // a name, as `LevelResults` and `DuelResults` do.
    return index < kIdentifierOfZone.size() ? std::string(buildSettings::kAdZoneIds[kIdentifierOfZone[index] - 1]) : "";
}

void Advertising::preloadInterstitial() {
    Platform::current().sendCommand(Platform::Command::PreloadInterstitial);
}

void Advertising::showInterstitial() {
    SoundUtils::pauseBackgroundMusic();
    if (!Platform::current().sendCommand(Platform::Command::ShowInterstitial)) {
        answerInPlaceOfThePlatform(&PlatformListener::interstitialUnavailable);
    }
}

Handle Advertising::listenToInterstitial(const void* observer, const std::function<void()>& callback) {
    // Both outcomes lead to the same callback, so the caller goes on either way and is not told
    // which it was.
    return together(notifications().observe(observer, notification::kInterstitialClosed, callback),
                    notifications().observe(observer, notification::kInterstitialUnavailable, callback));
}
