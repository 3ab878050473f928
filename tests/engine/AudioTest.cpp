/*
 * Checks that audio keeps the same account of loops, music and volume with or without a device,
 * and that broken files are reported without harm. Some tests use the engine's own audio, which
 * runs as a simulation, and others make a separate one outside a simulation with a chosen driver.
 * Both read a pack written to a temporary folder, and time passes for them through advance.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WaveFile.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // The 44100 samples make the one second that the music tests count on. The hum has just
        // two samples, so only looping keeps it going.
        writeWaveFile(pack.path() / "second.wav", std::vector(44100, 0.1f), 1);
        writeWaveFile(pack.path() / "hum.wav", {0.1f, 0.1f});
        std::ofstream(pack.path() / "damaged-effect.aac") << "not a sound";
        std::ofstream(pack.path() / "damaged-music.mp3") << "not a sound";
    }

    static Audio withDriver(const char* driver) {
        // The variable must be set before the audio is made, because SDL reads it when it opens
        // its driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return Audio(false);
    }

    TemporaryFolder pack;
    TemporaryFolder saves;
    std::string error;
    // Declared last, since members are built in order and the engine is handed both folders and
    // the error text.
    Engine engine{{.resourceFolder = pack.path(), .simulation = true, .recordsBrokenResources = true},
                  Settings::open(saves.path(), error)};
};

TEST_F(AudioTest, KeepsTheSameBooksWithAndWithoutADevice) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        Audio sound = withDriver(driver);
        const SoundId first = sound.playEffect("second.wav", true);
        EXPECT_NE(first, 0);
        sound.playEffect("hum.wav", true);
        sound.playEffect("hum.wav", true);
        sound.playMusic("hum.wav", true);
        sound.advance(5);
        // Music is not counted, though it loops too.
        EXPECT_EQ(sound.countLoops(), 3);
        EXPECT_TRUE(sound.isMusicPlaying());

        sound.unloadEffect("hum.wav");
        // Unloading a file ends both of its loops and leaves the other effect alone.
        EXPECT_EQ(sound.countLoops(), 1);
        sound.stopEffect(first);
        EXPECT_EQ(sound.countLoops(), 0);
        sound.setMusicVolume(-0.05f);
        EXPECT_EQ(sound.getMusicVolume(), 0);
    }
}

TEST_F(AudioTest, WithoutASoundCardOnlyTheGameSaysSo) {
    // A sound library that knows no device at all, as on a machine without a card.
    std::ofstream(saves.path() / "no-cards.conf") << "";
    setenv("ALSA_CONFIG_PATH", (saves.path() / "no-cards.conf").c_str(), 1);
    testing::internal::CaptureStderr();
    { const Audio sound = withDriver("alsa"); }
    // The pattern must match the whole output, so even one extra line from the sound library would
    // fail.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("quillmoor: playing without sound: [^\n]*\n"));
    // The environment belongs to the whole process, so later tests would otherwise find no cards
    // either.
    unsetenv("ALSA_CONFIG_PATH");
}

TEST_F(AudioTest, UnheardMusicLastsAsLongAsItsFileNotCountingPauses) {
    audio().playMusic("second.wav", false);
    audio().advance(0.9f);
    audio().pauseMusic();
    audio().advance(5);
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    // The time heard comes to 1.1 s, past the file's end. The 5 s of pause don't count.
    audio().advance(0.2f);
    EXPECT_FALSE(audio().isMusicPlaying());
}

// Out of a simulation the file is opened away from the game's thread; whatever is asked meanwhile is answered for it.
TEST_F(AudioTest, MusicJustAskedForIsAnsweredForAtOnce) {
    Audio sound = withDriver("no-such-driver");
    sound.playMusic("second.wav", false);
    sound.pauseMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
    // The pause came straight after the request, and must still hold the music at its start, or
    // these 5 s would outlast it.
    sound.advance(5);
    sound.resumeMusic();
    EXPECT_TRUE(sound.isMusicPlaying());
    sound.advance(1.1f);
    EXPECT_FALSE(sound.isMusicPlaying());

    sound.playMusic("damaged-music.mp3", true);
    // Stopping at once must not lose the report about the file.
    sound.stopMusic();
    EXPECT_THAT(files().getBrokenResources(), ElementsAre("damaged-music.mp3"));
}

TEST_F(AudioTest, BrokenFilesAreReportedAndHarmless) {
    Audio sound = withDriver("dummy");
    // A broken effect still gets a number, so callers can treat it like one that plays.
    for (const char* effect : {"damaged-effect.aac", "missing-effect.aac"}) EXPECT_NE(sound.playEffect(effect), 0);
    for (const char* music : {"damaged-music.mp3", "missing-music.mp3"}) {
        sound.playMusic("hum.wav", true);
        sound.playMusic(music, true);
        // Music that can't be played still ends the music before it.
        EXPECT_FALSE(sound.isMusicPlaying());
    }
    // The names come back sorted, not in the order in which the files were played.
    EXPECT_THAT(files().getBrokenResources(),
                ElementsAre("damaged-effect.aac", "damaged-music.mp3", "missing-effect.aac", "missing-music.mp3"));
}

TEST_F(AudioTest, ASimulationFindsFilesWithoutDecodingThem) {
    audio().playEffect("damaged-effect.aac");
    audio().preloadMusic("damaged-music.mp3");
    audio().preloadEffect("missing-effect.aac");
    audio().preloadMusic("missing-music.mp3");
    // The damaged files exist, and a simulation looks no further, so only the missing ones are
    // reported.
    EXPECT_THAT(files().getBrokenResources(), ElementsAre("missing-effect.aac", "missing-music.mp3"));
}

} // namespace
