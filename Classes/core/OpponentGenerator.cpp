#include "Classes/core/OpponentGenerator.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

using SpellType = MagicAttack::SpellType;

enum Attribute { Attack, Defense, Critic, Life, AttributeCount };

/// Opponents more than this many levels above the player are bosses.
constexpr int kBossDelta = 4;
constexpr int kBossLifeStep = 70;

/// One level for each of the four spells, from the most important (the character's special) to the least.
constexpr int kSpellCount = 4;
using SpellLevels = std::array<int, kSpellCount>;

constexpr SpellLevels kLevelsByDelta[] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {2, 1, 1, 0}, {2, 2, 1, 0}, {2, 2, 2, 1},
    {2, 2, 2, 2}, {3, 3, 2, 2}, {3, 3, 2, 2}, {3, 3, 2, 2},
};

constexpr SpellLevels kLevelLimits[kDifficultyCount] = {
    {0, 0, 1, 1}, // Zen
    {0, 0, 1, 1}, // Very easy
    {3, 3, 2, 1}, // Easy
    {3, 3, 2, 2}, // Normal
    {3, 3, 3, 3}, // Hard
    {3, 3, 3, 3}, // Very hard
};

/// The player's two selected spells, and the types of those left at home.
struct PlayerSpells {
    explicit PlayerSpells(const Ficha& player) {
        int selectedSoFar = 0;
        for (const MagicAttack& spell : player.getCombatSpells()) {
            if (spell.isSelected()) {
                (selectedSoFar++ == 0 ? first : second) = spell.getType();
            } else if (std::ranges::count(spare, spell.getType()) == 0) {
                spare.push_back(spell.getType());
            }
        }
    }

    /// The wanted spell, or one of the spare ones when the player already brings it.
    SpellType unlessTaken(SpellType wanted) const {
        return wanted == first || wanted == second ? Ficha::getRandomType(spare) : wanted;
    }

    SpellType first = SpellType::Ice;
    SpellType second = SpellType::Fire;
    std::vector<SpellType> spare;
};

} // namespace

OpponentGenerator::OpponentGenerator(const Ficha& player, int levelDelta, Difficulty difficulty)
    : _player(player),
      _levelDelta(std::clamp<int>(levelDelta, 0, std::size(kLevelsByDelta) - 1)),
      _difficulty(difficulty) {}

void OpponentGenerator::fill(Ficha& opponent, bool adjust) const {
    opponent.setAvatarName(Ficha::avatarNameString(opponent.getType(), opponent.isShadow()));
    rollAttributes(opponent);
    if (adjust) opponent.setLifePoints(adjustedLife(opponent.getLifePoints()));
    opponent.setCombatSpells(chooseSpells(opponent));
    setSpellLevels(opponent, adjust);
}

void OpponentGenerator::rollAttributes(Ficha& opponent) const {
    const int level = _player.getLevel() + _levelDelta;
    std::array<int, AttributeCount> gains{};
    for (int roll = 0; roll < level; ++roll) ++gains[randomBelow(AttributeCount)];

    const int start = _levelDelta > kBossDelta ? 2 : 1;
    opponent.setAttack(start + gains[Attack]);
    opponent.setDefense(start + gains[Defense]);
    opponent.setCritic(start + gains[Critic] + static_cast<int>(_difficulty));
    opponent.setLifePoints(lifeFor(Ficha::lifeAtLevel(level + gains[Life])));
    if (_difficulty > Difficulty::VeryEasy) {
        opponent.setAttack(std::max(opponent.getAttack() + 1, _player.getAttack()));
        opponent.setDefense(std::max(opponent.getDefense() + 2, _player.getDefense()));
    }
}

// An opponent never starts with less life than the player.
int OpponentGenerator::lifeFor(int rolledLife) const {
    if (rolledLife >= _player.getLifePoints()) return rolledLife;
    return _levelDelta > kBossDelta ? bossLife() : _player.getLifePoints();
}

int OpponentGenerator::adjustedLife(int life) const {
    const int playerLife = _player.getLifePoints();
    switch (_difficulty) {
        case Difficulty::Zen: return playerLife;
        case Difficulty::VeryEasy: return playerLife + 2;
        case Difficulty::Easy: return playerLife + 5;
        case Difficulty::Normal: return _levelDelta > kBossDelta + 1 ? bossLife() : playerLife;
        default: return life;
    }
}

int OpponentGenerator::bossLife() const {
    return _player.getLifePoints() + _levelDelta / 2 * kBossLifeStep;
}

// Both fighters open the same boxes, so the opponent also needs a level in the two spells that the player brings.
std::vector<MagicAttack> OpponentGenerator::chooseSpells(const Ficha& opponent) const {
    PlayerSpells player(_player);
    const SpellType special = player.unlessTaken(Ficha::getSpeciaSpell(opponent.getType(), opponent.isShadow()));
    std::erase(player.spare, special);
    const SpellType secondary = player.unlessTaken(Ficha::getSecondarySpell(opponent.getType(), opponent.isShadow()));

    std::vector<MagicAttack> spells;
    for (const SpellType type : {special, secondary, player.first, player.second}) {
        spells.push_back(MagicAttack::create(type, 0));
        spells.back().setSelected(spells.size() <= Ficha::kSelectedSpellCount);
    }
    return spells;
}

void OpponentGenerator::setSpellLevels(Ficha& opponent, bool adjust) const {
    SpellLevels levels = kLevelsByDelta[_levelDelta];
    if (adjust) {
        const SpellLevels& limits = kLevelLimits[static_cast<int>(_difficulty)];
        for (int rank = 0; rank < kSpellCount; ++rank) levels[rank] = std::min(levels[rank], limits[rank]);
    }

    // The character's special spell takes the first rank, whoever brought it.
    std::vector<MagicAttack>& spells = opponent.getCombatSpells();
    const SpellType special = Ficha::getSpeciaSpell(opponent.getType(), opponent.isShadow());
    const auto found = std::ranges::find(spells, special, &MagicAttack::getType);
    if (found != spells.end()) std::swap(levels[0], levels[found - spells.begin()]);

    for (int index = 0; index < kSpellCount; ++index) spells[index].setLevel(levels[index]);
}
