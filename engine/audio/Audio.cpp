#include "engine/audio/Audio.h"

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/Speaker.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

std::optional<std::filesystem::path> findOrReport(std::string_view file) {
    auto path = files().find(file);
    if (!path) files().reportBroken(file);
    return path;
}

} // namespace

struct Audio::State {
    /// Keeps the speaker's thread away from the mixer for as long as it lives.
    struct Turn {
        std::lock_guard<std::mutex> lock;
        Mixer& mixer;

        Mixer* operator->() const { return &mixer; }
    };

    Turn lockMixer() { return {std::lock_guard(mutex), mixer}; }
    bool isHeard() const { return speaker && speaker->isOpen(); }

    /// Empty for a broken file, and when nobody would hear it.
    Clip decodeEffect(std::string_view file) const {
        const auto path = findOrReport(file);
        if (!path || !isHeard()) return {};
        auto clip = Decoder::decodeWhole(*path);
        if (!clip) files().reportBroken(file);
        return std::move(clip).value_or(Clip{});
    }

    std::shared_ptr<const Clip> loadEffect(std::string_view file) {
        auto& clip = effects[std::string(file)];
        if (!clip) clip = std::make_shared<const Clip>(decodeEffect(file));
        return clip;
    }

    /// Damage comes to light on the speaker's thread, but is reported on the game's, and with the mixer let go: the
    /// report may end the game, and the speaker is not to wait on it meanwhile.
    void reportDamagedMusic() {
        {
            const Turn turn = lockMixer();
            if (!music || !music->isDamaged()) return;
            turn->stopMusic();
        }
        music.reset();
        files().reportBroken(musicFile);
    }

    /// Opening a piece reads and parses its file's header, which is more than a step can spare, so a game that runs in
    /// a window does that on another thread; a simulation, which has no frames to keep, does it when it is needed.
    /// The next call that has to do with music, or the next step, hands the piece to the mixer, so everything that the
    /// game asks of the music is answered as if it had been there from the start.
    void settleMusic() {
        if (!opening.valid()) return;
        music = opening.get();
        lockMixer()->playMusic(music, loopMusic, startingGain);
        reportDamagedMusic();
    }

    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> effects;
    std::string musicFile;
    std::shared_ptr<Decoder> music;
    std::future<std::shared_ptr<Decoder>> opening;
    std::launch openingPolicy = std::launch::deferred;
    bool loopMusic = false;
    /// The volume when the piece was asked for, which it rises or falls from, as it would had it started at once.
    float startingGain = 0;
    std::mutex mutex;
    Mixer mixer;
    std::optional<Speaker> speaker; // Last, so that its thread ends before anything it uses.
};

Audio::Audio(bool simulation) : _state(std::make_unique<State>()) {
    if (simulation) return;
    _state->openingPolicy = std::launch::async;
    _state->speaker.emplace([state = _state.get()](std::span<Sample> out) { state->lockMixer()->mix(out); });
}

Audio::~Audio() = default;

void Audio::advance(float seconds) {
    _state->settleMusic();
    if (!_state->isHeard()) _state->lockMixer()->skip(seconds);
    _state->reportDamagedMusic();
}

void Audio::preloadEffect(std::string_view file) {
    _state->loadEffect(file);
}

void Audio::unloadEffect(std::string_view file) {
    const auto effect = _state->effects.find(file);
    if (effect == _state->effects.end()) return;
    _state->lockMixer()->stopLoopsOf(*effect->second);
    _state->effects.erase(effect);
}

SoundId Audio::playEffect(std::string_view file, bool loop) {
    auto clip = _state->loadEffect(file);
    return _state->lockMixer()->playEffect(std::move(clip), loop);
}

void Audio::stopEffect(SoundId id) {
    _state->lockMixer()->stopEffect(id);
}

void Audio::stopAllEffects() {
    _state->lockMixer()->stopAllEffects();
}

void Audio::pauseAllEffects() {
    _state->lockMixer()->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    _state->lockMixer()->setEffectsPaused(false);
}

void Audio::setEffectsVolume(float volume) {
    _state->lockMixer()->setEffectsVolume(std::clamp(volume, 0.f, 1.f));
}

float Audio::getEffectsVolume() const {
    return _state->lockMixer()->getEffectsVolume();
}

int Audio::countLoops() const {
    return _state->lockMixer()->countLoops();
}

void Audio::preloadMusic(std::string_view file) {
    findOrReport(file);
}

void Audio::playMusic(std::string_view file, bool loop) {
    stopMusic();
    const auto path = findOrReport(file);
    if (!path) return;
    _state->musicFile = file;
    _state->loopMusic = loop;
    _state->startingGain = _state->lockMixer()->getMusicVolume();
    _state->opening = std::async(_state->openingPolicy, [path = *path] { return std::make_shared<Decoder>(path); });
}

void Audio::stopMusic() {
    _state->settleMusic();
    _state->lockMixer()->stopMusic();
    _state->music.reset();
}

void Audio::pauseMusic() {
    _state->settleMusic();
    _state->lockMixer()->setMusicPaused(true);
}

void Audio::resumeMusic() {
    _state->settleMusic();
    _state->lockMixer()->setMusicPaused(false);
}

bool Audio::isMusicPlaying() const {
    _state->settleMusic();
    return _state->lockMixer()->isMusicPlaying();
}

void Audio::setMusicVolume(float volume) {
    _state->lockMixer()->setMusicVolume(std::clamp(volume, 0.f, 1.f));
}

float Audio::getMusicVolume() const {
    return _state->lockMixer()->getMusicVolume();
}

} // namespace engine
