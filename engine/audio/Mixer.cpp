/*
 * Sums the music and the playing effects into the buffer that the speaker asks for, or lets time
 * pass without sound in skip(). Stopping an effect only marks its voice; mix() fades it out and
 * drops it when it is over. Nothing here takes a lock, so callers on different threads have to
 * take turns, as Audio sees to.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Not a hard limit: a voice that makes room stays until it has faded, and loops are never turned
// out.
constexpr size_t kMaxVoices = 32;

// A jump in volume is heard as a click, so gains slide: the whole range takes a hundredth of a second.
constexpr float kGainStep = 100.f / kSampleRate;

// Above this level the sum is bent towards full scale instead of being cut off there.
constexpr float kKnee = 0.8f;

float slide(float gain, float target) {
    // Lands exactly on a target within reach, which Voice::isOver() needs when it compares with 0.
    return std::clamp(target, gain - kGainStep, gain + kGainStep);
}

float limit(float level) {
    const float excess = std::abs(level) - kKnee;
    if (excess <= 0) return level;
    // A level of 1 has an excess of 0.2 and comes out as 0.8 + 0.2 * tanh(1), about 0.95. Full
    // scale is never passed.
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), level);
}

} // namespace

void Mixer::mix(std::span<Sample> out) {
    std::ranges::fill(out, Sample{});
    // Music goes first, because it overwrites the buffer while voices add to it.
    if (isMusicPlaying()) streamMusic(out);
    for (Voice& voice : _voices) {
        if (!voice.paused) addVoice(voice, out);
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.isOver(); });
    for (Sample& sample : out) sample = {limit(sample.left), limit(sample.right)};
}

void Mixer::skip(float seconds) {
    // No voice moves forward here, so effects that play once count as finished straight away.
    std::erase_if(_voices, [](const Voice& voice) { return voice.stopped || !voice.loop; });
    if (!isMusicPlaying() || _music.loop) return;
    _music.skippedSeconds += seconds;
    // Music whose header states no length ends at the first skip.
    if (_music.skippedSeconds >= _music.decoder->getSeconds()) stopMusic();
}

SoundId Mixer::playEffect(std::shared_ptr<const Clip> clip, bool loop) {
    if (_voices.size() >= kMaxVoices) {
        // The oldest makes room. Loops are spared: their owners count on them.
        const auto oldest =
            std::ranges::find_if(_voices, [](const Voice& voice) { return !voice.loop && !voice.stopped; });
        if (oldest != _voices.end()) oldest->stopped = true;
    }
    // Starts at the full effects volume, without a slide. New voices go to the back, which keeps
    // the oldest in front.
    _voices.push_back({++_lastId, std::move(clip), loop, _effectsVolume});
    return _lastId;
}

void Mixer::stopEffect(SoundId id) {
    for (Voice& voice : _voices) voice.stopped |= voice.id == id;
}

void Mixer::stopLoopsOf(const Clip& clip) {
    // Effects that play once run to their end, as the voice shares ownership of the clip.
    for (Voice& voice : _voices) voice.stopped |= voice.loop && voice.clip.get() == &clip;
}

void Mixer::stopAllEffects() {
    for (Voice& voice : _voices) voice.stopped = true;
}

void Mixer::setEffectsPaused(bool paused) {
    // Stopped voices that were paused have to go first, or resuming would sound their fade.
    std::erase_if(_voices, [](const Voice& voice) { return voice.isOver(); });
    for (Voice& voice : _voices) voice.paused = paused;
}

int Mixer::countLoops() const {
    return static_cast<int>(
        std::ranges::count_if(_voices, [](const Voice& voice) { return voice.loop && !voice.stopped; }));
}

void Mixer::playMusic(std::shared_ptr<Decoder> decoder, bool loop, std::optional<float> gain) {
    _music = {std::move(decoder), loop, gain.value_or(_musicVolume)};
}

bool Mixer::Voice::isOver() const {
    // The position counts too: a voice at its clip's end, or with an empty clip, no longer slides
    // and might never reach 0.
    if (stopped) return gain == 0 || paused || position == clip->size();
    return !loop && position == clip->size();
}

void Mixer::streamMusic(std::span<Sample> out) {
    Decoder& decoder = *_music.decoder;
    size_t filled = decoder.read(out);
    // A sound shorter than the buffer may begin again several times in one call.
    while (filled < out.size() && _music.loop && !decoder.isDamaged()) {
        decoder.rewind();
        filled += decoder.read(out.subspan(filled));
    }
    for (Sample& sample : out) {
        _music.gain = slide(_music.gain, _musicVolume);
        sample = {sample.left * _music.gain, sample.right * _music.gain};
    }
    // Last, since stopping may let go of the decoder.
    if (filled < out.size()) stopMusic();
}

void Mixer::addVoice(Voice& voice, std::span<Sample> out) const {
    const Clip& clip = *voice.clip;
    for (Sample& sample : out) {
        if (voice.position == clip.size()) return;
        voice.gain = slide(voice.gain, voice.stopped ? 0 : _effectsVolume);
        sample.left += clip[voice.position].left * voice.gain;
        sample.right += clip[voice.position].right * voice.gain;
        if (++voice.position == clip.size() && voice.loop) voice.position = 0;
    }
}

} // namespace engine
