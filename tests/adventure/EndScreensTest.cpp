/*
 * Plays through the screens that follow a level or duel, won or lost, and checks what they show,
 * save and report. Each test hangs a screen on Play, a layer that stands for the game below and
 * notes the restarts, boosts, GO presses and touches that reach it. The screens pay into the
 * session profile, and stored reads the totals back by name. SetUp leaves Play's scene second on
 * the stack, so a count of 1 means the player went back, and 3 that a scene opened on top.
 */
#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/adventure/LevelEndScene.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/core/Text.h"
#include "engine/scene/Notifications.h"
#include "platform/Platform.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Character = Ficha::AvatarType;
using LevelType = LevelEndScene::LevelType;
using Reason = LevelEndScene::GameOverReason;
using Status = CCProfile::Status;

constexpr const char* kGo = "icono_go.png";
constexpr int kGoCommand = 22;
/// It pays 378 of experience and of score.
constexpr DuelOutcome kDuel{.life = 50, .hits = 12, .combos = 32, .opponentType = Character::Dipper};

/// The level or duel under an end screen. It notes all that reaches it.
struct Play final : Layer, LevelEndSceneListener, SpriteButtonListener {
    void myRestart() override { heard.push_back("restart"); }
    void restartWithaBoost(Boost kind, int amount) override {
        heard.push_back(format("boost %d by %d", static_cast<int>(kind), amount));
    }
    void doAction(SpriteButton* button) override { heard.push_back(format("go %d", button->getCommandId().value())); }

    std::vector<std::string> heard;
    // Returns true, so it claims whichever touch gets this far; "touch" in heard means that the
    // screen above let one through.
    Listener touches = listenToTouches({.began = [this](const Touch&) {
        heard.push_back("touch");
        return true;
    }});
};

class EndScreensTest : public GameFixture {
protected:
    explicit EndScreensTest(bool withAds = false) : GameFixture({.sandbox = withAds}) {}

    void SetUp() override {
        GameFixture::SetUp();
        emptyStage();
        profile = CCProfile::create("Ana");
        profile->setCoins(100);
        // The screens are not handed a profile, so this one must be the session's before any is
        // created. Its 100 coins are part of the expected coin totals.
        CCSharedProfile::setSessionProfile(profile);
        play = make<Play>();
        director().pushScene(Scene::with(play));
        player.step();
    }

    /// Two of three stars, for 117 experience, 45 gold and 1030 score.
    static LevelOutcome wonLevel() {
        LevelOutcome outcome{.definition = LevelDefinition::getLevelDefinition(0, 2), .gold = 45, .score = 1030};
        // 1030 * 0.017 is 17.51, so 17 of the 117 come from the score and 100 from the two stars.
        outcome.definition.experienceFactor = 0.017f;
        // The outcome lists no items and no traps, which meets NoItems and NoTraps and misses
        // UseBomb.
        outcome.definition.objectives[0].setAchievmentType(AchievmentType::NoItems);
        outcome.definition.objectives[1].setAchievmentType(AchievmentType::UseBomb);
        outcome.definition.objectives[2].setAchievmentType(AchievmentType::NoTraps);
        return outcome;
    }

    void show(Node* screen) {
        // Takes the former screen away first, so a test can show several in a loop. Play itself
        // must still be alive.
        play->removeAllChildren();
        play->addChild(screen);
    }
    void showResults(CCEndLevelLayer* results) {
        show(results);
        ASSERT_TRUE(did(player.untilFrame(kGo)));
        player.wait(2);
    }
    void lose(LevelType type, Reason reason, int attempts = 1) {
        show(LevelEndScene::create(type, reason, play, attempts));
        ASSERT_TRUE(did(player.untilText("TRY AGAIN")));
    }

    static Earnings stored(Character character = Character::Reradu) {
        // A second object built under the same name, so the figures are those that were saved, not
        // those held by profile. Just the experience belongs to the character; coins and score are
        // shared by the whole profile.
        const auto saved = CCProfile::create("Ana");
        return {saved->getAvatar(character)->getExperience(), saved->getCoins(), saved->getScore()};
    }

    std::shared_ptr<CCProfile> profile;
    // Weak, so it turns null once the scene that owns Play is gone; tests use that to tell a
    // replaced level from a covered one.
    Weak<Play> play;
};

class EndScreensWithAdsTest : public EndScreensTest {
protected:
    EndScreensWithAdsTest() : EndScreensTest(true) {}

