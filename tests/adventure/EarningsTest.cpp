/*
 * Checks how a finished level or duel is judged and turned into pay. A LevelOutcome is compared
 * with objectives by meets, judge writes the stars and the shop's status into a profile, and
 * Earnings::of works out experience, gold and score. Judging comes before paying, since the pay
 * counts just the objectives that this play has newly met.
 */
#include "Classes/adventure/Earnings.h"

#include "Classes/adventure/DuelOutcome.h"
#include "Classes/adventure/LevelOutcome.h"
#include "Classes/core/CCProfile.h"
#include "tests/support/GameFixture.h"

namespace {

using Items = ItemData::Items;
using Status = CCProfile::Status;
using enum AchievmentType;

AchievmentData objective(AchievmentType type, int quantity = 0) {
    return AchievmentData::create(type, quantity, AchievmentStatus::NotMet);
}

TEST(LevelOutcomeTest, EachItemCountsForItsOwnObjectives) {
    struct Case {
        std::set<Items> used;
        std::vector<AchievmentType> met;
    };
    const Case cases[] = {
        {{}, {NoLifePotions, NoXRay, NoTimeStop, NoBombs, NoItems}},
        {{Items::MoreTimePotion}, {NoLifePotions, NoXRay, NoTimeStop, NoBombs}},
        {{Items::XRay}, {UseXRay, NoLifePotions, NoTimeStop, NoBombs}},
        {{Items::Bomb, Items::SmallHealthPotion}, {UseBomb, UseLifePotion, NoXRay, NoTimeStop}},
        {{Items::TimeStopClock, Items::MediumHealthPotion}, {UseTimeStop, UseLifePotion, NoXRay, NoBombs}},
        {{Items::FullHealthPotion}, {UseLifePotion, NoXRay, NoTimeStop, NoBombs}},
    };
    for (const Case& play : cases) {
        const LevelOutcome outcome{.definition = {}, .itemsUsed = play.used};
        std::vector<AchievmentType> met;
        // met is filled in the enum's order, so each expected list must be in that order too, and
        // objective types declared after NoItems are not tried.
        for (int type = 0; type <= static_cast<int>(NoItems); ++type) {
            if (outcome.meets(objective(AchievmentType{type}))) met.push_back(AchievmentType{type});
        }
        EXPECT_EQ(met, play.met);
    }
}

TEST(LevelOutcomeTest, AQuantityIsMetWhenItIsReached) {
    const LevelOutcome outcome{.definition = {}, .trapsSuffered = 1, .secondsLeft = 10, .lifeLeft = 20, .gold = 30};
    for (const auto& [type, quantity] : {std::pair{TimeLeft, 10}, {LifeLeft, 20}, {GoldEarned, 30}}) {
        // Reaching the number exactly is enough: 10 seconds left meet a TimeLeft of 10 but not one
        // of 11.
        EXPECT_TRUE(outcome.meets(objective(type, quantity)));
        EXPECT_FALSE(outcome.meets(objective(type, quantity + 1)));
    }
    EXPECT_FALSE(outcome.meets(objective(NoTraps)));
    EXPECT_TRUE(LevelOutcome{}.meets(objective(NoTraps)));
}

using JudgingTest = GameFixture;

TEST_F(JudgingTest, AStarIsKeptForGoodButPaysOnlyOnce) {
    const auto profile = CCProfile::create();
    LevelOutcome first{.definition = LevelDefinition::getLevelDefinition(2, 3)};
    first.definition.objectives = {objective(NoBombs), objective(UseBomb), objective(UseXRay)};
    // Copied before first is judged, so the bomb play starts with unmarked objectives. It misses
    // NoBombs, which stays true in the profile from the first play, and is paid for UseBomb alone.
    LevelOutcome second = first;
    second.itemsUsed = {Items::Bomb};

    first.judge(*profile);
    EXPECT_EQ(profile->worldMapPoints[2][3].state, PointType::OneStar);
    second.judge(*profile);
    EXPECT_EQ(profile->worldMapPoints[2][3].state, PointType::TwoStars);
    EXPECT_EQ(profile->worldMapPoints[2][3].objectives, (std::array{true, true, false}));
    EXPECT_EQ(Earnings::of(second).experience, 150);
}

TEST_F(JudgingTest, OnlyTheSecondLevelOpensTheShopAndOnlyOnce) {
    const auto profile = CCProfile::create();
    const auto win = [&](int world, int level) {
        LevelOutcome{.definition = LevelDefinition::getLevelDefinition(world, level)}.judge(*profile);
        return std::pair{profile->getShopOption(), profile->getInventoryOptions()};
    };
    EXPECT_EQ(win(0, 0), std::pair(Status::Hidden, Status::Hidden));
    EXPECT_EQ(win(1, 1), std::pair(Status::Hidden, Status::Hidden));
    EXPECT_EQ(win(0, 1), std::pair(Status::Unlocked, Status::Unlocked));
    profile->setShopOption(Status::Done);
    // A later win of the same level must not set Done back to Unlocked.
    EXPECT_EQ(win(0, 1).first, Status::Done);
}

TEST(EarningsTest, FractionsAreDroppedOnlyAtTheEnd) {
    LevelOutcome level{.definition = {}, .secondsLeft = 37, .gold = 45, .score = 850};
    level.definition.experienceFactor = 0.1f;
    EXPECT_EQ(Earnings::of(level), (Earnings{85, 45, 850}));
    level.definition.experienceFactor = 4;
    // Both results fit a quarter point for each second left, added before the factor: (850 + 9.25)
    // * 4 is 3437, while dropping the fraction first would give 3436. With 0.1 it is 85.925, paid
    // as 85.
    EXPECT_EQ(Earnings::of(level).experience, 3437);
    EXPECT_EQ((Earnings{117, 45, 1030}.percent(25)), (Earnings{29, 11, 257}));
}

TEST(EarningsTest, ADuelsLevelMultipliesOnlyItsExperience) {
    // The levels sit at the edges of the bands: 2 still pays once, 3 doubles, 5 triples, 8 pays 4
    // * 378 = 1512, and 11 is back to once.
    for (const auto& [level, times] :
         {std::pair{0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 3}, {8, 4}, {10, 4}, {11, 1}}) {
        const DuelOutcome duel{.life = 50, .hits = 12, .combos = 32, .fightLevel = level};
        EXPECT_EQ(Earnings::of(duel), (Earnings{378 * times, 0, 378})) << level;
    }
}

} // namespace
