#pragma once

#include "Classes/core/CCProfile.h"

#include <array>
#include <string>

/// How a character grows stronger: the rules behind the character editor, free of anything on screen.
namespace growth {

using Attribute = CCProfile::Attribute;
using Gains = CCProfile::LevelUpGains;

inline constexpr std::array kAttributes = {Attribute::Attack, Attribute::Defense, Attribute::Critic, Attribute::Life};
/// The least that a level-up adds, which is also what a video adds to one attribute.
constexpr Gains kBaseGains = {1, 1, 1, 10};
constexpr int kPowerPointsPerLevel = 8;
constexpr int kGoldPerPowerPoint = 1000;
/// Gold buys no level beyond this one.
constexpr int kHighestBoughtLevel = 21;

// Attributes
/// An attribute's place in `Gains`.
constexpr std::size_t indexOf(Attribute attribute) {
    return static_cast<std::size_t>(attribute);
}
/// Translated.
std::string nameOf(Attribute attribute);
int valueOf(const Ficha& sheet, Attribute attribute);
void raise(Ficha& sheet, Attribute attribute, int gain);
Attribute drawAttribute();

// Levels
/// In gold, for the experience that the sheet still lacks.
int getNextLevelPrize(const Ficha& sheet);
/// The base gains, with a little more for one attribute.
Gains drawGains();
/// Gives the sheet the gains that the profile drew in advance, and answers them. An earned level has its experience
/// already; a bought one gets what it lacks.
Gains applyLevelUp(Ficha& sheet, CCProfile& profile, bool bought);

// Spells
void addPowerPoints(Ficha& sheet, int points);
/// In power points.
int nextLevelCost(const MagicAttack& spell);
bool canRaise(const Ficha& sheet, const MagicAttack& spell);
/// Spends the points. A real level ends the spell's trial.
void raise(Ficha& sheet, MagicAttack& spell);
bool canRaiseSomeSpell(const Ficha& sheet);
bool isSomeSpellTestLevelUp(const Ficha& sheet);

} // namespace growth
