#pragma once

#include "Classes/core/MagicAttack.h"
#include "Classes/core/Sounds.h"

#include <limits>
#include <optional>

/// The frames and the sound of one phase of a bolt. Without frames only the sound plays.
struct BoltPhase {
    static constexpr int kAllFrames = std::numeric_limits<int>::max();

    const char* frames = nullptr;
    float secondsPerFrame = 0;
    std::optional<SoundEffect> sound = {};
    int lastFrame = kAllFrames;
};

/// How one spell is staged, at the two weak levels or at the two strong ones.
struct BoltLook {
    enum class Path {
        Flight,      ///< It crosses the pit, looping its frames.
        PulseFlight, ///< The same, with its frames running there and back.
        Ground,      ///< It grows on the target, and has no impact of its own.
        Darkness,    ///< Three layers close round the target.
        Beam,        ///< It joins the two fighters at once.
        Thunderbolt, ///< It falls from the top of the screen at once.
    };

    /// A spell that is not thrown looks like Hit.
    static const BoltLook& of(MagicAttack::SpellType type, bool strong);

    Path path;
    BoltPhase charge;
    BoltPhase travel;
    BoltPhase impact;
};
