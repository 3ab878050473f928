/*
 * Works out the full set of numbers for one adventure level from constant tables, the difficulty
 * and the hero's life. getLevelDefinition starts with an outline, lays the designed world and
 * level over it, and applies the difficulty last, because that step adjusts the box counts and
 * times the earlier ones have set. Worlds from kWorldCount on have no designed rows: they keep the
 * outline's boxes and get no objectives. The stars of a lock and the monster of a world are
 * separate lookups that need no profile.
 */
#include "Classes/core/LevelDefinition.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"

#include <algorithm>

namespace {

using enum AchievmentType;

constexpr int kPointsPerPair = 5;
constexpr int kExperiencePerWorld = 50;
constexpr float kShortestTimeLimit = 90;
// Used for worlds without a row in kWorlds, which holds this time for the designed ones.
constexpr float kBackgroundWorldSecondsPerPair = 3.35f;
constexpr int kLockStars[] = {5, 7, 8, 9, 9, 10, 10, 11, 12};
constexpr int kLastCastleFight = 9;

/// Stands for a quarter of the hero's life points.
constexpr int kQuarterLife = -1;

struct ObjectiveRow {
    AchievmentType type;
    int quantity = 0;
};

// The special boxes follow the order of ContentType from Coin on, since applyDesign copies them as
// one run. The ingredient count has a column of its own, hence one entry fewer than there are
// content types.
struct LevelRow {
    int ingredientBoxes;
    int specialBoxes[kContentTypeCount - 1];
    float forcedRoundSeconds;
    int boxesPerRound;
    ObjectiveRow objectives[CCProfile::kObjectivesPerLevel];
};

struct WorldRow {
    float secondsPerPair;
    const char* trapSheet;
    std::array<float, LevelDefinition::kIngredientCount> ingredientFrameTime;
};

struct DifficultyRow {
    double extraSecondsPerPair;
    int boxesPerRound;
    int extraCoins;
    int extraHarmfulBoxes;
};

// clang-format off
constexpr LevelRow kLevels[CCProfile::kWorldCount][CCProfile::kLevelsPerWorld] = {
    // boxes of each ingredient, {coins, traps, give time, life bonus, take time, life traps},
    // seconds to a forced round, boxes per round, objectives
    {
        { 4, { 5, 0, 0, 0, 0, 0}, 5.00f, 2, {{LifeLeft, 15}, {TimeLeft, 5}, {GoldEarned, 70}}},
        { 3, { 5, 0, 0, 0, 0, 0}, 4.50f, 2, {{LifeLeft, 20}, {TimeLeft, 8}, {GoldEarned, 100}}},
        { 4, { 5, 0, 5, 0, 0, 0}, 4.50f, 3, {{LifeLeft, 30}, {TimeLeft, 13}, {UseBomb}}},
        { 5, { 5, 0, 5, 5, 0, 0}, 4.50f, 3, {{LifeLeft, 30}, {TimeLeft, 15}, {UseBomb}}},
    },
    {
        { 6, { 7, 2, 0, 0, 0, 0}, 4.50f, 2, {{LifeLeft, kQuarterLife}, {TimeLeft, 8}, {NoXRay}}},
        { 7, { 7, 3, 0, 0, 0, 0}, 4.25f, 2, {{LifeLeft, kQuarterLife}, {UseTimeStop}, {NoLifePotions}}},
        { 8, { 7, 3, 0, 0, 0, 0}, 4.00f, 2, {{NoTraps}, {TimeLeft, 13}, {UseXRay}}},
        { 9, { 7, 3, 0, 0, 0, 0}, 4.00f, 2, {{NoTraps}, {TimeLeft, 15}, {UseXRay}}},
    },
    {
        { 8, {10, 0, 3, 0, 0, 0}, 4.00f, 2, {{UseBomb, kQuarterLife}, {UseXRay}, {GoldEarned, 150}}},
        { 9, {10, 3, 0, 0, 0, 3}, 4.00f, 2, {{LifeLeft, kQuarterLife}, {UseBomb}, {NoLifePotions}}},
        {10, {10, 0, 0, 3, 0, 0}, 4.00f, 2, {{UseLifePotion}, {TimeLeft, 16}, {NoBombs}}},
        {11, {10, 0, 0, 3, 0, 0}, 4.00f, 2, {{UseLifePotion}, {TimeLeft, 18}, {NoBombs}}},
    },
    {
        {10, {12, 0, 0, 0, 1, 3}, 4.00f, 2, {{UseBomb, kQuarterLife}, {UseXRay}, {GoldEarned, 200}}},
        {11, {10, 0, 0, 0, 1, 3}, 3.95f, 3, {{LifeLeft, kQuarterLife}, {UseBomb}, {NoLifePotions}}},
        {12, {10, 0, 0, 0, 1, 3}, 3.90f, 3, {{UseLifePotion}, {TimeLeft, 20}, {NoBombs}}},
        {13, {10, 0, 0, 0, 1, 3}, 3.90f, 3, {{UseLifePotion}, {TimeLeft, 21}, {NoBombs}}},
    },
    {
        {12, {12, 3, 0, 0, 1, 0}, 4.50f, 3, {{LifeLeft, kQuarterLife}, {NoTraps}, {NoXRay}}},
        {13, {12, 3, 0, 3, 3, 0}, 4.25f, 3, {{LifeLeft, kQuarterLife}, {UseTimeStop}, {NoLifePotions}}},
        {14, {12, 3, 3, 0, 1, 3}, 3.00f, 3, {{NoTraps}, {TimeLeft, 23}, {UseXRay}}},
        {15, {12, 3, 3, 0, 1, 3}, 3.00f, 3, {{NoTraps}, {TimeLeft, 25}, {UseXRay}}},
    },
    {
        {14, {15, 0, 0, 0, 0, 1}, 4.00f, 3, {{LifeLeft, kQuarterLife}, {NoTraps}, {NoXRay}}},
        {15, {15, 0, 0, 0, 0, 1}, 4.00f, 3, {{LifeLeft, kQuarterLife}, {UseTimeStop}, {NoLifePotions}}},
        {16, {15, 0, 0, 0, 4, 1}, 4.00f, 3, {{NoTraps}, {TimeLeft, 26}, {UseXRay}}},
        {17, {15, 0, 0, 0, 4, 4}, 4.00f, 3, {{NoTraps}, {TimeLeft, 28}, {UseXRay}}},
    },
    {
        {16, {18, 4, 0, 0, 1, 1}, 4.50f, 2, {{LifeLeft, kQuarterLife}, {NoTraps}, {NoXRay}}},
        {17, {18, 3, 0, 0, 1, 1}, 4.25f, 3, {{LifeLeft, kQuarterLife}, {UseTimeStop}, {NoLifePotions}}},
        {18, {18, 4, 0, 0, 1, 1}, 4.00f, 4, {{NoTraps}, {TimeLeft, 30}, {UseXRay}}},
        {19, {18, 4, 0, 0, 1, 1}, 4.00f, 4, {{NoTraps}, {TimeLeft, 31}, {UseXRay}}},
    },
    {
        {18, {18, 0, 4, 4, 0, 0}, 4.50f, 4, {{LifeLeft, kQuarterLife}, {NoTraps}, {NoXRay}}},
        {19, {18, 0, 4, 0, 0, 4}, 4.25f, 4, {{LifeLeft, kQuarterLife}, {UseTimeStop}, {NoLifePotions}}},
        {20, {18, 0, 0, 4, 4, 0}, 4.00f, 4, {{NoTraps}, {TimeLeft, 33}, {UseXRay}}},
        {21, {18, 0, 0, 0, 4, 4}, 4.00f, 4, {{NoTraps}, {TimeLeft, 35}, {UseXRay}}},
    },
};
// clang-format on

constexpr WorldRow kWorlds[CCProfile::kWorldCount] = {
    {5.0f, "", {-0.09f, -0.1f, -0.12f, -0.12f}},
    {4.5f, "mud_trap.plist", {0.13f, 0.12f, 0.16f, 0.11f}},
    {3.5f, "mud_trap.plist", {-0.13f, 0.13f, -0.13f, -0.13f}},
    {3.5f, "mud_trap.plist", {-0.11f, -0.13f, -0.1f, 0.13f}},
    {3.3f, "ink_trap.plist", {-0.13f, 0.13f, 0.13f, -0.09f}},
    {3.3f, "mud_trap.plist", {-0.13f, -0.13f, -0.14f, -0.11f}},
    {3.2f, "mirror_trap.plist", {-0.13f, 0.14f, -0.14f, -0.14f}},
    {3.1f, "mud_trap.plist", {-0.09f, -0.09f, -0.08f, -0.1f}},
};

// Marks a difficulty that leaves the level's own number of boxes per round in place.
constexpr int kAsDesigned = 0;

// The row is picked by the numeric value of Difficulty, so the rows must keep the order of that
// enumeration.
constexpr DifficultyRow kDifficulties[kDifficultyCount] = {
    // more seconds per pair, boxes per round, more coins, more take-time and life-trap boxes
    {1.8, 1, 8, 0},           // Zen
    {1.8, 1, 6, 1},           // Very easy
    {1.4, 2, 4, 2},           // Easy
    {1.2, 2, 2, 3},           // Normal
    {1.0, kAsDesigned, 0, 4}, // Hard
    {0.0, kAsDesigned, 0, 5}, // Very hard
};

/// What every level has in common, whatever its world.
LevelDefinition outline(int world, int level) {
    // World 2, level 1 gives 2 * 2 + 1 + 4 = 9 boxes of each ingredient. In designed worlds
    // applyDesign replaces this number.
    const int boxes = 2 * world + level + 4;
    LevelDefinition definition;
    definition.world = world;
    definition.level = level;
    definition.ingredientBoxes.fill(boxes);
    definition.pointsPerPair = kPointsPerPair;
    definition.experiencePerStar = kExperiencePerWorld * (world + 1);
    // Spreads one star's experience over the points of all pairs counted here. With four
    // ingredients, world 0, level 0 gives 50 / (4 * 4 * 5) = 0.625. The cast keeps the division
    // from being done in whole numbers, which would give 0. The box count is the one above;
    // applyDesign does not work the factor out again.
    definition.experienceFactor =
        static_cast<float>(definition.experiencePerStar) / (LevelDefinition::kIngredientCount * boxes * kPointsPerPair);
    definition.backgroundSheet = format("background_%d.plist", world + 1);
    definition.heroSheet = "reradu_aventura.plist";
    return definition;
}

// The world must be below kWorldCount and the level below kLevelsPerWorld, as both index the
// tables unchecked; getLevelDefinition sees to that.
void applyDesign(LevelDefinition& definition) {
    const WorldRow& world = kWorlds[definition.world];
    definition.worldSheet = format("mundo_%d.plist", definition.world + 1);
    definition.trapSheet = world.trapSheet;
    definition.ingredientFrameTime = world.ingredientFrameTime;

    const LevelRow& level = kLevels[definition.world][definition.level];
    definition.ingredientBoxes.fill(level.ingredientBoxes);
    // Writes through the reference to the Coin count into the counts that follow it, so those must
    // lie side by side in the order of LevelRow.
    std::ranges::copy(level.specialBoxes, &definition.specialBoxCount(ContentType::Coin));
    definition.forcedRoundSeconds = level.forcedRoundSeconds;
    definition.boxesPerRound = level.boxesPerRound;
}

std::vector<AchievmentData> objectivesOf(int world, int level, const CCProfile& profile) {
    std::vector<AchievmentData> objectives;
    for (int index = 0; index < CCProfile::kObjectivesPerLevel; ++index) {
        auto [type, quantity] = kLevels[world][level].objectives[index];
        // The binding is a copy, so the table keeps its marker. The target follows the hero's
        // present life: 80 points ask for 20, and 87 ask for 21. The profile needs an active
        // avatar for this.
        if (quantity == kQuarterLife) quantity = profile.getActiveAvatar()->getLifePoints() / 4;
        const bool met = profile.worldMapPoints[world][level].objectives[index];
        const auto status = met ? AchievmentStatus::MetBefore : AchievmentStatus::NotMet;
        objectives.push_back(AchievmentData::create(type, quantity, status));
    }
    return objectives;
}

// applyDifficulty adds another half second to each answer. A designed 4.5 therefore ends as 5.0 on
// Normal, 4.8 on Hard, 4.5 on Very hard and 6.0 on the easier ones. For a short design of 3.0 the
// easier ones use the floor of 4.4 and end at 4.9.
float forcedRoundSecondsAt(Difficulty difficulty, float designed) {
    switch (difficulty) {
        case Difficulty::Normal: return designed;
        case Difficulty::Hard: return static_cast<float>(designed - 0.2);
        case Difficulty::VeryHard: return std::min(designed, 4.0f);
        default: return std::max(designed + 1, 4.4f);
    }
}

void applyDifficulty(LevelDefinition& definition, Difficulty difficulty, float designedSecondsPerPair) {
    const DifficultyRow& row = kDifficulties[static_cast<int>(difficulty)];
    definition.forcedRoundSeconds = forcedRoundSecondsAt(difficulty, definition.forcedRoundSeconds) + 0.5f;
    if (row.boxesPerRound != kAsDesigned) definition.boxesPerRound = row.boxesPerRound;

    // A difficulty adds more of what a level has; it never brings in a new kind of box.
    const auto addMore = [&definition](ContentType kind, int extra) {
        if (definition.specialBoxCount(kind) > 0) definition.specialBoxCount(kind) += extra;
    };
    // Coins are added before the time limit is computed, because each coin box lengthens it. The
    // level's one TakeTime box becomes six on Very hard, while a level without such boxes stays
    // without.
    addMore(ContentType::Coin, row.extraCoins);
    addMore(ContentType::TakeTime, row.extraHarmfulBoxes);
    addMore(ContentType::LifeTrap, row.extraHarmfulBoxes);

    const auto secondsPerPair = static_cast<float>(designedSecondsPerPair + row.extraSecondsPerPair);
    // The first ingredient's count speaks for all, as outline and applyDesign fill them equally.
    // Four ingredients of n boxes make 2n pairs.
    const int pairs = 2 * definition.ingredientBoxes[0];
    const int detours = definition.specialBoxCount(ContentType::Coin) + definition.specialBoxCount(ContentType::Trap);
    // Each coin or trap box adds one second. On Normal, world 7, level 3 has 42 pairs at 3.1 + 1.2
    // seconds plus 18 + 2 coins, about 200.6 seconds. World 0, level 0 comes to only 56.6 and is
    // raised to 90.
    definition.timeLimit = std::max(pairs * secondsPerPair + detours, kShortestTimeLimit);
}

} // namespace

