#pragma once

#include <functional>
#include <string>

#include "engine/base/Handle.h"

/// A screen that offers a rewarded video. It hears one of the three for each video it triggers.
class AdvertisingListener {
public:
    virtual ~AdvertisingListener() = default;

    virtual void advertisingCompletedCallback() = 0;
    virtual void advertisingDismissCallback() = 0;
    virtual void advertisingUnavailableCallback() = 0;
};

/// Rewarded videos and the full-screen ads between screens. Both pause the music, and both are always answered, in a
/// later step.
class Advertising {
public:
    /// Where in the game a video is offered.
    enum class AdvertisingZone {
        FreeGold = 0,
        SpellTrial = 1,
        LockInformation = 2,
        ShopDiscount = 3,
        AttributeUpgrade = 4,
        GameOver = 5,
        LevelResults = 6,
        DuelResults = 7,
    };

    Advertising() = delete;

    // Rewarded videos
    static bool isVideoAvailable(AdvertisingZone zone);
    static void triggerVideo(AdvertisingZone zone);
    /// Routes the videos' outcomes to the listener, which keeps the handle for as long as it waits for one.
    static engine::Handle listen(AdvertisingListener* listener);
    /// For a screen that goes while its video still plays: a phone's video cannot be stopped, and one watched to its
    /// end has earned its reward all the same. The reward comes before the screens hear of that end; any other end,
    /// or a new video, ends the wait.
    static void grantIfWatched(std::function<void()> reward);
    /// The ad network's name for a zone; "" for an unknown one.
    static std::string zoneId(AdvertisingZone zone);

    // Full-screen ads
    static void preloadInterstitial();
    static void showInterstitial();
    /// Calls back when a full-screen ad has closed or none could be shown.
    static engine::Handle listenToInterstitial(const void* observer, const std::function<void()>& callback);

private:
    friend class StaticCrossPlatform;

    /// The bridge's word that the video has ended. Only the bridge may give it, since only the platform knows, and a
    /// video watched to its end pays its reward.
    static void videoEnded(bool completed);
};

/// A reward as an ad network describes it.
struct V4VCReward {
    bool success = false;
    std::string name;
    int amount = 0;
    std::string zoneId;
};

/// The end of an ad as an ad network describes it.
struct AdvertisingFinishedStatus {
    bool shown = false;
    std::string zoneId;
};
