/*
 * Plays clips and music through a mixer and checks the samples that come out. Each listen() takes
 * the next samples, so playback advances by the count asked for, and the order of listen() and the
 * control calls decides what is heard. Sounds made by the helpers carry their opposite on the
 * right, which lets one list of levels stand for both channels.
 */
#include "engine/audio/Mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "tests/support/TemporaryFolder.h"
#include "tests/support/WaveFile.h"

using namespace engine;
using testing::Each;
using testing::FloatEq;
using testing::Pointwise;

namespace {

// Counted in samples. A fade has to be over within this many, or the checks on the last sample
// fail.
constexpr size_t kLongerThanAFade = 1000;

std::shared_ptr<const Clip> clipOf(const std::vector<float>& levels) {
    Clip clip;
    for (float level : levels) clip.push_back({level, -level});
    return std::make_shared<const Clip>(clip);
}

// Compares level by level with a tolerance for rounding; a different number of samples fails as
// well.
auto hasLevels(const std::vector<float>& levels) {
    return Pointwise(FloatEq(), levels);
}

class MixerTest : public testing::Test {
protected:
    /// The left channel of the next samples; every sound here has its opposite on the right.
    std::vector<float> listen(size_t count) {
        // Both sides start at 9, so a sample that the mixer leaves alone or merely adds to fails
        // the check for opposites.
        Clip out(count, {9, 9});
        mixer.mix(out);
        std::vector<float> levels;
        for (Sample sample : out) {
            EXPECT_EQ(sample.right, -sample.left);
            levels.push_back(sample.left);
        }
        return levels;
    }

    // Writes left and right in turn. There is only one music file, so a second call overwrites
    // what an earlier decoder was opened on.
    std::shared_ptr<Decoder> musicOf(const std::vector<float>& levels) {
        std::vector<float> samples;
        for (float level : levels) samples.insert(samples.end(), {level, -level});
        writeWaveFile(musicFile, samples);
        return std::make_shared<Decoder>(musicFile);
    }