LevelDefinition LevelDefinition::getLevelDefinition(int world, int level) {
    // Numbers outside the range give the nearest existing world or level, which keeps the table
    // lookups below in bounds.
    world = std::clamp(world, 0, kLastWorld);
    level = std::clamp(level, 0, CCProfile::kLevelsPerWorld - 1);
    auto profile = CCSharedProfile::getSessionProfile();
    // Without a session a new profile supplies the difficulty and the record of objectives.
    if (!profile) profile = CCProfile::create();

    LevelDefinition definition = outline(world, level);
    float secondsPerPair = kBackgroundWorldSecondsPerPair;
    if (world < CCProfile::kWorldCount) {
        applyDesign(definition);
        definition.objectives = objectivesOf(world, level, *profile);
        secondsPerPair = kWorlds[world].secondsPerPair;
    }
    applyDifficulty(definition, profile->getDificulty(), secondsPerPair);
    return definition;
}

int LevelDefinition::getLockStars(int world) {
    // The signed size keeps the comparison with world signed. World 0 needs 5 stars and world 8
    // needs 12; a world outside the list needs none.
    return world >= 0 && world < std::ssize(kLockStars) ? kLockStars[world] : 0;
}

Ficha::AvatarType LevelDefinition::getMonsterForLevel(int world) {
    using enum Ficha::AvatarType;
    if (world < 0 || world > kLastCastleFight) return Unset;
    // Monsters follow the order of AvatarType after the hero: world 0 meets Muddy (2) and world 7
    // Magdor (9). World 8 reaches Ziroru (10), and world 9 would give 11, so the minimum holds it
    // at Ziroru.
    return std::min(static_cast<Ficha::AvatarType>(static_cast<int>(Muddy) + world), Ziroru);
}
