/*
 * Sends the game to the background in the middle of a level and brings it back, watching the
 * clock, the music and the stored profile.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/ui/CCGameTimer.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

using GameApplicationTest = GameFixture;

TEST_F(GameApplicationTest, TheBackgroundHoldsTheGameAndItsMusicAndSavesNothing) {
    ASSERT_TRUE(run("open level 0 0\nwait 1\ntap frame icono_go.png\nwait 3"));
    const auto* clock = sights::node<CCGameTimer>();
    ASSERT_TRUE(clock);
    ASSERT_TRUE(audio().isMusicPlaying());
    const auto profile = CCSharedProfile::getSessionProfile();
    const std::string stored = settings().getString(profile->getProfileName());
    // Makes the profile differ from its stored text, so that a save on the way to the background
    // would show below.
    profile->addCoins(1234);

    player.setInBackground(true);
    const int seconds = clock->getTime();
    player.wait(5);
    EXPECT_EQ(clock->getTime(), seconds);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(settings().getString(profile->getProfileName()), stored);

    player.setInBackground(false);
    EXPECT_TRUE(audio().isMusicPlaying());
    // A little over one second, as the clock tells whole ones.
    player.wait(1.1f);
    EXPECT_LT(clock->getTime(), seconds);
}

} // namespace
