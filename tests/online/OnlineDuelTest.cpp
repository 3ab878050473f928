/*
 * Plays online duels on the real game screen while the test speaks for the server: say() delivers
 * reports, pass() lets time run and heard() hands over what the device has sent since the last
 * call. The fixture brings a duel to the waiting screen or into a running fight, and can fell a
 * fighter. The tests hold the screen to its part: taps are only reported, the server's word
 * changes the fight, and a decided fight pays exactly once however it ends. A second fixture runs
 * the same screen without a server, for the tutorial and a fight against the computer.
 */
#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/adventure/Earnings.h"
#include "Classes/online/GameVersusMultiplayer.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/ui/PopUpDialog.h"
#include "engine/base/Random.h"
#include "tests/online/DuelWireFixture.h"

using namespace engine;
using namespace protocol;

namespace {

using AvatarType = Ficha::AvatarType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLife = 80;
constexpr int kVolcano = 7;

// Builds the expected text with the game's own writer, so that a comparison covers every field of
// the message.
std::string action(int player, UserAction action, int element, int extra = kNoArgument) {
    return writeRequest(PlayerAction{player, action, element, extra});
}

/// Muddy on the left against Sental on the right.
class OnlineDuelTest : public DuelWireFixture {
protected:
    // The sheets keep their sides in both modes. Only the local seat changes: the host plays on
    // the left as 0, the guest on the right as 1.
    void arrive(Mode mode, int background = 0) {
        enter(GameVersusMultiplayer::sceneMultiplayer(0, fighter(AvatarType::Muddy, kLife),
                                                      fighter(AvatarType::Sental, kLife), mode, bea(), background));
    }
    /// With boxes 0 and 1 lying in the pit.
    void fight(Mode mode, int background = 0) {
        // Eight seconds let the presentation run to its end before the boxes come. The last
        // heard() throws away the Ready and PresentationEnded sent on the way, so a test sees only
        // what its own steps cause.
        arrive(mode, background);
        say(EngineCommand{.effect = Effect::StartPresentation});
        pass(8);
        say(NewBox{0, 120, 200, 3});
        say(NewBox{1, 200, 200, 3});
        pass(2);
        heard();
    }
    // The whole decision comes in one batch, in this order. The blow takes a full life of 80,
    // which also fells a fighter who has already lost some.
    void fell(int loser) {
        say(CommandBatch{{{loser, Effect::LifeChanged, -kLife},
                          {.effect = Effect::Loser, .element = loser},
                          {.effect = Effect::Winner, .element = rivalOf(loser)},
                          {.effect = Effect::FightOver}}});
    }
    // The box must be in the pit, and it is tapped where it is at this moment.
    void tapBox(int id) { player.tap(duel->getPit().getBox(id)->getPosition()); }

