#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Decoder.h"

namespace engine {

/// Adds up the playing effects and the music. It knows no device and no threads: its owner takes turns for it.
class Mixer {
public:
    /// Fills `out` with the next stretch of sound.
    void mix(std::span<Sample> out);
    /// Stands in for mix() when nobody listens: effects that play once are over, and music runs down undecoded.
    void skip(float seconds);

    // Effects

    SoundId playEffect(std::shared_ptr<const Clip> clip, bool loop);
    void stopEffect(SoundId id);
    void stopLoopsOf(const Clip& clip);
    void stopAllEffects();
    /// Concerns the effects that play now, not later ones.
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume) { _effectsVolume = volume; }
    float getEffectsVolume() const { return _effectsVolume; }
    int countLoops() const;

    // Music

    /// The piece starts at `gain`, or else at the music's volume, and slides to the volume from there.
    void playMusic(std::shared_ptr<Decoder> decoder, bool loop, std::optional<float> gain = std::nullopt);
    void stopMusic() { _music = {}; }
    void setMusicPaused(bool paused) { _music.paused = paused; }
    bool isMusicPlaying() const { return _music.decoder && !_music.paused; }
    void setMusicVolume(float volume) { _musicVolume = volume; }
    float getMusicVolume() const { return _musicVolume; }

private:
    struct Voice {
        SoundId id;
        std::shared_ptr<const Clip> clip;
        bool loop;
        float gain;
        size_t position = 0;
        bool paused = false;
        bool stopped = false; ///< Still heard for the moment it takes to fade.

        bool isOver() const;
    };

    struct Music {
        std::shared_ptr<Decoder> decoder;
        bool loop = false;
        float gain = 0;
        float skippedSeconds = 0;
        bool paused = false;
    };

    void streamMusic(std::span<Sample> out);
    void addVoice(Voice& voice, std::span<Sample> out) const;

    std::vector<Voice> _voices;
    Music _music;
    SoundId _lastId = 0;
    float _effectsVolume = 1;
    float _musicVolume = 1;
};

} // namespace engine