    testing::AssertionResult watch(const std::string& offer) {
        // Stops with the ad at CLOSE. The caller has to dismiss it before looking for the reward.
        return run("tap \"" + offer + "\"\ntap \"YES\"\nwait 0.1\ntap \"WATCH\"\nuntil \"CLOSE\"");
    }
};

// Results

TEST_F(EndScreensTest, ALevelPaysAllThatWasWonAndLeadsBack) {
    // With a million points the win brings no new level, which would send GO to the resting area
    // instead of back.
    profile->getActiveAvatar()->setExperience(1'000'000);
    profile->setScore(1000);
    // Holds 7 while the outcome's score is 1030, as if its count had fallen behind; it must still
    // stop at 0 and not run below.
    const Ref<IncrementableScore> lagging = IncrementableScore::create(7, "", "Risque-Regular.ttf", 12);
    auto* results = CCEndLevelLayer::create(true, wonLevel());
    results->setGameScoreCounter(results->addChild(lagging.get()));
    showResults(results);

    EXPECT_EQ(stored(), (Earnings{1'000'117, 145, 2030}));
    EXPECT_EQ(CCProfile::create("Ana")->worldMapPoints[0][2].state, PointType::TwoStars);
    EXPECT_TRUE(shows("1000117") && shows("0000145") && shows("0002030"));
    EXPECT_EQ(lagging->getValue(), 0);
    EXPECT_TRUE(profile->isAdAttributeUpgradeAllowed());
    EXPECT_FALSE(shows("MORE"));

    player.tap({160, 240});
    EXPECT_THAT(play->heard, IsEmpty());
    ASSERT_TRUE(run("tap frame icono_go.png\nwait 0.2"));
    EXPECT_EQ(director().getSceneCount(), 1);
}

TEST_F(EndScreensTest, EvenAMissedObjectiveIsMarkedBeforeItLeaves) {
    LevelOutcome nothing = wonLevel();
    nothing.gold = nothing.score = 0;
    for (AchievmentData& objective : nothing.definition.objectives)
        objective.setAchievmentType(AchievmentType::UseBomb);
    show(CCEndLevelLayer::create(true, nothing));

    ASSERT_TRUE(did(player.untilFrame("icono_fail_animado_5.png")));
    EXPECT_EQ(std::ranges::count(sights::all(), "hueco_logro.png", &Sight::name), 3);
    EXPECT_TRUE(did(player.untilFrame(kGo))) << "counts of nothing end too";
    EXPECT_FALSE(profile->isAdAttributeUpgradeAllowed());
}

TEST_F(EndScreensTest, ALevelUpIsAnnouncedAndReplacesTheLevelWithTheRestingArea) {
    const auto hero = profile->getActiveAvatar();
    // One point short, so the 117 of the win are sure to cross the line.
    hero->setExperience(hero->getNextLevelExperience() - 1);
    show(CCEndLevelLayer::create(true, wonLevel()));
    ASSERT_TRUE(did(player.untilFrame("Level_up_letras.png")));
    ASSERT_TRUE(run("wait 2\ntap frame icono_go.png\nwait 2"));
    EXPECT_FALSE(play);
    // GO replaced Play's scene: Play is gone, yet the count is still 2.
    EXPECT_EQ(director().getSceneCount(), 2);
}

TEST_F(EndScreensWithAdsTest, OnlyAWholeVideoPaysTheBonusWhichSparesTheInterstitial) {
    profile->getActiveAvatar()->setExperience(1'000'000);
    showResults(CCEndLevelLayer::create(true, wonLevel()));
    ASSERT_TRUE(run("tap \"GET 25% MORE\"\ntap \"YES\"\nwait 0.1\ntap \"DISMISS\"\nuntil \"WATCH VIDEO\""));
    EXPECT_EQ(stored(), (Earnings{1'000'117, 145, 1030}));

    // GO, pressed before the reward is announced, would forfeit it.
    ASSERT_TRUE(run("tap \"WATCH VIDEO\"\nwait 0.1\ntap \"WATCH\"\nwait 0.1\ntap frame icono_go.png"));
    EXPECT_FALSE(shows("SANDBOX AD"));
    ASSERT_TRUE(run("until \"You have earnt 25%\"\nback\nwait 1"));
    // A quarter of each, rounded down, comes on top: 117 gives 29, 45 gives 11 and 1030 gives 257.
    EXPECT_EQ(stored(), (Earnings{1'000'146, 156, 1287}));
    EXPECT_FALSE(shows("GET 25% MORE"));

    ASSERT_TRUE(did(player.tapFrame(kGo)));
    EXPECT_EQ(director().getSceneCount(), 1);
}