    // Exactly one dialog may be open. The tap at (160, 20) must not get rid of it, because CLOSE
    // has to be there afterwards, and closing leads back to the single scene that remains.
    void expectOnlyWayOut(std::string_view text) {
        pass(1);
        EXPECT_TRUE(shows(text));
        EXPECT_EQ(sights::nodes<PopUpDialog>().size(), 1);
        player.tap({160, 20});
        ASSERT_TRUE(did(player.tapText("CLOSE")));
        pass(0.1f);
        EXPECT_EQ(sights::node<DuelScene>(), nullptr);
        EXPECT_EQ(director().getSceneCount(), 1);
    }
};

TEST_F(OnlineDuelTest, NothingHappensUntilTheServerSaysSo) {
    arrive(Mode::Guest, kVolcano);
    pass(20);
    // In twenty seconds of waiting the guest says once that it is ready, under its own number 1,
    // and starts nothing by itself.
    EXPECT_THAT(heard(), ElementsAre(action(1, UserAction::Ready, 1)));
    say(EngineCommand{.effect = Effect::StartPresentation});
    pass(4);
    ASSERT_TRUE(shows("Ada") && shows("Bea"));
    EXPECT_LT(sights::findText("Ada")->bounds.y, sights::findText("Bea")->bounds.y);
    pass(4);
    EXPECT_THAT(heard(), ElementsAre(action(1, UserAction::PresentationEnded, 0)));

    say(NewBox{7, 160, 300, 3});
    pass(12);
    tapBox(7);
    EXPECT_THAT(heard(), ElementsAre(action(1, UserAction::TapBox, 7)));
    // The tap has been sent, but the box stays closed on this device until the server's ExplodeBox
    // arrives.
    EXPECT_EQ(duel->getBox(7)->status, PhysicsBox::Status::Closed);
    say(EngineCommand{.effect = Effect::ExplodeBox, .element = 7});
    pass(2);
    EXPECT_EQ(duel->getPit().getBoxCount(), 0);
}

TEST_F(OnlineDuelTest, WhileItWaitsForTheOtherDeviceTheBackKeyLeaves) {
    for (const Mode mode : {Mode::Guest, Mode::Host}) {
        const int local = mode == Mode::Host ? kLeftPlayer : kRightPlayer;
        arrive(mode);
        pass(20);
        // Takes away the Ready, so that Leave stands alone in the check below.
        heard();
        player.back();
        pass(0.1f);
        EXPECT_THAT(heard(), ElementsAre(action(local, UserAction::Leave, local)));
        EXPECT_EQ(sights::node<DuelScene>(), nullptr);
    }

    // Once both are there, it pauses as before.
    fight(Mode::Guest);
    player.back();
    EXPECT_THAT(heard(), ElementsAre(action(kRightPlayer, UserAction::Pause, kRightPlayer)));
    EXPECT_NE(sights::node<DuelScene>(), nullptr);
}

// The server takes no report of the fight before it from a device that has not said so.
TEST_F(OnlineDuelTest, EachDeviceSaysWhenItHasStartedANewFight) {
    for (const Mode mode : {Mode::Host, Mode::Guest}) {
        const int local = mode == Mode::Host ? kLeftPlayer : kRightPlayer;
        fight(mode);
        say(EngineCommand{kRightPlayer, Effect::Restarted, kRightPlayer});
        // The command names the right player in both modes, yet each device answers for its own
        // seat, and the boxes of the old fight are gone.
        EXPECT_THAT(heard(), ElementsAre(action(local, UserAction::Ready, local)));
        EXPECT_EQ(duel->getPit().getBoxCount(), 0);
        // The fight is still on, so its scene is taken down by hand before the next mode begins.
        director().popScene();
        pass(0.1f);
    }
}

TEST_F(OnlineDuelTest, OnlyTheHostReportsWhatASpellDoes) {
    for (const Mode mode : {Mode::Host, Mode::Guest}) {
        fight(mode);
        // Neither fighter has brought these, so their pictures are not loaded beforehand.
        say(EngineCommand{0, Effect::CastSpell, static_cast<int>(MagicAttack::SpellType::Shield)});
        say(EngineCommand{1, Effect::CastSpell, static_cast<int>(MagicAttack::SpellType::Sand)});
        pass(5);
        const std::vector<std::string> reports = heard();
        if (mode == Mode::Guest) {
            EXPECT_THAT(reports, IsEmpty());
        } else {
            EXPECT_THAT(reports, testing::Contains(action(0, UserAction::ChangeShield, 1, 0)));
            // The text breaks off after the minus sign, so any loss of life by player 0 will do,
            // whatever the amount.
            EXPECT_THAT(reports, testing::Contains(testing::HasSubstr(R"("player":0,"action":1,"element":-)")));
        }
        // Even on the host the life stays at 80: it reports the damage and waits for the server to
        // announce the change.
        EXPECT_EQ(lifeOf(kLeftPlayer), kLife);
        director().popScene();
        pass(0.1f);
    }
}

TEST_F(OnlineDuelTest, AWinningGuestIsPaidForItsOwnFightAndTheAdventureGoesOn) {
    fight(Mode::Guest, DuelSetup::kLastCastleFloor);
    // Seen from the guest, who is player 1, this is a loss of 23, a first hit on the rival and one
    // combo.
    say(CommandBatch{{{1, Effect::LifeChanged, -23}, {0, Effect::LifeChanged, -1}, {1, Effect::ComboGrew, 2}}});
    fell(kLeftPlayer);
    // The fight is already decided, so neither Bea's departure nor a restart may open a dialog or
    // keep the results card away.
    say(PresenceNews{contactOf("Bea"), Presence::Disconnected});
    say(EngineCommand{.effect = Effect::Restarted});
    // Looks once a second, for a minute at most, so that a card that never comes fails the test
    // instead of hanging it.
    for (int second = 0; second < 60 && !showsFrame("icono_go.png"); ++second) pass(1);
    pass(2);
    EXPECT_EQ(sights::node<PopUpDialog>(), nullptr);

    const auto profile = CCSharedProfile::getSessionProfile();
    // The life left is 80 - 23 = 57. The two hits are the loss of 1 and the blow that felled the
    // rival.
    EXPECT_EQ(profile->getScore(), Earnings::of(DuelOutcome{.life = kLife - 23, .hits = 2, .combos = 1}).score);
    EXPECT_NE(profile->getAvatar(AvatarType::Muddy), nullptr);
    // The guest fought as Sental, yet no Sental sheet ends up in the profile.
    EXPECT_EQ(profile->getAvatar(AvatarType::Sental), nullptr);
    ASSERT_TRUE(did(player.tapFrame("icono_go.png")));
    pass(2);
    EXPECT_EQ(sights::node<DuelScene>(), nullptr);
    // Even a win on the last castle floor does not make Ziroru available here.
    EXPECT_FALSE(profile->isZiroruAvailable());
    EXPECT_THAT(heard(), IsEmpty());
}

// Neither fighter has the shield spell in the sheet that this device holds.
TEST_F(OnlineDuelTest, AShieldGoesUpAtTheLevelThatTheServerNames) {
    fight(Mode::Guest);
    const CCLifeControl& glass = *duel->getFighters().getGlass(kRightPlayer);
    say(EngineCommand{kRightPlayer, Effect::ShieldChanged, 1, 3});
    EXPECT_TRUE(glass.isShielded());
    EXPECT_EQ(glass.getShieldLevel(), 3);
    // Taking the shield down names no level, and the glass keeps the 3 it had.
    say(EngineCommand{kRightPlayer, Effect::ShieldChanged, -1, AvatarListenerNew::kNoShieldLevel});
    EXPECT_FALSE(glass.isShielded());
    EXPECT_EQ(glass.getShieldLevel(), 3);
}

TEST_F(OnlineDuelTest, TheLoserIsOfferedNoRetry) {
    fight(Mode::Host);
    fell(kLeftPlayer);
    pass(10);
    EXPECT_TRUE(shows("RETURN"));
    // Offline the same defeat does offer another try; see the fight against the computer further
    // down.
    EXPECT_FALSE(shows("TRY AGAIN"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(OnlineDuelTest, ALeavingOpponentEndsInOneDialogHoweverItIsTold) {
    // The server may send the command, the news of her presence, or both. In the last case Bea is
    // still connected and has only left the duel, which must end in the same way.
    const std::vector<Report> farewells[] = {
        {EngineCommand{1, Effect::PlayerLeft, 1}},
        {PresenceNews{contactOf("Bea"), Presence::Disconnected}},
        {EngineCommand{1, Effect::PlayerLeft, 1}, PresenceNews{contactOf("Bea"), Presence::Connected}},
    };
    for (const auto& farewell : farewells) {
        fight(Mode::Host);
        // Asks for a pause first, so the farewell meets a player who has already pressed back.
        player.back();
        for (const Report& report : farewell) say(report);
        expectOnlyWayOut("Bea has gone, the game will be closed.");
    }
}

TEST_F(OnlineDuelTest, ALostConnectionEndsInItsDialogEvenIfItWasLostInTheRoom) {
    fight(Mode::Guest);
    hangUp();
    expectOnlyWayOut("Connection has been lost, the game will be closed now.");
    // The connection is already down when this scene opens, so the screen has to find that out for
    // itself and not wait to be told.
    arrive(Mode::Guest);
    expectOnlyWayOut("Connection has been lost, the game will be closed now.");
}

// The results card pays a few seconds after the fall, and a line that drops meanwhile must not take the win away.
TEST_F(OnlineDuelTest, AFightThatIsDecidedPaysOnceWhateverTheConnectionDoes) {
    const auto profile = CCSharedProfile::getSessionProfile();
    // Sums the experience of all sheets in the profile, skipping types it does not have, so a
    // payment shows up whichever sheet received it.
    const auto experience = [&profile] {
        int total = 0;
        for (int type = 1; type <= static_cast<int>(AvatarType::Ziroru); ++type) {
            if (const auto sheet = profile->getAvatar(static_cast<AvatarType>(type))) total += sheet->getExperience();
        }
        return total;
    };
    // The blow that fells the rival is the winner's one hit.
    const Earnings win = Earnings::of(DuelOutcome{.life = kLife, .hits = 1});
    // With a win worth nothing, the comparisons at the end could not tell paid from unpaid.
    ASSERT_GT(win.experience, 0);

    struct Case {
        Mode mode;
        bool wins;
        bool drops;
    };
    for (const auto [mode, wins, drops] : {Case{Mode::Guest, true, false}, Case{Mode::Guest, true, true},
                                           Case{Mode::Host, true, true}, Case{Mode::Host, false, true}}) {
        SCOPED_TRACE(fmt::format("host {} wins {} drops {}", mode == Mode::Host, wins, drops));
        // A case that dropped the line leaves the device offline, so the next one has to log in
        // again.
        if (!MultiplayerNetwork::isConnected()) {
            ASSERT_NO_FATAL_FAILURE(logIn());
        }
        // Earlier cases have already paid into this profile, so each one measures only its own
        // gain.
        const int score = profile->getScore();
        const int gained = experience();
        fight(mode);
        const int local = mode == Mode::Host ? kLeftPlayer : kRightPlayer;
        fell(wins ? rivalOf(local) : local);
        if (drops) hangUp();

        // The player takes whichever way out comes first.
        for (int second = 0; wins && second < 60 && !showsFrame("icono_go.png") && !shows("CONNECTION"); ++second) {
            pass(1);
        }
        if (wins && showsFrame("icono_go.png")) {
            pass(2);
            ASSERT_TRUE(did(player.tapFrame("icono_go.png")));
        }
        if (drops) {
            // The lost line still ends in its dialog, whether or not the card was there to be
            // tapped first.
            expectOnlyWayOut("Connection has been lost, the game will be closed now.");
        } else {
            pass(0.1f);
            EXPECT_EQ(sights::node<DuelScene>(), nullptr);
        }
        // A second payment, by the card and again by the dialog, would show here as twice the sum.
        EXPECT_EQ(experience() - gained, wins ? win.experience : 0);
        EXPECT_EQ(profile->getScore() - score, wins ? win.score : 0) << "paid exactly once";
    }
}

TEST_F(OnlineDuelTest, HostileFramesChangeNothing) {
    fight(Mode::Host);
    const std::string before = state();
    // Raw text is needed because the typed reports could not hold a fraction, a number in quotes
    // or a missing field. Other frames are well formed but carry values that do not fit this
    // fight, such as a new box with id 0, which already lies in the pit.
    const std::pair<int, const char*> frames[] = {
        {11, R"({"sp":2,"eff":6,"ele":-10})"},
        {11, R"({"eff":6,"ele":-10})"},
        {11, R"({"sp":0,"eff":6,"ele":-2147483648})"},
        {11, R"({"sp":0,"eff":6,"ele":-1.5})"},
        {11, R"({"sp":"0","eff":6,"ele":-10})"},
        {11, R"({"sp":0,"eff":5,"ele":12})"},
        {11, R"({"sp":0,"eff":25,"ele":4,"ext":4})"},
        {11, R"({"sp":0,"eff":25,"ele":-1,"ext":0})"},
        {11, R"({"sp":0,"eff":15,"ele":2147483647,"ext":0})"},
        {11, R"({"sp":0,"eff":20,"ele":11})"},
        {11, R"({"sp":0,"eff":20,"ele":2})"},
        {11, R"({"sp":-1,"eff":21,"ele":3})"},
        {11, R"({"eff":12,"ele":2})"},
        {11, R"({"sp":0,"eff":0,"ele":99})"},
        {11, R"({"sp":0,"eff":2,"ele":99})"},
        {11, R"({"sp":0,"eff":23,"ele":0,"ext":99})"},
        {11, R"({"eff":26,"ele":-1})"},
        {11, R"({"eff":24})"},
        {11, R"({"sp":0,"eff":8,"ele":0})"},
        {11, R"({"sp":0,"eff":27,"ele":0})"},
        {13, R"({"boxId":0,"x":160,"y":500,"contentId":4})"},
        {13, R"({"boxId":-1,"x":160,"y":500,"contentId":4})"},
        {13, R"({"boxId":5,"x":160,"y":2147483647,"contentId":4})"},
        {13, R"({"boxId":5,"x":160,"y":500,"contentId":12})"},
        {13, R"({"boxId":5,"x":160,"y":500})"},
        {14, R"({"commands":[{"sp":0,"eff":6,"ele":-1.5},{"sp":0,"eff":5,"ele":99}]})"},
        {14, R"({"commands":[{"sp":0,"eff":0,"ele":99},7]})"},
        {14, R"({"commands":{"eff":13}})"},
        {15, R"({"life":0,"hits":9,"combos":9})"},
        {4, R"({"engineCommand":{"sp":0,"eff":6,"ele":-10,"ext":1}})"},
        {4, R"({"remoteAction":{"player":1,"action":0,"ele":0,"ext":-1}})"},
    };
    for (const auto& [op, payload] : frames) {
        // The doubled braces are how fmt writes a single one; the payload goes in as it stands.
        sayText(fmt::format(R"({{"op":{},"payload":{}}})", op, payload));
        pass(0.5f);
        // Stops at the first frame that changes something, since every later comparison would fail
        // with it.
        ASSERT_EQ(state(), before) << payload;
    }
    // Gives a delayed effect time to show itself; the device must not have answered any of the
    // frames.
    pass(8);
    EXPECT_THAT(heard(), IsEmpty());

    // A command that is wrong spoils none of the others.
    sayText(R"({"op":14,"payload":{"commands":[{"sp":0,"eff":5,"ele":99},{"sp":0,"eff":6,"ele":-10}]}})");
    // The first command of the batch is dropped and the second still applies, which leaves 80 - 10
    // = 70.
    EXPECT_EQ(lifeOf(kLeftPlayer), kLife - 10);
}

// Each of these is well formed, and only its moment is absurd.
TEST_F(OnlineDuelTest, OutlastsEveryEffectInAnyOrder) {
    std::vector<EngineCommand> commands;
    // ExplodeBox has to stay the highest effect, or those numbered after it would not be tried.
    for (int effect = 0; effect <= static_cast<int>(Effect::ExplodeBox); ++effect) {
        // These two would end the duel in the middle of the rounds; FightOver has its turn in
        // fell() at the end.
        if (Effect{effect} == Effect::FightOver || Effect{effect} == Effect::PlayerLeft) continue;
        for (const int number : {0, 1}) commands.push_back({number, Effect{effect}, 1, number});
    }
    arrive(Mode::Host, kVolcano);
    for (int round = 0; round < 3; ++round) {
        shuffle(commands);
        for (const EngineCommand& command : commands) {
            // Keeps asking for boxes 0 and 1, so that effects that name a box often find one. Many
            // of these requests repeat an id that is already in the pit.
            duel->createBoxAtPosition(command.extra, false, 160, 200, 3);
            // Calls the duel directly instead of going through a message, so nothing is filtered
            // out on the way.
            duel->engineCommand(command.player, command.effect, command.element, command.extra);
            pass(0.1f);
        }
    }
    for (int id = 0; id < 1000; ++id) duel->createBoxAtPosition(id, false, 160, 200, 3);
    // A thousand requests with different ids must leave no more than a hundred boxes.
    EXPECT_LE(duel->getPit().getBoxCount(), 100);
    fell(kRightPlayer);
    pass(10);
    EXPECT_EQ(duel->getPit().getBoxCount(), 0);
}

/// The same screen, without a server.
class OnlineScreenAloneTest : public GameFixture {
protected:
    // Takes a function instead of a finished setup, because a setup may ask for the session's
    // active avatar, and that profile is only put in place here. The returned duel belongs to its
    // scene and must not be used after the next call.
    GameVersusMultiplayer& enter(const std::function<DuelSetup()>& setup) {
        emptyStage();
        CCSharedProfile::setSessionProfile(CCProfile::create("Ada"));
        director().pushScene(GameVersusMultiplayer::scene(setup()));
        // One step lets the pushed scene take the stage before its node is looked up.
        player.step();
        return *sights::node<GameVersusMultiplayer>();
    }
};

TEST_F(OnlineScreenAloneTest, PlaysTheTutorialAndAFightAgainstTheComputer) {
    enter([] { return DuelSetup{.tutorialStep = 0}; });
    // The script presses back early in the lesson, and the tutorial must still be playable to its
    // end.
    ASSERT_TRUE(run("back\nuntil \"Ada\"\nplay"));
    EXPECT_TRUE(CCSharedProfile::getSessionProfile()->isTutorial());

    enter([] {
        const auto enemy = Ficha::create(AvatarType::Muddy, false);
        enemy->generate(1);
        const auto hero = CCSharedProfile::getSessionProfile()->getActiveAvatar();
        return DuelSetup{.player = hero, .enemy = enemy, .mode = DuelSetup::Mode::Versus};
    });
    EXPECT_TRUE(run("play lose\nuntil \"TRY AGAIN\""));
}

TEST_F(OnlineScreenAloneTest, OnlyALessonThatBeginsWithTheGreetingCanBeSkipped) {
    for (const int step : {0, 1, 2, 3, 4}) {
        enter([step] { return DuelSetup{.tutorialStep = step}; });
        player.wait(0.2f);
        EXPECT_EQ(showsFrame("skip.png"), step == 0) << "step " << step;
    }
}

TEST_F(OnlineScreenAloneTest, TheSparringLessonLeadsFromPettingToTheFarewell) {
    GameVersusMultiplayer& duel = enter([] { return DuelSetup{.tutorialStep = 4}; });
    auto* partner = duel.addChild(
        VersusAvatar::create(1, Ficha::create(AvatarType::Muddy, false), Fighter::AvatarPosition::Right, nullptr));
    // The tip window needs a listener before the lesson exists, and the lesson needs the tip
    // window. This go-between breaks the circle: it is handed over with no lesson and gets one
    // below, so no cue may arrive in between.
    struct Cues final : Watchable, CCSequenceListener {
        void sequenceEnded(int cue, int step) override { lesson->sequenceEnded(cue, step); }
        SparringLesson* lesson = nullptr;
    } cues;
    auto* tip = duel.addChild(CCTipWindow::create({"Meet Vaze", "Pet him"}, SparringLesson::kIntroduction, &cues));
    tip->setPosition({160, 340});
    cues.lesson = &duel.beginSparringLesson(partner, tip);
    const auto readOn = [this] {
        // Eight taps, a second apart, at the spot where the tip window was placed are more than
        // its pages need.
        for (int tap = 0; tap < 8; ++tap) run("wait 1\ntap 160 340");
    };

    readOn();
    // However often the player taps, the text stops here until the petting is reported.
    EXPECT_TRUE(shows("Pet him"));
    // The cues are sent by hand in the order of the lesson, in place of the petting, the partner's
    // exit and the potion that would cause them.
    cues.sequenceEnded(SparringLesson::kPetted, 0);
    readOn();
    // After the petting the lesson itself fills the pit, and the count must reach six boxes.
    ASSERT_TRUE(did(player.until([&] { return duel.getPit().getBoxCount() == 6; })));

    cues.sequenceEnded(SparringLesson::kPartnerGone, 0);
    readOn();
    EXPECT_TRUE(shows("After each battle"));
    cues.sequenceEnded(SparringLesson::kPotionTaken, 0);
    EXPECT_TRUE(did(player.untilText("Congratulations")));
}

} // namespace
