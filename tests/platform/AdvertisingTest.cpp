#include "Classes/core/Advertising.h"

#include "Classes/core/SoundUtils.h"
#include "engine/audio/Audio.h"
#include "platform/desktop/SandboxPlatform.h"
#include "tests/platform/PlatformFixture.h"

using namespace engine;
using namespace testing;

namespace {

using Zone = Advertising::AdvertisingZone;

class AdvertisingTest : public PlatformFixture, public AdvertisingListener {
protected:
    void advertisingCompletedCallback() override { _heard.push_back("completed"); }
    void advertisingDismissCallback() override { _heard.push_back("dismissed"); }
    void advertisingUnavailableCallback() override { _heard.push_back("unavailable"); }

    // Dropping this handle ends the listening. As a member of the derived class it is made after
    // the engine has started and released before the engine stops.
    Handle _videos = Advertising::listen(this);
};

TEST(AdvertisingZoneTest, EightZonesShareSixIdentifiers) {
    std::set<std::string> identifiers;
    for (int zone = 0; zone < 8; ++zone) identifiers.insert(Advertising::zoneId(Zone{zone}));
    // The set keeps one copy of a shared identifier, so eight zones with two shared pairs leave
    // six.
    EXPECT_THAT(identifiers, AllOf(SizeIs(6), Each(SizeIs(20))));
    EXPECT_EQ(Advertising::zoneId(Zone::SpellTrial), Advertising::zoneId(Zone::AttributeUpgrade));
    EXPECT_EQ(Advertising::zoneId(Zone::LevelResults), Advertising::zoneId(Zone::DuelResults));
    // Zones just past either end give an empty identifier; the joined text is empty only if both
    // are.
    EXPECT_EQ(Advertising::zoneId(Zone{8}) + Advertising::zoneId(Zone{-1}), "");
}

TEST_F(AdvertisingTest, WithoutAdsNoScreenIsLeftWaiting) {
    overhear({"interstitialUNAVAILABLE"});
    // The first pass runs before any platform is installed, the second on a desktop without ads.
    for (const bool isOnDesktop : {false, true}) {
        if (isOnDesktop) install<DesktopPlatform>(DesktopServices{});
        _heard.clear();
        EXPECT_FALSE(Advertising::isVideoAvailable(Zone::FreeGold));
        Advertising::triggerVideo(Zone::FreeGold);
        Advertising::showInterstitial();
        EXPECT_THAT(_heard, IsEmpty()) << "answered inside the call";
        step();
        EXPECT_THAT(_heard, ElementsAre("unavailable", "interstitialUNAVAILABLE"));
    }
}

TEST_F(AdvertisingTest, ASandboxVideoIsWatchedOrDismissed) {
    install<SandboxPlatform>(DesktopServices{}, "Player");
    for (const char* choice : {"WATCH", "DISMISS"}) {
        Advertising::triggerVideo(Zone::GameOver);
        tap(choice);
        step();
    }
    Advertising::triggerVideo(Zone::GameOver);
    // The window is still open when its listener goes, so the tap must work and the third video
    // must add nothing to the list.
    _videos.reset();
    tap("WATCH");
    step();
    EXPECT_THAT(_heard, ElementsAre("completed", "dismissed"));
}

TEST_F(AdvertisingTest, TheMusicRestsForAnAdAndComesBack) {
    audio().playMusic(SoundUtils::getMusicFileName(BackgroundMusic::Title), true);
    for (const bool canShowAds : {false, true}) {
        if (canShowAds) install<SandboxPlatform>(DesktopServices{}, "Player");
        Advertising::showInterstitial();
        EXPECT_FALSE(audio().isMusicPlaying());
        // In the second pass this closes the sandbox's ad; in the first there is no ad to close
        // and the step alone brings the music back.
        press(Key::Back);
        step();
        EXPECT_TRUE(audio().isMusicPlaying());
    }
}

TEST_F(AdvertisingTest, ASandboxInterstitialClosesOnceByItself) {
    install<SandboxPlatform>(DesktopServices{}, "Player");
    int endings = 0;
    const Handle waiting = Advertising::listenToInterstitial(this, [&] { ++endings; });
    Advertising::showInterstitial();
    // The second request comes while the first ad is still open, and together they must end once,
    // with no tap at all.
    Advertising::showInterstitial();
    step(300);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(findLabel("SANDBOX AD"));
}

} // namespace
