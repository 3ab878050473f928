/*
 * Changes the music in small volume steps, run as actions on a node. Each step first checks that
 * its fade is still the latest, so a newer fade or a cancel leaves the older one's remaining steps
 * without effect.
 */
#include "Classes/core/SoundFade.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

/// Music stays well under the effects.
constexpr float kMusicVolume = 0.25f;
constexpr int kSteps = 5;
// 0.25 / 5 = 0.05 for each step, so a ramp of five steps lasts about 0.5 seconds.
constexpr float kStepVolume = kMusicVolume / kSteps;
constexpr float kStepWait = 0.1f;

Weak<SoundFade> latest;

} // namespace

void SoundFade::runOn(Node& node) {
    latest = this;
    const auto ramp = [this](auto change) { return repeat(kSteps, sequence(step(change), delay(kStepWait))); };
    const Action rise = sequence(step(&SoundFade::set), ramp(&SoundFade::fadeIn));
    const bool playing = audio().isMusicPlaying();
    // Sets a known start, whatever an interrupted fade left behind: five steps then end near 0 or
    // near kMusicVolume.
    audio().setMusicVolume(playing ? kMusicVolume : 0);
    node.run(playing ? sequence(ramp(&SoundFade::fadeOut), rise) : rise);
}

void SoundFade::cancel() {
    latest = nullptr;
}

Action SoundFade::step(void (SoundFade::*change)()) {
    return call([fade = Ref<SoundFade>(this), change] {
        if (fade.get() == latest.get()) (fade.get()->*change)();
    });
}

void SoundFade::fadeOut() {
    audio().setMusicVolume(audio().getMusicVolume() - kStepVolume);
}

void SoundFade::fadeIn() {
    audio().setMusicVolume(audio().getMusicVolume() + kStepVolume);
}

void SoundFade::set() {
    audio().playMusic(_file, _loop);
}
