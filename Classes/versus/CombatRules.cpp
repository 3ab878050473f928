/*
 * Works out the numbers of an exchange from both sheets, the potions drunk and a roll that the
 * caller passes in. It keeps nothing between calls. The sheets' lead over each other shifts the
 * damage within a limit, while potions count in full on top.
 */
#include "Classes/versus/CombatRules.h"

#include "Classes/core/Ficha.h"

#include <algorithm>

namespace combat {

namespace {

constexpr float kMostAdvantage = 3;
constexpr int kLeastDamage = 2;

// Percentage points
constexpr float kCriticalPerCritic = 2;
constexpr float kCriticalPerPotion = 4;
constexpr double kBlockPerCritic = 1.4;

/// A roll that equals the chance still succeeds, so even a chance of 0 comes up once in a hundred.
bool succeeds(int roll, float chance) {
    return static_cast<float>(roll) <= chance;
}

} // namespace

void Potions::drink(ItemData::Items item) {
    if (item == ItemData::Items::AttackPotion) ++attack;
    if (item == ItemData::Items::DefensePotion) ++defense;
    if (item == ItemData::Items::CriticPotion) ++critic;
}

int castLevel(const MagicAttack& spell) {
    return std::clamp(spell.getLevel() + (spell.isTestLevelUp() ? 1 : 0), 0, MagicAttack::kMaxLevel);
}

// The lead is limited to 3 either way, then cut towards zero, so 2.5 counts as 2. Potions come
// after that limit: a table damage of 5, a lead of -4.5 and two defense potions give 5 - 3 - 2 =
// 0, which the floor raises to 2.
int damage(MagicAttack::SpellType type, int level, const Combatant& caster, const Combatant& target) {
    const float lead = caster.sheet.getAttack() - target.sheet.getDefense();
    const int advantage = static_cast<int>(std::clamp(lead, -kMostAdvantage, kMostAdvantage));
    const int potions = caster.potions.attack - target.potions.defense;
    return std::max(MagicAttack::getDamage(type, level) + advantage + potions, kLeastDamage);
}

// The critic attribute that counts is the target's, while the critic potions are the caster's.
bool isCritical(MagicAttack::SpellType type, int level, const Combatant& caster, const Combatant& target, int roll) {
    return succeeds(roll, MagicAttack::getCriticPercentage(type, level) +
                              kCriticalPerCritic * target.sheet.getCritic() +
                              kCriticalPerPotion * static_cast<float>(caster.potions.critic));
}

// The roll is tested first, so a critical block holds even against a higher level. With 5 from the
// table, 4 critic and 1 potion, the chance is 5 + 1.4 * 5 = 12, met by rolls 0 to 12.
ShieldOutcome testShield(int shieldLevel, int spellLevel, const Combatant& target, int roll) {
    const double critic = static_cast<double>(target.sheet.getCritic()) + target.potions.critic;
    const double chance =
        MagicAttack::getCriticPercentage(MagicAttack::SpellType::Shield, shieldLevel) + kBlockPerCritic * critic;
    if (succeeds(roll, static_cast<float>(chance))) return ShieldOutcome::CriticalBlock;
    return shieldLevel >= spellLevel ? ShieldOutcome::Absorbed : ShieldOutcome::Broken;
}

// Whole division drops the remainder: a quarter of 50 is 12.
int healing(ItemData::Items item, int fullLife) {
    switch (item) {
        case ItemData::Items::SmallHealthPotion: return fullLife / 4;
        case ItemData::Items::MediumHealthPotion: return fullLife / 2;
        case ItemData::Items::FullHealthPotion: return fullLife;
        default: return 0;
    }
}

} // namespace combat
