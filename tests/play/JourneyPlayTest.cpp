/*
 * Walks single steps of the journey on the world map: a level won, a lock bought and its monster
 * beaten, the door opened. Each test first shapes the profile, then enters the map, taps a point
 * and waits for the screen that it leads to.
 */
#include "Classes/adventure/GameLayer.h"
#include "Classes/map/AnimationSequences.h"
#include "Classes/map/CastleMap.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "tests/support/MapFixture.h"

namespace {

class JourneyPlayTest : public MapFixture {
protected:
    testing::AssertionResult tapThroughToTheMap() {
        auto there = tapThroughTo<WorldMap>();
        settle();
        return there;
    }
};

TEST_F(JourneyPlayTest, ALevelIsChosenAndWonAndItsStarsAppear) {
    enterAt(0);
    tapPoint(0, 1);
    ASSERT_TRUE(reaches<GameLayer>());
    ASSERT_TRUE(run("play win"));
    ASSERT_TRUE(tapThroughToTheMap());

    const int stars = starsOf(state(0, 1));
    ASSERT_GT(stars, 0);
    EXPECT_TRUE(showsFrame(stars == 1 ? "1_estrella.png" : std::to_string(stars) + "_estrellas.png"));
    EXPECT_EQ(heroIndex(), 1);
    EXPECT_EQ(map().getPoint(0, 2)->getMarkData(), PointType::Next);
}

TEST_F(JourneyPlayTest, ALockIsRefusedAndBoughtAndItsMonsterBeaten) {
    passWorld(0, 1);
    // Exactly the price on the button that is tapped below.
    profile().setCoins(1000);
    profile().getActiveAvatar()->generate(30);
    enterAt(1);
    tapPoint(1, 0);
    ASSERT_TRUE(run("until \"you only have 3\" 10"));
    // The hero has walked on to 4, while the stored position is still the 1 at which he entered.
    EXPECT_EQ(heroIndex(), 4);
    EXPECT_EQ(profile().getLastPositionIndex(), 1);

    ASSERT_TRUE(run("tap \"OPEN 1000\"\nwait 2"));
    tapPoint(1, 0);
    ASSERT_TRUE(reaches<CCGameVersusGUI>());
    ASSERT_TRUE(run("play win"));
    ASSERT_TRUE(tapThroughToTheMap());
    EXPECT_EQ(lockState(0), PointType::MonsterBeaten);
}

TEST_F(JourneyPlayTest, TheDoorOpensAfterTheLastLevelAndLeadsIntoTheCastle) {
    passWorld(7, 3);
    // Marked as beaten directly, so that no duel has to be played before the door.
    lockState(7) = PointType::MonsterBeaten;
    enterAt(52);
    EXPECT_TRUE(showsFrame("Puerta_3.png"));
    tapPoint(8, 0);
    ASSERT_TRUE(reaches<AnimationSequences>());
    ASSERT_TRUE(reaches<CastleMap>(20));

    // The story is not told to someone who has finished it.
    profile().castleMapPoints[3][0] = PointType::CastlePassed;
    enterAt(55);
    tapPoint(8, 0);
    // Two seconds instead of 20, so the castle has to come up without the story in between.
    EXPECT_TRUE(reaches<CastleMap>(2));
}

} // namespace
