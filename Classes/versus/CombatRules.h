#pragma once

#include "Classes/core/ItemData.h"
#include "Classes/core/MagicAttack.h"

class Ficha;

/// The arithmetic of a spell that reaches a fighter. It shows nothing and draws no random number itself.
namespace combat {

/// A roll is a whole number from 0 up to this, excluded.
constexpr int kRollBound = 100;

/// The potions that a fighter has drunk in this fight.
struct Potions {
    /// Any item but an attack, defense or critic potion changes nothing.
    void drink(ItemData::Items item);

    int attack = 0;
    int defense = 0;
    int critic = 0;
};

/// One side of an exchange.
struct Combatant {
    const Ficha& sheet;
    Potions potions = {};
};

enum class ShieldOutcome {
    Absorbed,
    CriticalBlock, ///< Absorbed, whatever the spell's level.
    Broken,        ///< The spell goes on, weaker by the shield's level.
};

/// The level at which a spell flies: one more while it is on trial, and never above the highest.
int castLevel(const MagicAttack& spell);

/// The life points that the spell's impact takes.
int damage(MagicAttack::SpellType type, int level, const Combatant& caster, const Combatant& target);
bool isCritical(MagicAttack::SpellType type, int level, const Combatant& caster, const Combatant& target, int roll);
ShieldOutcome testShield(int shieldLevel, int spellLevel, const Combatant& target, int roll);

/// The life points that an item gives back: none, unless it is a health potion.
int healing(ItemData::Items item, int fullLife);

} // namespace combat
