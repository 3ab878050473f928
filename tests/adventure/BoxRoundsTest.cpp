/*
 * Checks which kinds of box are dealt and how fast they fall. The SpecialPools tests write a run
 * of picks as digits, one per box, so the whole order can be compared at once. The BoxRounds tests
 * drive the rounds and the pit frame by frame and count boxes, while the callback notes the kind
 * asked for and hands back a plain ingredient.
 */
#include "Classes/adventure/BoxRounds.h"

#include "Classes/core/LevelDefinition.h"
#include "tests/adventure/PitFixture.h"

namespace {

using enum ContentType;

LevelDefinition levelWith(std::initializer_list<std::pair<ContentType, int>> specials) {
    LevelDefinition definition;
    definition.ingredientBoxes.fill(2);
    definition.boxesPerRound = 2;
    definition.forcedRoundSeconds = 5;
    for (const auto& [kind, count] : specials) definition.specialBoxCount(kind) = count;
    return definition;
}

/// One digit for each box.
std::string deal(SpecialPools& pools, int boxes, int alreadyInPit = 0) {
    // Every pick is told that the pit holds alreadyInPit boxes, whichever kind it asks about.
    std::string kinds;
    while (boxes-- > 0) kinds += std::to_string(static_cast<int>(pools.pick([=](auto) { return alreadyInPit; })));
    return kinds;
}

TEST(SpecialPoolsTest, SpecialsAreSpreadOutAndTheLowestKindGoesFirst) {
    SpecialPools pools(levelWith({{Coin, 4}, {LifeTrap, 3}}));
    // The four 1s are the coins, on every fourth pick, and the three 6s are the life traps. The
    // last picks are 0 because both pools are used up, until giveBack returns a coin.
    EXPECT_EQ(deal(pools, 24), "000106010001600100600000");
    pools.giveBack(Coin);
    EXPECT_EQ(deal(pools, 3), "100");
}

TEST(SpecialPoolsTest, AKindThatCrowdsThePitKeepsItsTurn) {
    SpecialPools pools(levelWith({{Coin, 5}}));
    EXPECT_EQ(deal(pools, 6, 4), "000000");
    // With four in the pit the coin was held back, and with three it comes on the very first pick,
    // so waiting did not cost it its turn.
    EXPECT_EQ(deal(pools, 4, 3), "1001");
}

class BoxRoundsTest : public PitFixture {
protected:
    void start(LevelDefinition definition, Difficulty difficulty) {
        digLevel(definition.world);
        dealt.clear();
        rounds.emplace(*pit, definition, difficulty, [this](ContentType kind) {
            dealt.push_back(kind);
            return ingredient();
        });
    }
    int boxesAfter(int frames) {
        for (; frames > 0; --frames) {
            rounds->update(1.0f / 60);
            pit->step();
        }
        return pit->getBoxCount();
    }

    std::optional<BoxRounds> rounds;
    std::vector<ContentType> dealt;
};

TEST_F(BoxRoundsTest, BoxesFallOneByOneAndHalfAsOftenAtSea) {
    for (const auto& [world, period] : {std::pair{kField, 10}, {4, 20}}) {
        LevelDefinition definition = levelWith({});
        definition.world = world;
        start(definition, Difficulty::Easy);
        EXPECT_EQ(boxesAfter(2), 1);
        // In the field the first box is there by frame 2, there is still one at frame 11 and the
        // second comes at frame 12. At sea these are frames 21 and 22.
        EXPECT_EQ(boxesAfter(period - 1), 1);
        EXPECT_EQ(boxesAfter(1), 2);
    }
}

TEST_F(BoxRoundsTest, ThePitIsToppedUpAndOnlyZenLeavesAnIdlePlayerInPeace) {
    for (const auto& [difficulty, topped, retopped, forced] :
         {std::tuple{Difficulty::Zen, 10, 10, 0}, {Difficulty::VeryEasy, 9, 6, 1}}) {
        LevelDefinition definition = levelWith({});
        definition.boxesPerRound = 1;
        start(definition, difficulty);
        EXPECT_EQ(boxesAfter(240), topped);
        // The 300 frames equal the five seconds of forcedRoundSeconds. One more box is forced on
        // VeryEasy and none on Zen.
        EXPECT_EQ(boxesAfter(300), topped + forced);

        pit->removeAll();
        rounds->restart(definition, difficulty);
        EXPECT_EQ(boxesAfter(240), retopped);
    }
}

TEST_F(BoxRoundsTest, NoTrapFallsWithoutItsSheetAndNoClockOnceTimeIsOver) {
    // No trap sheet is loaded here, and the clocks are stopped before the first update, so all
    // three well-filled pools must be passed over.
    start(levelWith({{Trap, 10}, {GiveTime, 10}, {TakeTime, 10}}), Difficulty::Zen);
    rounds->stopDealingClocks();
    boxesAfter(240);
    EXPECT_THAT(dealt, testing::AllOf(testing::SizeIs(10), testing::Each(Ingredient)));
}

} // namespace