TEST_F(EndScreensWithAdsTest, TheCharacterWhoFoughtGetsTheExperienceTheSpellAndTheBonus) {
    const auto muddy = Ficha::create(Character::Muddy, false);
    muddy->generate(1);
    const int before = muddy->getNextLevelExperience() - 1;
    muddy->setExperience(before);
    profile->addAvatar(muddy);
    // The duel names Muddy while another character is active, so pay sent to the active one would
    // show in this million.
    profile->getActiveAvatar()->setExperience(1'000'000);
    DuelOutcome duel = kDuel;
    duel.playerType = Character::Muddy;

    show(CCEndLevelLayer::createVersus(duel, kGoCommand, play));
    ASSERT_TRUE(did(player.untilFrame("Level_up_letras.png")));
    player.wait(2);
    ASSERT_TRUE(watch("GET 30% MORE"));
    player.tap({5, 5});

    // 30% of 378 is 113.4, paid as 113 to both experience and score. A duel brings no gold, so the
    // 100 coins stay.
    EXPECT_EQ(stored(Character::Muddy), (Earnings{before + 378 + 113, 100, 378 + 113}));
    EXPECT_EQ(stored().experience, 1'000'000);
    EXPECT_EQ(CCProfile::create("Ana")->getAvatar(Character::Muddy)->getCombatSpells().front().getType(),
              Ficha::getSpeciaSpell(Character::Dipper, false));
}

TEST_F(EndScreensWithAdsTest, OnlyAChosenDuelEndsWithAnInterstitialAndGoIsHeardOnce) {
    for (const bool chosen : {false, true}) {
        DuelOutcome duel = kDuel;
        duel.selectionFight = chosen;
        showResults(CCEndLevelLayer::createVersus(duel, kGoCommand, play));
        ASSERT_TRUE(did(player.tapFrame(kGo)));
        EXPECT_EQ(shows("SANDBOX AD"), chosen);
        // Without an ad GO is heard at once; with one it is held back until the ad is over.
        EXPECT_EQ(play->heard.empty(), chosen);

        // The second press must add nothing in either case: heard holds a single "go 22", and
        // exchange empties it for the next round.
        ASSERT_TRUE(run("wait 4\ntap frame icono_go.png\nwait 4"));
        EXPECT_THAT(std::exchange(play->heard, {}), ElementsAre("go 22"));
    }
}

TEST_F(EndScreensTest, AnInterstitialThatNeverAnswersHoldsThePlayerForTwoPresses) {
    struct : Platform {
        // Accepts each command and never reports back, so the screen waits for an ad that does not
        // end.
        bool sendCommand(Command) override { return true; }
    } silent;
    const Handle installed = Platform::install(silent);
    showResults(CCEndLevelLayer::create(true, wonLevel()));
    // The first two presses leave the level standing; the third goes on without the answer.
    for (const bool stays : {true, true, false}) {
        ASSERT_TRUE(run("tap frame icono_go.png\nwait 2"));
        EXPECT_EQ(static_cast<bool>(play), stays);
    }
}

TEST_F(EndScreensWithAdsTest, AnAdThatOutlastsTheResultsIsHeardByNobody) {
    for (const char* script : {"tap \"GET 30% MORE\"\ntap \"YES\"", "tap frame icono_go.png"}) {
        showResults(CCEndLevelLayer::createVersus(kDuel, kGoCommand, nullptr));
        ASSERT_TRUE(run(script));
        // The results are gone while their ad is still up, so the notification below has no screen
        // to go to.
        play->removeAllChildren();
        player.step();
        notifications().post(notification::kAdCompleted);
        ASSERT_TRUE(run("back\nwait 2"));
        EXPECT_TRUE(play);
        EXPECT_FALSE(shows("CLOSE"));
    }
}

// Game over

