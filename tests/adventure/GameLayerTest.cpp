/*
 * Plays levels by tapping boxes, buttons and the back key, and checks state, clock, life, score
 * and profile. open stops at the sheet shown before a level, while begin goes on until boxes can
 * be played. Items are given to the profile before the level opens. From there a test may set life
 * or time close to a limit, make a pair, a mismatch or a pause, and let time pass. A paused level
 * is Waiting, and a win or loss that falls due meanwhile is settled on RESUME.
 */
#include "Classes/adventure/CCRecipe.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/ui/IncrementableScore.h"
#include "engine/input/Input.h"
#include "tests/adventure/LevelFixture.h"

using namespace engine;

namespace {

class GameLayerTest : public LevelFixture {
protected:
    void fillEveryContainer() {
        for (int ingredient = 0; ingredient < LevelDefinition::kIngredientCount; ++ingredient)
            fillContainer(ingredient);
    }
    // Lost alone does not say why; the picture that follows names the cause.
    bool lostBy(std::string_view picture) { return reaches(LevelState::Lost, 200) && player.untilFrame(picture, 5); }
};

// Starting

TEST_F(GameLayerTest, TheSheetHoldsTheLevelBackUntilGoOrTheBackKey) {
    open(3, 2);
    for (const char* text : {"STAGE 4 LEVEL 3", "2:11", "x12"}) EXPECT_TRUE(shows(text)) << text;
    player.tap(kPauseButton);
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(level->getPit().getBoxCount(), 0);

    player.back();
    EXPECT_FALSE(sights::node<CCRecipe>());
    ASSERT_TRUE(reaches(LevelState::Playing));
    EXPECT_TRUE(clockRuns());
    EXPECT_GT(level->getPit().getBoxCount(), 0);

    // The number shown is not always the index plus one: open(3, 2) reads LEVEL 3, but
    // open(kField, 1) reads LEVEL 1.
    open(kField, 1);
    EXPECT_TRUE(shows("STAGE 1 LEVEL 1"));
}

TEST_F(GameLayerTest, APauseInTheEntranceOnlyPutsTheStartOff) {
    for (const char* button : {"RESUME", "RESTART"}) {
        for (const float seconds : {0.1f, 4.0f}) {
            SCOPED_TRACE(testing::Message() << button << " after " << seconds);
            give(Items::Bomb);
            open(kField);
            player.back();
            // The first press of the back key closes the sheet; this one pauses while the level is
            // still coming in.
            player.back();
            player.wait(seconds);
            EXPECT_EQ(time(), 90);
            EXPECT_EQ(level->getPit().getBoxCount(), 0);

            choose(button);
            ASSERT_TRUE(reaches(LevelState::Playing));
            EXPECT_TRUE(clockRuns());
            EXPECT_TRUE(showsFrame("boton_inventario.png"));
        }
    }
}

TEST_F(GameLayerTest, TheFirstItemBringsATipAndAMarkedBag) {
    profile->setInventoryOption(CCProfile::Status::Unlocked);
    begin(kField);
    EXPECT_FALSE(showsFrame("boton_inventario.png"));

    profile->addItem(Items::Bomb);
    open(kField);
    player.back();
    ASSERT_TRUE(did(player.untilText("Now you can use items")));
    EXPECT_FALSE(clockRuns());
    // Taps the tip away however many steps it takes, but gives up after ten so that a stuck tip
    // fails the test instead of hanging it.
    for (int taps = 0; taps < 10 && level->getState() != LevelState::Playing; ++taps) {
        player.tapFrame("boton_inventario.png");
        player.wait(1);
    }
    EXPECT_TRUE(clockRuns());
    EXPECT_FALSE(sights::node<CCTipWindow>());
    EXPECT_TRUE(showsFrame("warning_icon.png"));
    // The status goes from Unlocked to Announced with the tip, and to Done once the bag is opened,
    // which also removes the mark.
    EXPECT_EQ(profile->getInventoryOptions(), CCProfile::Status::Announced);

    player.tapFrame("boton_inventario.png");
    EXPECT_FALSE(showsFrame("warning_icon.png"));
    EXPECT_EQ(profile->getInventoryOptions(), CCProfile::Status::Done);
}

// Pairs

TEST_F(GameLayerTest, APairFillsItsContainerAMismatchCostsLifeAndShuttingIsFree) {
    begin(kSwamp);
    const int full = life();
    openTwo(2, 2);
    EXPECT_EQ(level->getContainers()[2].getActualItems(), 2);
    EXPECT_EQ(level->getOutcome().score, 5);

    const auto [first, second] = openTwo(0, 1);
    EXPECT_TRUE(first->isClosedOrClosing() && second->isClosedOrClosing());
    EXPECT_EQ(life(), full - 1);

    // The second tap shuts first again, so it must no longer count as half of a pair. If it did,
    // opening second, a different ingredient, would cost another point.
    tap(first);
    tap(first);
    tap(second);
    EXPECT_TRUE(second->isOpenOrOpening());
    EXPECT_EQ(life(), full - 1);
}

TEST_F(GameLayerTest, ASecondFingerIsIgnored) {
    begin(kField);
    const Box box = put(0);
    // Finger 7 stays down and holds the input; until it is cancelled, the player's own tap does
    // nothing.
    input().touchBegan(7, {160, 400});
    tap(box);
    EXPECT_FALSE(box->isOpenOrOpening());
    input().cancelTouches();
    tap(box);
    EXPECT_TRUE(box->isOpenOrOpening());
}

TEST_F(GameLayerTest, ACombosBonusIsPaidWhenItEnds) {
    // Each bonus is 5 a pair plus 50, 100, 150 or 200 by grade, so 5 pairs bring 25 + 100 = 125. A
    // single pair is no combo and brings none.
    const struct {
        int pairs;
        int bonus;
        const char* grade;
    } combos[] = {{1, 0, ""},         {2, 60, "ROOKIE"}, {4, 70, "ROOKIE"},
                  {5, 125, "MASTER"}, {9, 195, "SUPER"}, {13, 265, "ULTRA"}};
    begin(kDesert, 3);
    int score = 0;
    for (const auto& [pairs, bonus, grade] : combos) {
        for (int pair = 0; pair < pairs; ++pair) openTwo(pair % 4, pair % 4);
        EXPECT_EQ(shows("COMBO " + std::to_string(pairs)), pairs > 1);
        openTwo(0, 1);
        player.wait(0.1f);
        EXPECT_EQ(shows(std::string(grade) + " COMBO"), pairs > 1) << pairs;
        EXPECT_EQ(level->getOutcome().score, score += 5 * pairs + bonus) << pairs;
    }
    player.wait(3);
    EXPECT_EQ(level->getPartialScore()->getValue(), score) << "points won in the middle of a count";
    EXPECT_FALSE(shows("COMBO"));
}

TEST_F(GameLayerTest, TheBirdTakesTheWormWhicheverOpensFirst) {
    // Which values are bird and worm depends on the world: 1 and 2 in kForest, 1 and 0 in kMoor,
    // while 1 and 2 are a plain mismatch in kSwamp.
    for (const auto& [world, first, second, eaten] : {std::tuple{kForest, 1, 2, true},
                                                      {kForest, 2, 1, true},
                                                      {kForest, 0, 1, false},
                                                      {kMoor, 1, 0, true},
                                                      {kSwamp, 1, 2, false}}) {
        SCOPED_TRACE(testing::Message() << world << ": " << first << " and " << second);
        begin(world);
        const int full = life();
        const auto [one, other] = openTwo(first, second);
        player.wait(2.5f);
        EXPECT_EQ(life(), full - 1);
        EXPECT_EQ(!one->getParent(), eaten);
        EXPECT_EQ(!other->getParent(), eaten);
    }
}

TEST_F(GameLayerTest, AFullContainerTakesInTheRestOfItsIngredientAndNoMoreFalls) {
    begin(kField, 1);
    fillContainer(3);
    const Box spare = put(3);
    ASSERT_TRUE(did(player.untilText("Only 3 more left", 1)));
    player.wait(20);
    EXPECT_FALSE(spare->getParent());
    for (PhysicsBox* box : level->getPit().getBoxes()) EXPECT_NE(box->getContent()->getValue(), 3);
}

// Specials and traps

TEST_F(GameLayerTest, EachSpecialHasItsEffect) {
    const struct {
        ContentType kind;
        int life, seconds, gold, traps;
    } specials[] = {{ContentType::Coin, 0, 0, 10, 0},
                    {ContentType::GiveTime, 0, 10, 0, 0},
                    {ContentType::LifeBonus, 5, 0, 0, 0},
                    {ContentType::TakeTime, 0, -10, 0, 1},
                    {ContentType::LifeTrap, -10, 0, 0, 1}};
    for (const auto& special : specials) {
        SCOPED_TRACE(static_cast<int>(special.kind));
        begin(kField);
        // Half of the full 80, so neither +5 nor -10 runs into a limit.
        setLife(40);
        tap(put(special.kind));
        player.wait(2);
        const LevelOutcome outcome = level->getOutcome();
        EXPECT_EQ(outcome.lifeLeft, 40 + special.life);
        // The level starts with 90 seconds and 2 have passed, hence 88; TakeTime leaves 78.
        EXPECT_EQ(outcome.secondsLeft, 88 + special.seconds);
        EXPECT_EQ(outcome.gold, special.gold);
        EXPECT_EQ(outcome.trapsSuffered, special.traps);
    }
}

TEST_F(GameLayerTest, DirtBlocksThePauseButtonUntilWipedButTheMirrorDoesNot) {
    begin(kSwamp);
    tap(put(ContentType::Trap));
    ASSERT_TRUE(did(player.untilFrame("bocadillo_trampa.png", 5)));
    player.tap(kPauseButton);
    player.wait(1);
    EXPECT_FALSE(shows("RESUME"));
    for (const float y : {445.0f, 385.0f}) {
        player.drag({10, y}, {310, y});
        player.wait(0.1f);
    }
    player.tap(kPauseButton);
    EXPECT_TRUE(did(player.untilText("RESUME", 1)));

    begin(kDesert);
    tap(put(ContentType::Trap, kDesert));
    player.wait(1.5f);
    EXPECT_EQ(level->getOutcome().trapsSuffered, 1);
    EXPECT_FALSE(sights::node<DirtyLayer>());
    player.tap(kPauseButton);
    EXPECT_TRUE(did(player.untilText("RESUME", 1)));
}

// Items

TEST_F(GameLayerTest, PotionsActAtOnce) {
    const struct {
        Items potion;
        int life, seconds;
    } potions[] = {{Items::MoreTimePotion, 4, 120},
                   {Items::SmallHealthPotion, 24, 90},
                   {Items::MediumHealthPotion, 44, 90},
                   {Items::FullHealthPotion, 80, 90}};
    for (const auto& row : potions) {
        give(row.potion);
        begin(kField);
        // From 4, the health potions add 20, add 40 or fill up to 80; the one for time turns 90
        // seconds into 120.
        setLife(4);
        use(row.potion);
        EXPECT_EQ(life(), row.life);
        EXPECT_EQ(time(), row.seconds);
        EXPECT_THAT(level->getOutcome().itemsUsed, testing::ElementsAre(row.potion));
        EXPECT_TRUE(profile->getItems().empty());
        // GO TO SHOP is part of the open bag, so its absence shows that using the item closed it.
        EXPECT_FALSE(shows("GO TO SHOP"));
    }
}

TEST_F(GameLayerTest, TheXRayShowsNewBoxesTooUntilItEnds) {
    const auto countSeenThrough = [this] {
        return std::ranges::count_if(level->getPit().getBoxes(), &PhysicsBox::getTransparency);
    };
    give(Items::XRay);
    begin(kField);
    use(Items::XRay);
    // Boxes that fell after the X-ray began must be counted as well. It lasts past 4 seconds and
    // is over by 7.
    player.wait(4);
    EXPECT_GE(level->getPit().getBoxCount(), 8);
    EXPECT_EQ(countSeenThrough(), level->getPit().getBoxCount());
    EXPECT_TRUE(profile->getItems().empty());
    player.wait(3);
    EXPECT_EQ(countSeenThrough(), 0);
}

TEST_F(GameLayerTest, TheBombTakesAnOpenBoxWithoutAMiss) {
    give(Items::Bomb);
    begin(kField);
    const int full = life();
    const Box open = put(0);
    tap(open);
    use(Items::Bomb);
    player.wait(1.6f);
    EXPECT_FALSE(open->getParent());
    EXPECT_TRUE(profile->getItems().empty());
    // Were the bombed box still remembered as the open one, this different ingredient would be
    // judged a mismatch and cost life.
    tap(put(1));
    EXPECT_EQ(life(), full);
}

TEST_F(GameLayerTest, ATimeStopHoldsBoxesClockAndHeatWhilePairsStillCount) {
    give(Items::TimeStopClock);
    begin(kVolcano);
    use(Items::TimeStopClock);
    player.wait(0.6f);
    openTwo(0, 0);
    // Created in mid-air: it stays at 300 while time is stopped, and has begun to fall by the last
    // check, some 4 seconds after the item was used.
    const Box hanging = level->getPit().createBox(CCBoxContent::createContent(0.1f, 1), {160, 300});
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(hanging->getY(), 300);
    EXPECT_EQ(level->getContainers()[0].getActualItems(), 2);
    player.wait(3.5f);
    EXPECT_TRUE(clockRuns());
    EXPECT_LT(hanging->getY(), 300);
}

// Pausing

TEST_F(GameLayerTest, ATimeStopThatEndsInAPauseWaitsForTheResume) {
    give(Items::TimeStopClock);
    begin(kVolcano);
    use(Items::TimeStopClock);
    player.wait(1);
    const auto boxes = level->getPit().getBoxes();
    player.back();
    // Long enough for the time stop to run out during the pause. The clock must stay still and the
    // pit keep exactly the same boxes until RESUME.
    player.wait(15);
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(level->getPit().getBoxes(), boxes);
    choose("RESUME");
    EXPECT_TRUE(clockRuns());
}

TEST_F(GameLayerTest, APauseAfterTheLastPairDoesNotForfeitTheWin) {
    // The first number is the time between the last pair and the pause, the second the length of
    // the pause, so that it begins and ends at different points on the way to the win.
    for (const auto& [before, during] :
         {std::pair{0.0f, 0.3f}, {0.0f, 1.5f}, {0.0f, 6.0f}, {1.5f, 0.3f}, {1.5f, 6.0f}}) {
        SCOPED_TRACE(testing::Message() << before << " s after the pair, for " << during << " s");
        begin(kField, 1);
        fillEveryContainer();
        player.wait(before);
        player.back();
        player.wait(during);
        EXPECT_EQ(level->getState(), LevelState::Waiting);
        choose("RESUME");
        EXPECT_TRUE(reaches(LevelState::Won, 4));
        // 8 pairs in a row: 40 points, then the combo's bonus of 5 * 8 + 100 = 140, together 180.
        EXPECT_EQ(level->getOutcome().score, 8 * 5 + (8 * 5 + 100));
    }
}

TEST_F(GameLayerTest, ATrapThatSpringsInAPauseEndsTheLevelOnResume) {
    for (const auto& [trap, picture] :
         {std::pair{ContentType::LifeTrap, "Perdiste_vida.png"}, {ContentType::TakeTime, "Perdiste_tiempo.png"}}) {
        begin(kField);
        // 5 points and 8 seconds are both less than the 10 a trap takes, so either trap is fatal.
        setLife(5);
        setTime(8);
        tap(put(trap));
        player.back();
        player.wait(2);
        EXPECT_EQ(level->getState(), LevelState::Waiting);
        choose("RESUME");
        // The trap was sprung before the pause, but the loss is declared only after RESUME.
        EXPECT_EQ(level->getState(), LevelState::Lost);
        EXPECT_TRUE(lostBy(picture));
    }
}

TEST_F(GameLayerTest, BackFromTheShopItIsPausedWithOneButtonAndTakesTouches) {
    give(Items::Bomb);
    begin(kField);
    player.wait(1);
    player.tapFrame("boton_inventario.png");
    // This finger is not lifted before the shop covers the level. Were it still held after the
    // return, the tap on the box below would be ignored as a second finger's.
    input().touchBegan(7, {160, 400});
    player.tapFrame("boton_inventario.png");
    choose("GO TO SHOP");
    ASSERT_FALSE(level->isRunning());
    director().popScene();
    choose("RESUME");

    EXPECT_EQ(sights::nodes<SphereButton>().size(), 1u);
    const Box box = put(0);
    tap(box);
    EXPECT_TRUE(box->isOpenOrOpening());
}

// Losing and trying again

TEST_F(GameLayerTest, ANeglectedPileReachesTheTopLineInEveryWorldButTheVolcano) {
    profile->setDificulty(Difficulty::Hard);
    for (int world = 0; world < kVolcano; ++world) {
        begin(world, 3);
        setTime(900);
        EXPECT_TRUE(lostBy("Perdiste_caja.png")) << world;
    }
}

TEST_F(GameLayerTest, TheLastPointOfLifeEndsItEvenInATimeStop) {
    give(Items::TimeStopClock);
    begin(kField);
    use(Items::TimeStopClock);
    player.wait(0.6f);
    setLife(1);
    // Boxes stand still in a time stop, but a mismatch still costs life, here the last point.
    openTwo(0, 1);
    player.wait(0.1f);
    EXPECT_TRUE(sights::nodes<PhysicsBox>().empty());
    EXPECT_TRUE(lostBy("Perdiste_vida.png"));
    player.back();
    EXPECT_FALSE(shows("RESUME"));
}

TEST_F(GameLayerTest, TheLastPairInTheLastSecondWins) {
    begin(kField, 1);
    fillEveryContainer();
    // The time runs out after the last pair is made but before the win is declared; the pair
    // counts.
    setTime(0);
    EXPECT_TRUE(reaches(LevelState::Won));
}

TEST_F(GameLayerTest, TimeOnlyMattersFromEasyUp) {
    profile->setDificulty(Difficulty::VeryEasy);
    give(Items::MoreTimePotion);
    begin(kField);
    setTime(1);
    ASSERT_TRUE(did(player.untilText("YOU ARE IN VERY EASY DIFFICULTY MODE", 2)));
    // With the time already out, a GiveTime box adds nothing, and time is still 0 after 4 seconds.
    // The potion below does start the clock again.
    tap(put(ContentType::GiveTime));
    player.wait(4);
    EXPECT_EQ(time(), 0);
    player.back();
    choose("RESUME");
    EXPECT_FALSE(shows("TIME IS OVER"));
    use(Items::MoreTimePotion);
    EXPECT_TRUE(clockRuns());

    // The difficulty is changed in the middle of the level and takes effect without a restart.
    profile->setDificulty(Difficulty::Easy);
    EXPECT_TRUE(lostBy("Perdiste_tiempo.png"));
}

TEST_F(GameLayerTest, ARestartLeavesNothingOfThePlayBefore) {
    give(Items::XRay);
    give(Items::Bomb);
    begin(kSwamp);
    const int fullLife = life();
    const int fullTime = time();
    // From here on the play leaves marks of several kinds for RESTART to clear: lost life, a full
    // container, used items, an X-ray and dirt.
    openTwo(0, 1);
    fillContainer(0);
    use(Items::XRay);
    player.wait(1);
    use(Items::Bomb);
    tap(put(ContentType::Trap));
    ASSERT_TRUE(player.until([] { return sights::node<DirtyLayer>() != nullptr; }));
    player.back();
    choose("RESTART");

    const LevelOutcome outcome = level->getOutcome();
    EXPECT_EQ(std::tuple(outcome.lifeLeft, outcome.secondsLeft, outcome.score, outcome.trapsSuffered),
              std::tuple(fullLife, fullTime, 0, 0));
    EXPECT_TRUE(outcome.itemsUsed.empty());
    EXPECT_EQ(level->getContainers().getUnfilled().size(), 4u);
    EXPECT_FALSE(sights::node<DirtyLayer>() || shows("COMBO"));
    EXPECT_TRUE(clockRuns());
    EXPECT_TRUE(std::ranges::none_of(level->getPit().getBoxes(), &PhysicsBox::getTransparency));
}

TEST_F(GameLayerTest, BoostedTimeLastsThroughLaterTriesAndBoostedLifeDoesNot) {
    using Boost = LevelEndSceneListener::Boost;
    begin(kField);
    level->restartWithaBoost(Boost::Life, 25);
    // 25% on top of 80 is 100, and 30% on top of 90 seconds is 117. The next restart brings life
    // back to 80, while later ones keep the 117.
    EXPECT_EQ(life(), 100);
    level->restartWithaBoost(Boost::Time, 30);
    EXPECT_EQ(std::pair(life(), time()), std::pair(80, 117));
    level->restartWithaBoost(Boost::Bombs, 1);
    EXPECT_EQ(profile->getItemQuantity(Items::Bomb), 1);

    setTime(1);
    choose("TRY AGAIN");
    EXPECT_EQ(time(), 117);
    EXPECT_FALSE(sights::node<LevelEndScene>());
    EXPECT_TRUE(clockRuns());
}

TEST_F(GameLayerTest, AFirstItemWonBetweenTriesBringsTheBag) {
    profile->setInventoryOption(CCProfile::Status::Unlocked);
    begin(kField);
    setTime(0);
    // The bomb is the first item the profile holds, so this restart must bring the tip that
    // otherwise comes when a level opens.
    level->restartWithaBoost(LevelEndSceneListener::Boost::Bombs, 1);
    ASSERT_TRUE(did(player.untilText("Now you can use items", 5)));
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(time(), 90);
    for (int taps = 0; taps < 10 && level->getState() != LevelState::Playing; ++taps) {
        player.tap({160, 240});
        player.wait(1);
    }

    level->myRestart();
    use(Items::Bomb);
    player.wait(2);
    EXPECT_TRUE(profile->getItems().empty());
    // A further restart must not add a second bag button.
    EXPECT_EQ(std::ranges::count(sights::all(), "boton_inventario.png", &Sight::name), 1);
}

} // namespace