    TemporaryFolder folder;
    std::filesystem::path musicFile = folder.path() / "music.wav";
    // Declared last and so destroyed first, before the folder that holds its music.
    Mixer mixer;
};

TEST_F(MixerTest, AddsEffectsAndMusicEachAtTheirVolume) {
    mixer.setEffectsVolume(0.5f);
    mixer.setMusicVolume(0.25f);
    mixer.playMusic(musicOf({0.4f, 0.4f, 0.8f}), false);
    mixer.playEffect(clipOf({0.2f}), false);
    mixer.playEffect(clipOf({0.4f, 0.6f}), false);
    // The first sample is 0.4 * 0.25 + 0.2 * 0.5 + 0.4 * 0.5 = 0.4; the fourth lies past the end
    // of all three sounds.
    EXPECT_THAT(listen(4), hasLevels({0.4f, 0.4f, 0.2f, 0}));
    EXPECT_FALSE(mixer.isMusicPlaying());
}

TEST_F(MixerTest, LoopsJoinWithinAndAcrossBuffers) {
    mixer.playMusic(musicOf({0.1f, 0.2f, 0.3f}), true);
    mixer.playEffect(clipOf({0, 0.4f}), true);
    // Loops of three and two samples meet again after six. The fourth sample, for example, is 0.1
    // + 0.4.
    EXPECT_THAT(listen(6), hasLevels({0.1f, 0.6f, 0.3f, 0.5f, 0.2f, 0.7f}));
    EXPECT_THAT(listen(2), hasLevels({0.1f, 0.6f}));
    // Here the music starts over between the two samples of one buffer.
    EXPECT_THAT(listen(2), hasLevels({0.3f, 0.5f}));
}

TEST_F(MixerTest, StoppingFadesOnlyTheNamedEffect) {
    const SoundId finished = mixer.playEffect(clipOf({0.1f}), false);
    listen(2);
    const SoundId loud = mixer.playEffect(clipOf({0.5f}), true);
    mixer.playEffect(clipOf({0.25f}), true);
    // None of these ids belongs to a sound still playing, so both loops stay at 0.5 + 0.25.
    for (SoundId id : {0, -1, finished}) mixer.stopEffect(id);
    EXPECT_THAT(listen(kLongerThanAFade), Each(0.75f));

    mixer.stopEffect(loud);
    // A stopped loop no longer counts, even while its fade is still to be heard.
    EXPECT_EQ(mixer.countLoops(), 1);
    const auto fade = listen(kLongerThanAFade);
    EXPECT_NEAR(fade.front(), 0.75f, 0.01f);
    EXPECT_EQ(fade.back(), 0.25f);

    mixer.stopAllEffects();
    EXPECT_EQ(listen(kLongerThanAFade).back(), 0);
}

TEST_F(MixerTest, PausedSoundGoesOnWhereItWasUnlessStopped) {
    mixer.playMusic(musicOf({0.1f, 0.2f, 0.3f}), true);
    mixer.playEffect(clipOf({0.4f, 0.5f}), false);
    const SoundId stoppedMeanwhile = mixer.playEffect(clipOf({0.1f}), true);
    listen(1);
    mixer.setMusicPaused(true);
    mixer.setEffectsPaused(true);
    EXPECT_THAT(listen(5), Each(0));

    mixer.stopEffect(stoppedMeanwhile);
    mixer.setMusicPaused(false);
    mixer.setEffectsPaused(false);
    // Both go on with their second sample, 0.2 + 0.5. The loop stopped during the pause leaves no
    // fading tail.
    EXPECT_THAT(listen(1), hasLevels({0.7f}));

    mixer.stopMusic();
    // Ending a pause must not bring stopped music back.
    mixer.setMusicPaused(false);
    EXPECT_FALSE(mixer.isMusicPlaying());
    EXPECT_THAT(listen(5), Each(0));
}

TEST_F(MixerTest, ACrowdOfEffectsStaysWithinFullScaleAndSparesLoops) {
    mixer.playEffect(clipOf({0.25f}), true);
    for (int i = 0; i < 100; ++i) mixer.playEffect(clipOf({0.7f, -0.7f}), false);
    // A hundred times 0.7 is cut to 1. The loop, though the oldest sound, is still there once the
    // crowd is over.
    EXPECT_THAT(listen(3), hasLevels({1, -1, 0.25f}));
}

TEST_F(MixerTest, MusicStartsAtTheGainItWasAskedForAtAndSlidesToTheVolume) {
    mixer.setMusicVolume(1);
    mixer.playMusic(musicOf(std::vector(kLongerThanAFade * 2, 0.5f)), false, 0);
    const auto levels = listen(kLongerThanAFade * 2);
    EXPECT_NEAR(levels.front(), 0, 0.01f);
    EXPECT_FLOAT_EQ(levels.back(), 0.5f);
}

TEST_F(MixerTest, LoopsOfNothingAndMusicThatVanishesFallSilent) {
    // A loop without samples never gets anywhere, so the mixer must not go round in it looking for
    // one.
    mixer.playEffect(clipOf({}), true);
    mixer.playMusic(musicOf({}), true);
    EXPECT_THAT(listen(3), Each(0));

    const auto music = musicOf({0.5f, 0.5f});
    mixer.playMusic(music, true);
    std::filesystem::remove(musicFile);
    // Both samples still come, but the loop can't begin again without its file. The test keeps its
    // own share of the decoder to ask it about the damage afterwards.
    EXPECT_THAT(listen(3), hasLevels({0.5f, 0.5f, 0}));
    EXPECT_TRUE(music->isDamaged());
    EXPECT_FALSE(mixer.isMusicPlaying());
}

TEST_F(MixerTest, MonoAtAnotherRateKeepsItsLengthAndReachesBothSides) {
    // 22050 samples at 22050 a second last one second, which makes about kSampleRate samples. Both
    // sides are equal here, so listen() would not accept them.
    writeWaveFile(musicFile, std::vector(22050, 0.5f), 1, 22050);
    const auto clip = Decoder::decodeWhole(musicFile);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->size(), kSampleRate, 50);
    EXPECT_NEAR((*clip)[5000].left, 0.5f, 0.001f);
    EXPECT_NEAR((*clip)[5000].right, 0.5f, 0.001f);
}

} // namespace
