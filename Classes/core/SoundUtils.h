#pragma once

#include "Classes/core/MagicAttack.h"
#include "Classes/core/Sounds.h"
#include "engine/base/Handle.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Node;
}

/// The one place through which the game plays sound. It honours the player's sound and music switches.
class SoundUtils {
public:
    static constexpr int kNotPlaying = -1;

    SoundUtils() = delete;

    // Effects
    /// Answers the id for `stopEffect`, or kNotPlaying while the sound is off.
    static int playEffect(SoundEffect effect, bool loop = false);
    /// Loops the effect until the handle is dropped.
    static engine::Handle playLoop(SoundEffect effect);
    static void stopEffect(int id);
    static void stopAllEffect();

    // Loading ahead. An effect that was not preloaded is loaded when it first plays.
    static void preloadCommonEffect();
    static void unloadCommonEffect();
    static void preloadAdventureEffect();
    static void unloadAdventureEffect();
    static void preloadSpellsEffect(MagicAttack::SpellType spell);
    static void unloadSpellsEffect(MagicAttack::SpellType spell);
    /// Preloads a spell's effects, and unloads them when the handle is dropped.
    static engine::Handle holdSpellEffects(MagicAttack::SpellType spell);
    /// Preloads one effect and notes it in the caller's list, for a later `unload`.
    static void preload(std::vector<SoundEffect>& loaded, SoundEffect effect);
    static void unload(std::span<const SoundEffect> effects);
    static void preloadMusic(BackgroundMusic music);

    // Music. A change is a short fade that runs on `node`, so it lasts only as long as that node does.
    static void startBackgroundMusic(BackgroundMusic music, engine::Node* node, bool loop = true);
    /// The music of world 0 to 11, or of the tutorial for -1. Any other world changes nothing.
    static void startWorldMusic(int world, engine::Node* node, bool loop = true);
    /// The music switch: on starts the music last asked for.
    static void enableBackgroundMusic(bool on, engine::Node* node);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    // Files; "" for a number outside the enumeration
    static std::string getEffectFileName(SoundEffect effect);
    static std::string getMusicFileName(BackgroundMusic music);
};