TEST_F(EndScreensTest, TheTipSuitsTheLoss) {
    struct Case {
        LevelType type;
        Reason reason;
        int attempts;
        Difficulty difficulty;
        Status shop;
        int magicPoints;
        const char* tip;
    };
    using enum LevelType;
    using enum Reason;
    // The fifth and sixth rows differ only in magic points, which turn the potion tip into the
    // resting area. The fifth and the last differ only in the type, which turns the resting area
    // into the shop.
    const Case cases[] = {
        {AdventureLevel, OutOfTime, 1, Difficulty::Normal, Status::Announced, 0, "You have limited time"},
        {AdventureLevel, OutOfTime, 2, Difficulty::VeryEasy, Status::Done, 0, "CHANGE DIFFICULTY"},
        {AdventureLevel, BoxOnTopLine, 2, Difficulty::Zen, Status::Done, 0, "throw a bomb"},
        {AdventureLevel, OutOfLife, 1, Difficulty::Normal, Status::Done, 99, "GO TO SHOP"},
        {AdventureFight, OutOfLife, 2, Difficulty::Normal, Status::Done, 99, "GO TO RESTING AREA"},
        {AdventureFight, OutOfLife, 2, Difficulty::Normal, Status::Done, 0, "use a healing potion"},
        {AdventureFight, OutOfLife, 1, Difficulty::Normal, Status::Hidden, 99, "Each time you fail"},
        {VersusFight, OutOfLife, 2, Difficulty::Normal, Status::Done, 99, "GO TO SHOP"},
    };
    for (const Case& loss : cases) {
        // These must be set before lose creates the screen, which reads them for its tip.
        profile->setDificulty(loss.difficulty);
        profile->setShopOption(loss.shop);
        profile->getActiveAvatar()->setPendingMagicPoints(loss.magicPoints);
        lose(loss.type, loss.reason, loss.attempts);
        EXPECT_TRUE(shows(loss.tip)) << loss.tip;
        EXPECT_EQ(shows("RETURN TO MAP"), loss.type != VersusFight);
        EXPECT_FALSE(shows("TRY WITH"));
    }
}

TEST_F(EndScreensTest, GameOverTakesEveryTouchAndOutlastsAVisitToTheShop) {
    profile->setShopOption(Status::Done);
    show(LevelEndScene::create(LevelType::AdventureLevel, Reason::OutOfLife, play, 1));
    ASSERT_TRUE(run("until \"Game Over\" 1\ntap 160 200\nuntil \"GO TO SHOP\"\ntap 5 5\ntap \"GO TO SHOP\""));
    EXPECT_EQ(director().getSceneCount(), 3);
    director().popScene();
    ASSERT_TRUE(run("until \"TRY AGAIN\"\ntap \"TRY AGAIN\""));
    // Just the restart: the taps at 160 200 and 5 5 were kept from Play. Play does not remove the
    // screen on a restart, so RETURN TO MAP can still be pressed.
    EXPECT_THAT(play->heard, ElementsAre("restart"));
    ASSERT_TRUE(did(player.tapText("RETURN TO MAP")));
    EXPECT_EQ(director().getSceneCount(), 1);
}

TEST_F(EndScreensWithAdsTest, EachLossOffersItsOwnBoost) {
    lose(LevelType::AdventureLevel, Reason::BoxOnTopLine);
    EXPECT_FALSE(shows("TRY WITH")) << "a bomb needs the inventory";

    for (const auto& [reason, offer] : {std::pair{Reason::OutOfLife, "TRY WITH 25% MORE LIFE"},
                                        {Reason::OutOfTime, "TRY WITH 30% MORE TIME"},
                                        {Reason::BoxOnTopLine, "TRY WITH +1 BOMB"}}) {
        if (reason == Reason::BoxOnTopLine) profile->setInventoryOption(Status::Unlocked);
        lose(LevelType::AdventureLevel, reason);
        ASSERT_TRUE(watch(offer));
        ASSERT_TRUE(run("back\nwait 0.1"));
    }
    EXPECT_THAT(play->heard, ElementsAre("boost 1 by 25", "boost 2 by 30", "boost 3 by 1"));
}

TEST_F(EndScreensWithAdsTest, AFightThatCannotBeReplayedOffersOnlyTheWayOut) {
    show(LevelEndScene::create(LevelType::VersusFight, Reason::OutOfLife, nullptr, 1));
    // With nullptr as the listener nobody can restart the fight, so lose, which waits for TRY
    // AGAIN, cannot be used here.
    ASSERT_TRUE(did(player.untilText("RETURN")));
    EXPECT_FALSE(shows("TRY"));
}

} // namespace
