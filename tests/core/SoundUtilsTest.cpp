/*
 * Drives the sound helpers through playing, stopping and switching options, then reads the outcome
 * from the engine's audio: its loop count, music volume and playing flag. The options are one
 * shared instance, so each test begins with the music stopped and both options on. Fades move on
 * only while a test waits through the player.
 */
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticOptions.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class SoundUtilsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        screen = emptyStage();
        SoundUtils::stopBackgroundMusic();
        StaticOptions::instance().soundOn = StaticOptions::instance().musicOn = true;
    }

    Node* screen = nullptr;
};

TEST_F(SoundUtilsTest, LoopsLastUntilStoppedAndNothingPlaysWithTheSoundOff) {
    SoundUtils::playEffect(SoundEffect::ButtonClick);
    const int bubbles = SoundUtils::playEffect(SoundEffect::PoisonBubbles);
    Handle heartbeat = SoundUtils::playLoop(SoundEffect::Heartbeat);
    // The click adds nothing to the count. The heartbeat ends with its handle, while the bubbles
    // need the number playEffect gave back.
    EXPECT_EQ(audio().countLoops(), 2);
    heartbeat.reset();
    SoundUtils::stopEffect(bubbles);
    EXPECT_EQ(audio().countLoops(), 0);

    StaticOptions::instance().soundOn = false;
    EXPECT_EQ(SoundUtils::playEffect(SoundEffect::PoisonBubbles), SoundUtils::kNotPlaying);
    EXPECT_EQ(audio().countLoops(), 0);
}

TEST_F(SoundUtilsTest, OverlappingChangesStillEndAtTheUsualVolume) {
    SoundUtils::startWorldMusic(0, screen);
    player.wait(1);
    EXPECT_NEAR(audio().getMusicVolume(), 0.25, 0.001);

    SoundUtils::startWorldMusic(1, screen);
    player.wait(0.45f);
    EXPECT_NEAR(audio().getMusicVolume(), 0, 0.001);
    // The third request arrives with the second change at silence, and the volume must still climb
    // back to 0.25.
    SoundUtils::startWorldMusic(2, screen);
    player.wait(2);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_NEAR(audio().getMusicVolume(), 0.25, 0.001);
}

TEST_F(SoundUtilsTest, SwitchingOffSilencesAChangeUnderWayAndSwitchingOnResumesTheLastChoice) {
    SoundUtils::startBackgroundMusic(BackgroundMusic::Title, screen);
    SoundUtils::enableBackgroundMusic(false, screen);
    SoundUtils::startWorldMusic(-1, screen);
    SoundUtils::startWorldMusic(12, screen);
    player.wait(2);
    EXPECT_FALSE(audio().isMusicPlaying());
    // Requests made with the music off still update currentMusic, which gives switching on
    // something to resume.
    EXPECT_EQ(StaticOptions::instance().currentMusic, BackgroundMusic::Tutorial);

    SoundUtils::enableBackgroundMusic(true, screen);
    player.wait(1);
    EXPECT_TRUE(audio().isMusicPlaying());
}

} // namespace
