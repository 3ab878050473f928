#pragma once

#include "Classes/core/MagicAttack.h"

/// What took a fighter's life points.
enum class DamageKind { Hit = 1, Burn = 2, Poison = 3, Electrocution = 4 };

/// Hears what happens to a fighter. A fighter never changes its own life or shields: the duel's rules do.
class AvatarListenerNew {
public:
    /// The level that is reported with a shield that has been used up.
    static constexpr int kNoShieldLevel = -1;

    virtual ~AvatarListenerNew() = default;

    /// A negative change is damage.
    virtual void makeDamage(int player, int lifeChange, DamageKind kind) = 0;
    /// +1 for a shield raised, -1 for one that a spell has struck.
    virtual void addShield(int player, int countChange, int level) = 0;
    /// The spell that has just hit this player is a critical one.
    virtual void makeCritic(int player, MagicAttack::SpellType type, int level) = 0;
};
