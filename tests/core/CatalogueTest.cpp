/*
 * Checks the figures and texts that the game looks up rather than stores: levels, objectives,
 * locks, monsters, spells and items, and the JSON form of an adventure element. Levels and their
 * objectives depend on the session profile, through its difficulty, its hero's life and what was
 * met before. A test therefore sets the profile first and asks for the definition afterwards.
 */
#include "Classes/core/CCAdventureElement.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Json.h"
#include "Classes/core/LevelDefinition.h"
#include "tests/support/GameFixture.h"

namespace {

using CatalogueTest = GameFixture;

TEST_F(CatalogueTest, LevelsFollowTheDifficulty) {
    const struct {
        int world, level;
        Difficulty difficulty;
        // The counts of ingredients, coins, time takers and life traps, then how many boxes fall
        // in a round.
        int ingredients, coins, takeTime, lifeTraps, perRound;
        float forcedRound, timeLimit;
    } cases[] = {
        {0, 0, Difficulty::Easy, 4, 9, 0, 0, 2, 6.5f, 90},
        {3, 2, Difficulty::Easy, 12, 14, 3, 5, 2, 5.4f, 131.6f},
        {4, 2, Difficulty::Zen, 14, 20, 1, 3, 1, 4.9f, 165.8f},
        {6, 0, Difficulty::Hard, 16, 18, 5, 5, 2, 4.8f, 156.4f},
        {7, 3, Difficulty::VeryHard, 21, 18, 9, 9, 4, 4.5f, 148.2f},
        {9, 0, Difficulty::Normal, 22, 0, 0, 0, 2, 0.5f, 200.2f},
    };
    CCSharedProfile::setSessionProfile(CCProfile::create());
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.world);
        // All cases share one profile, so the difficulty has to be set before each definition is
        // asked for.
        CCSharedProfile::getSessionProfile()->setDificulty(expected.difficulty);
        const auto level = LevelDefinition::getLevelDefinition(expected.world, expected.level);
        // One ingredient stands for the others here: the entry at index 3.
        EXPECT_EQ(level.ingredientBoxes[3], expected.ingredients);
        EXPECT_EQ(level.specialBoxCount(ContentType::Coin), expected.coins);
        EXPECT_EQ(level.specialBoxCount(ContentType::TakeTime), expected.takeTime);
        EXPECT_EQ(level.specialBoxCount(ContentType::LifeTrap), expected.lifeTraps);
        EXPECT_EQ(level.boxesPerRound, expected.perRound);
        // Floats such as 131.6 have no exact binary form, hence the tolerance.
        EXPECT_NEAR(level.forcedRoundSeconds, expected.forcedRound, 0.001);
        EXPECT_NEAR(level.timeLimit, expected.timeLimit, 0.001);
    }
}

TEST_F(CatalogueTest, ObjectivesComeFromTheHerosLifeAndWhatWasMetBefore) {
    const auto profile = CCProfile::create();
    // A quarter of 103 is 25.75, and the text below speaks of 25.
    profile->getActiveAvatar()->setLifePoints(103);
    // World 1, level 0, as asked for below. The second objective alone is marked, so that a mix-up
    // of places would show.
    profile->worldMapPoints[1][0].objectives[1] = true;
    CCSharedProfile::setSessionProfile(profile);
    const auto objectives = LevelDefinition::getLevelDefinition(1, 0).objectives;
    // Stops the test here if there are fewer, before the indexing reads past the end.
    ASSERT_EQ(objectives.size(), 3u);
    EXPECT_EQ(objectives[0].getDescription(), "End with more than 25 points of life.");
    EXPECT_EQ(objectives[0].getCompleted(), AchievmentStatus::NotMet);
    EXPECT_EQ(objectives[1].getDescription(), "End with at least 0:08.");
    EXPECT_EQ(objectives[1].getCompleted(), AchievmentStatus::MetBefore);
    EXPECT_EQ(objectives[2].getDescription(), "DON'T use X-Ray Glasses.");
}

TEST_F(CatalogueTest, LocksAndMonstersEndWithTheCastle) {
    EXPECT_EQ(LevelDefinition::getLockStars(8), 12);
    // World 9 has no lock and yet a monster; one further, at 10, the answer is Unset.
    EXPECT_EQ(LevelDefinition::getLockStars(9), 0);
    EXPECT_EQ(LevelDefinition::getMonsterForLevel(7), Ficha::AvatarType::Magdor);
    EXPECT_EQ(LevelDefinition::getMonsterForLevel(9), Ficha::AvatarType::Ziroru);
    EXPECT_EQ(LevelDefinition::getMonsterForLevel(10), Ficha::AvatarType::Unset);
}

TEST_F(CatalogueTest, SpellsAreDescribedWithTheirFigures) {
    using enum MagicAttack::SpellType;
    EXPECT_EQ(MagicAttack::getEffectText(Magma, 3), "Creates 4 explosions that cause 2 damage each one.");
    EXPECT_EQ(MagicAttack::getEffectText(Light, 3), "Blinds your opponent for 2.2 seconds.");
    EXPECT_EQ(MagicAttack::getLevelUpCost(Light, 1), 8);
    // Level 3 is the highest that counts: asking for level 4 gives the same damage.
    EXPECT_EQ(MagicAttack::getDamage(Fire, 4), MagicAttack::getDamage(Fire, 3));
    // A type outside the enum is answered with 0.
    EXPECT_EQ(MagicAttack::getDamage(static_cast<MagicAttack::SpellType>(-1), 0), 0);
}

TEST_F(CatalogueTest, ItemsServeTheirModes) {
    // Lists the item numbers that a filter lets through. The loop starts at 0 and ends one past
    // kTypeCount, so that numbers beyond either end are asked about as well.
    const auto passing = [](ItemData::UseFilter filter) {
        std::vector<int> types;
        for (int type = 0; type <= ItemData::kTypeCount + 1; ++type) {
            if (ItemData::passFilter(filter, static_cast<ItemData::Items>(type))) types.push_back(type);
        }
        return types;
    };
    EXPECT_EQ(passing(ItemData::UseFilter::Adventure), (std::vector{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(passing(ItemData::UseFilter::Versus), (std::vector{5, 6, 7, 8, 9, 10}));
    // Both means usable in each of the two modes, the overlap of the lists above: 5, 6 and 7.
    EXPECT_EQ(passing(ItemData::UseFilter::Both), (std::vector{5, 6, 7}));
    EXPECT_EQ(ItemData::getItemDovuZezuDesc(ItemData::Items::MediumHealthPotion),
              "Restores half life points.  You can use this potion in versus mode and in adventure mode.");
}

TEST(AdventureElementTest, PassesThroughJson) {
    CCAdventureElement element;
    element.readDataFromJSON(json::parse(R"({"e_type":3,"e_id":8})"));
    // A second reading changes only what it can use: the word is no number, so e_id stays 8, and
    // the absent e_type stays 3.
    element.readDataFromJSON(json::parse(R"({"e_id":"nine"})"));
    json::Document document;
    element.addDataToJSON(document);
    EXPECT_EQ(json::toCompactText(document), R"({"e_id":8,"e_type":3})");
}

} // namespace
