/*
 * Holds the rules for attributes, level-ups and spell levels, working directly on the sheet and
 * profile it is given. Level-up gains are drawn one level ahead: applyLevelUp() uses the stored
 * draw and leaves a new one for next time. Power points flow in through addPowerPoints() and out
 * through the spell version of raise(), which expects canRaise() to have been asked first.
 */
#include "Classes/frontend/Growth.h"

#include "Classes/core/Text.h"
#include "engine/base/Random.h"

#include <algorithm>

using namespace engine;

namespace growth {
namespace {

constexpr int kGoldPerExperiencePoint = 2;
// The lucky attribute's gain replaces its base gain and is not added to it.
constexpr Gains kLuckyGains = {2, 2, 2, 15};
// Indexed by indexOf(), so the order must follow the values of Attribute.
constexpr const char* kNames[] = {translatable("ATTACK"), translatable("DEFENSE"), translatable("CRITIC"),
                                  translatable("LIFE")};

} // namespace

// Attributes

std::string nameOf(Attribute attribute) {
    return translate(kNames[indexOf(attribute)]);
}

// Fractions are cut off: an attack of 12.9 reads as 12. raise() builds on this value, so a gain of
// 1 then stores 13.
int valueOf(const Ficha& sheet, Attribute attribute) {
    switch (attribute) {
        case Attribute::Attack: return static_cast<int>(sheet.getAttack());
        case Attribute::Defense: return static_cast<int>(sheet.getDefense());
        case Attribute::Critic: return static_cast<int>(sheet.getCritic());
        default: return sheet.getLifePoints();
    }
}

void raise(Ficha& sheet, Attribute attribute, int gain) {
    // The sum is made in 64 bits, so a large gain cannot overflow before saturate() sees it.
    const int value = saturate(std::int64_t{valueOf(sheet, attribute)} + gain);
    switch (attribute) {
        case Attribute::Attack: return sheet.setAttack(static_cast<float>(value));
        case Attribute::Defense: return sheet.setDefense(static_cast<float>(value));
        case Attribute::Critic: return sheet.setCritic(static_cast<float>(value));
        default: return sheet.setLifePoints(value);
    }
}

Attribute drawAttribute() {
    return kAttributes[randomBelow(kAttributes.size())];
}

// Levels

int getNextLevelPrize(const Ficha& sheet) {
    // A sheet with 380 of 500 experience lacks 120, which costs 240 gold.
    return kGoldPerExperiencePoint * (sheet.getNextLevelExperience() - sheet.getExperience());
}

// If Critic is drawn the result is {1, 1, 2, 10}; if Life is drawn it is {1, 1, 1, 15}.
Gains drawGains() {
    Gains gains = kBaseGains;
    const std::size_t lucky = indexOf(drawAttribute());
    gains[lucky] = kLuckyGains[lucky];
    return gains;
}

Gains applyLevelUp(Ficha& sheet, CCProfile& profile, bool bought) {
    Gains gains = profile.getNextLevelUpdate();
    // The first element alone marks gains that were never drawn; those are drawn on the spot. The
    // stored gains must be read before the next line overwrites them.
    if (gains.front() == CCProfile::kGainsNotDrawn.front()) gains = drawGains();
    profile.setNextLevelUpdate(drawGains());

    for (const Attribute attribute : kAttributes) raise(sheet, attribute, gains[indexOf(attribute)]);
    addPowerPoints(sheet, kPowerPointsPerLevel);
    if (bought) sheet.setExperience(sheet.getNextLevelExperience());
    sheet.setPendingLevelUp(false);
    return gains;
}

// Spells

void addPowerPoints(Ficha& sheet, int points) {
    sheet.setPendingMagicPoints(std::int64_t{sheet.getPendingMagicPoints()} + points);
}

int nextLevelCost(const MagicAttack& spell) {
    return MagicAttack::getLevelUpCost(spell.getType(), spell.getLevel() + 1);
}

// The level is tested first, so no cost is looked up beyond the highest level.
bool canRaise(const Ficha& sheet, const MagicAttack& spell) {
    return spell.getLevel() < MagicAttack::kMaxLevel && nextLevelCost(spell) <= sheet.getPendingMagicPoints();
}

void raise(Ficha& sheet, MagicAttack& spell) {
    // Pay before raising the level: the cost depends on the current level, and the other order
    // would charge for the level after.
    addPowerPoints(sheet, -nextLevelCost(spell));
    spell.setLevel(spell.getLevel() + 1);
    spell.setTestLevelUp(false);
}

bool canRaiseSomeSpell(const Ficha& sheet) {
    return std::ranges::any_of(sheet.getCombatSpells(), [&](const auto& spell) { return canRaise(sheet, spell); });
}

bool isSomeSpellTestLevelUp(const Ficha& sheet) {
    return std::ranges::any_of(sheet.getCombatSpells(), &MagicAttack::isTestLevelUp);
}

} // namespace growth
