#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// Names one playing effect. Never 0.
using SoundId = int;

/// Plays the pack's effects and one streamed piece of music. Without a device it keeps the books and stays silent.
class Audio {
public:
    /// A simulation opens no device and decodes nothing, but still reports files that the pack lacks.
    explicit Audio(bool simulation);
    ~Audio();

    /// Lets time pass for what plays without a device; the engine calls it once a step.
    void advance(float seconds);

    // Effects

    void preloadEffect(std::string_view file);
    /// Also stops the effect's loops.
    void unloadEffect(std::string_view file);
    SoundId playEffect(std::string_view file, bool loop = false);
    /// Does nothing for 0, -1 or an effect that has finished.
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// From 0 to 1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;
    /// How many looping effects play now.
    int countLoops() const;

    // Music

    /// Finds the file without decoding it.
    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    /// Does nothing for music that was stopped.
    void resumeMusic();
    bool isMusicPlaying() const;
    /// From 0 to 1; other values are brought into that range.
    void setMusicVolume(float volume);
    float getMusicVolume() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

Audio& audio();

} // namespace engine
