/*
 * Lets the bot play levels and checks what a win pays, that a loss can be made good, and which
 * items the bot spends. The parameterised tests take the number of a world, from 0 to kWorldCount
 * - 1.
 */
#include "Classes/core/Text.h"
#include "tests/adventure/LevelFixture.h"

namespace {

class LevelPlayTest : public GameFixture, public testing::WithParamInterface<int> {};

TEST_P(LevelPlayTest, EveryLevelCanBeWonAndItsRewardsAreStored) {
    const int world = GetParam();
    int gold = 0;
    int score = 0;
    int experience = 0;
    // The field's first slot is the map's starting point.
    for (int level = world == 0 ? 1 : 0; level < CCProfile::kLevelsPerWorld; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(run(format("open level %d %d\nplay", world, level)));
        // Read while the level's layer is still there, as the relaunch below ends this game.
        const LevelOutcome outcome = sights::node<GameLayer>()->getOutcome();
        ASSERT_TRUE(did(player.untilFrame("icono_go.png")));
        ASSERT_TRUE(did(player.relaunch()));

        const auto stored = CCSharedProfile::loadDefaultProfile();
        EXPECT_GT(outcome.gold, 0);
        // The sum grows inside the check: wins of 30 and then 40 gold must give 30 and then 70
        // stored coins.
        EXPECT_EQ(stored->getCoins(), gold += outcome.gold);
        EXPECT_EQ(stored->getScore(), score += outcome.score);
        // std::exchange keeps the new total and hands back the one before it, so each win has to
        // add experience; the first is compared with 0.
        const int experienceBefore = std::exchange(experience, stored->getActiveAvatar()->getExperience());
        EXPECT_GT(experience, experienceBefore);
    }
    EXPECT_GE(CCSharedProfile::loadDefaultProfile()->getWorldStars(world), 3);
}

TEST_P(LevelPlayTest, ALostLevelCanBeTriedAgainAndWon) {
    EXPECT_TRUE(run(format("open level %d 1", GetParam()) + R"(
        play lose
        until "TRY AGAIN"
        tap "TRY AGAIN"
        play win)"));
}

INSTANTIATE_TEST_SUITE_P(Worlds, LevelPlayTest, testing::Range(0, CCProfile::kWorldCount));

class LevelBotTest : public LevelFixture {};

TEST_F(LevelBotTest, ItGetsPastATipAndThenPastDirtAndThePauseWindow) {
    profile->addItem(Items::Bomb);
    // Unlocked but not Done, so that the check below can tell that the bag was opened in this
    // level.
    profile->setInventoryOption(CCProfile::Status::Unlocked);
    ASSERT_TRUE(run("open level 0 2\nplay"));
    // The level asks for a bomb, so the bag was opened after the tip that tells of it.
    EXPECT_EQ(profile->getInventoryOptions(), CCProfile::Status::Done);

    begin(kSwamp);
    tap(put(ContentType::Trap));
    ASSERT_TRUE(did(player.untilFrame("bocadillo_trampa.png")));
    EXPECT_TRUE(run("back\nplay"));
}

TEST_F(LevelBotTest, ItSpendsOnlyWhatTheObjectivesAskFor) {
    // The swamp's third level asks for an X-ray and no traps; the field's second asks for no item.
    for (const Items item : {Items::XRay, Items::Bomb, Items::TimeStopClock}) give(item);
    ASSERT_TRUE(run("open level 1 2\nplay"));
    // The bag holds three kinds of item, but only the one asked for may be used.
    EXPECT_EQ(sights::node<GameLayer>()->getOutcome().itemsUsed, std::set{Items::XRay});
    ASSERT_TRUE(run("open level 0 1\nplay"));
    EXPECT_EQ(profile->getItemQuantity(Items::Bomb), 1);
    EXPECT_EQ(profile->getItemQuantity(Items::TimeStopClock), 1);
}

} // namespace
