/*
 * Plays duels through their real scenes and checks the screen, the fighters' life, the pit and the
 * profile. The fixture sets up a session profile; begin() pushes a duel and waits until the fight
 * runs. From there a test taps pictures and texts as a player would, or calls the duel directly to
 * strike, freeze or add a box, and lets time pass before it looks. A few tests need no scene and
 * check the choice of background, the record of a win or the spell book alone. The last ones play
 * one side of a match between two devices, with a stub for the other.
 */
#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/LevelEndScene.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/StaticOptions.h"
#include "Classes/core/Text.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/HitParticles.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "Classes/versus/MagicBolt.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/text/BitmapLabel.h"
#include "tests/support/GameFixture.h"

#include <set>

using namespace engine;

namespace {

using AvatarType = Ficha::AvatarType;
using Items = ItemData::Items;
using SpellType = MagicAttack::SpellType;

/// A duel pushed over an empty screen, for a player who knows the rules.
class DuelTest : public GameFixture {
protected:
    explicit DuelTest(LaunchOptions options = {}) : GameFixture(std::move(options)) {}

    void SetUp() override {
        GameFixture::SetUp();
        emptyStage();
        profile = CCProfile::create("Ada");
        profile->setVersusTipOption(CCProfile::Status::Done);
        // Must come before a duel is made, so that whatever asks for the session's profile gets
        // this one.
        CCSharedProfile::setSessionProfile(profile);
    }

    // Comes back half a second into the fight, so a test can strike at once. A failed assertion in
    // here leaves only this function; a caller that has to stop as well must wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void begin(Scene* scene) {
        director().pushScene(scene);
        duel = sights::node<DuelScene>(scene);
        ASSERT_TRUE(did(player.until([this] { return duel->isFighting(); })));
        player.wait(0.5f);
    }
    // Takes the damage as a positive number and turns it into the loss that makeDamage() expects.
    // The default is enough to fell a fighter in one blow.
    void strike(int victim, int damage = 1000) { duel->makeDamage(victim, -damage, DamageKind::Hit); }
    int life(int side) const { return duel->getFighters().getGlass(side)->getActualLife(); }
    VersusAvatar& fighter(int side) const { return *duel->getFighters().get(side); }
    int countOpenBoxes() const {
        return std::ranges::count_if(duel->getPit().getBoxes(), &PhysicsBox::isOpenOrOpening);
    }
    static bool isPaused() { return sights::node<CCPauseLayer>() != nullptr; }

    std::shared_ptr<CCProfile> profile;
    // Goes empty when the scene is destroyed, which is how tests see that the duel has been left.
    Weak<DuelScene> duel;
};

TEST_F(DuelTest, NothingCanChangeTheOutcomeAfterAFall) {
    profile->addItem(Items::FullHealthPotion);
    begin(CCGameVersusGUI::monsterScene(0));
    ASSERT_TRUE(did(player.tapFrame("boton_inventario.png")));
    const std::string potion = ItemData::getItemSpriteName(Items::FullHealthPotion);
    ASSERT_TRUE(showsFrame(potion));
    player.back();
    ASSERT_TRUE(isPaused());

    // A spell that was under way lands behind the pause window.
    strike(kLeftPlayer);
    player.wait(0.2f);
    EXPECT_FALSE(isPaused());
    EXPECT_FALSE(showsFrame(potion));
    // Neither the back key nor a tap may bring the pause window up again on the way to the end
    // screen.
    for (int second = 0; second < 3; ++second) {
        player.back();
        player.tap({290, 450});
        player.wait(1);
        EXPECT_FALSE(isPaused());
    }
    EXPECT_NE(sights::node<LevelEndScene>(), nullptr);
}

// A pile of boxes draws at once only while the spells in them come from the boxes' own picture.
TEST_F(DuelTest, ASpellInABoxDrawsFromTheBoxesPictureWhicheverSheetWasAskedForLast) {
    // Well clear of the few ids that the engine has given out this early in a fight.
    constexpr int kSpellBox = 1000;
    begin(CCGameVersusGUI::monsterScene(0));
    // As a shield's sign does in the middle of a fight.
    const Handle spells = pictures().loadSheet("spells_icons.plist");
    duel->createBoxAtPosition(kSpellBox, false, 160, 300, static_cast<int>(SpellType::Fire));
    const PhysicsBox* box = duel->getPit().getBox(kSpellBox);
    ASSERT_NE(box, nullptr);

    const std::shared_ptr<Texture> boxes = pictures().findFrame("caja_0.png")->texture;
    box->getContent()->startAnimation();
    // Steps through the animation, because a single frame taken from another sheet would already
    // split the pile into several draws.
    for (int step = 0; step < 60; ++step) {
        const std::vector<Sprite*> shown = sights::nodes<Sprite>(box->getContent());
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_EQ(shown.front()->getFrame()->texture, boxes) << "step " << step;
        player.step();
    }
}

TEST_F(DuelTest, APauseStopsTheComputerEvenBeforeItsFirstMove) {
    begin(CCGameVersusGUI::monsterScene(0));
    player.back();
    // Counted after the pause has begun: the pit may not gain or lose a box during the 600 steps
    // that follow.
    const int boxes = duel->getPit().getBoxCount();
    for (int step = 0; step < 600; ++step) {
        player.step();
        ASSERT_EQ(countOpenBoxes(), 0);
    }
    EXPECT_EQ(duel->getPit().getBoxCount(), boxes);
    // The second press closes the pause window, and the computer must then open a box within two
    // seconds.
    player.back();
    EXPECT_TRUE(did(player.until([this] { return countOpenBoxes() > 0; }, 2)));
}

TEST_F(DuelTest, APotionIsSpentAtOnceAndStoredWithTheEndOfATrialLevel) {
    profile->addItem(Items::SmallHealthPotion);
    profile->getActiveAvatar()->getCombatSpells().front().setTestLevelUp(true);
    begin(CCGameVersusGUI::monsterScene(0));
    // The hero starts with 80, so this leaves 10, low enough for the tired pose. The small potion
    // adds 20, which gives the 30 expected below and ends the pose.
    strike(kLeftPlayer, 70);
    EXPECT_TRUE(fighter(kLeftPlayer).isTired());

    ASSERT_TRUE(did(player.tapFrame("boton_inventario.png")));
    ASSERT_TRUE(did(player.tapFrame(ItemData::getItemSpriteName(Items::SmallHealthPotion))));
    EXPECT_EQ(life(kLeftPlayer), 30);
    EXPECT_FALSE(fighter(kLeftPlayer).isTired());

    profile->saveProfile();
    player.back();
    ASSERT_TRUE(run("wait 0.5\ntap \"EXIT TO MAP\"\nwait 0.5"));
    EXPECT_FALSE(duel);
    // A second profile object under the same name, so the checks see what was stored and not what
    // the first one still has in memory.
    const auto stored = CCProfile::create("Ada");
    EXPECT_EQ(stored->getItemQuantity(Items::SmallHealthPotion), 0);
    EXPECT_FALSE(stored->getActiveAvatar()->getCombatSpells().front().isTestLevelUp());
}

TEST_F(DuelTest, APotionDoesNotThawAFrozenFightersPose) {
    profile->addItem(Items::FullHealthPotion);
    begin(CCGameVersusGUI::monsterScene(0));
    // Leaves the fighter tired, so the full potion has a pose to change. The ice comes first,
    // though: its picture must stay until the fighter thaws.
    strike(kLeftPlayer, 70);
    duel->makeCritic(kLeftPlayer, SpellType::Ice, 3);
    ASSERT_TRUE(did(player.until([this] { return fighter(kLeftPlayer).getStatus() == VersusAvatar::Status::Frozen; })));

    ASSERT_TRUE(did(player.tapFrame("boton_inventario.png")));
    ASSERT_TRUE(did(player.tapFrame(ItemData::getItemSpriteName(Items::FullHealthPotion))));
    player.wait(0.3f);
    EXPECT_TRUE(showsFrame("Reradu_congelado_3.png"));
    EXPECT_TRUE(did(player.untilFrame("Reradu_0.png", 4)));
}

TEST_F(DuelTest, ABoostLastsForOneTry) {
    begin(CCGameVersusGUI::monsterScene(0));
    strike(kRightPlayer, 30);
    // The boost is a percentage: 80 and a quarter more is 100. The computer is back at its full
    // 85, without the 30 it had lost, and the pit is empty.
    duel->restartWithaBoost(LevelEndSceneListener::Boost::Life, 25);
    EXPECT_EQ(life(kLeftPlayer), 100);
    EXPECT_EQ(life(kRightPlayer), 85);
    EXPECT_EQ(duel->getPit().getBoxCount(), 0);
    duel->myRestart();
    EXPECT_EQ(life(kLeftPlayer), 80);

    // The computer's own count of its life has started again too.
    strike(kRightPlayer, 84);
    // Full life is 85, so a blow of 84 leaves exactly 1. If the 30 from the first try still
    // counted, the fight would be over by now.
    EXPECT_TRUE(duel->isFighting());
    strike(kRightPlayer, 1);
    EXPECT_FALSE(duel->isFighting());
}

TEST_F(DuelTest, BoxesTakeOneFingerAtATimeAndNoneFromAFrozenFighter) {
    begin(CCGameVersusGUI::monsterScene(0));
    // Leaves out the boxes that the computer opens, since it goes on playing during this test.
    const auto ownOpenBoxes = [this] {
        return std::ranges::count_if(duel->getPit().getBoxes(),
                                     [](auto* box) { return box->isOwn() && box->isOpenOrOpening(); });
    };
    // Searches anew on each call, because boxes move and the computer opens some of them. At least
    // one box must be shut, as the search result is used without a check.
    const auto shutBox = [this] {
        const auto boxes = duel->getPit().getBoxes();
        return (*std::ranges::find_if(boxes, &PhysicsBox::isClosedOrClosing))->getPosition();
    };
    player.wait(2);

    duel->makeCritic(kLeftPlayer, SpellType::Ice, 0);
    ASSERT_TRUE(did(player.until([this] { return fighter(kLeftPlayer).getStatus() == VersusAvatar::Status::Frozen; })));
    player.tap(shutBox());
    EXPECT_EQ(ownOpenBoxes(), 0);
    // Ends the freeze, so only the other finger can be the reason why the next tap is refused.
    fighter(kLeftPlayer).reset();

    constexpr int kOtherFinger = 5;
    input().touchBegan(kOtherFinger, {160, 470});
    player.tap(shutBox());
    EXPECT_EQ(ownOpenBoxes(), 0);

    // That finger lifts while another screen covers the duel.
    director().pushScene(Scene::create());
    player.step();
    // The duel is covered and does not follow this finger to its end. It must still forget it, or
    // it would go on waiting for the finger and refuse the tap below.
    input().touchEnded(kOtherFinger, {160, 470});
    director().popScene();
    player.step();
    player.tap(shutBox());
    EXPECT_EQ(ownOpenBoxes(), 1);
}

TEST_F(DuelTest, TheLastBossComesBackOnceATryAndNoStrongerThanBefore) {
    begin(CCGameVersusGUI::castleScene(3, 0));
    const int firstLife = life(kRightPlayer);
    // The second round starts from a RESTART pressed during the second form. It must bring back
    // the first form with the same life as before.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(fighter(kRightPlayer).getAvatarName(), AvatarType::Reradu);
        EXPECT_EQ(life(kRightPlayer), firstLife);
        strike(kRightPlayer);
        ASSERT_TRUE(did(player.until([this] {
            // Presses back at each check while the boss changes, when the pause window must stay
            // away. No knockout sign may show either, since the fight is not decided yet.
            player.back();
            EXPECT_TRUE(duel->isFighting() || !isPaused());
            EXPECT_FALSE(showsFrame("ko_duelo.png"));
            return duel->isFighting();
        })));
        EXPECT_EQ(fighter(kRightPlayer).getAvatarName(), AvatarType::Ziroru);
        EXPECT_EQ(life(kRightPlayer), firstLife);
        // The last press above may have come when the fight was already running again and have
        // opened the pause window. Another press would close it, and RESTART is tapped in that
        // window.
        if (!isPaused()) player.back();
        ASSERT_TRUE(run("wait 0.3\ntap \"RESTART\"\nwait 0.3"));
    }
}

// Burns, poison and bolts under way at a fall play out, and the rules take no more damage. The fight that follows,
// a new try or the last boss's second form, starts without them.
TEST_F(DuelTest, SpellsUnderWayAtAFallHurtNobodyAndTheNextFightStartsWithoutThem) {
    // Poison is heard as a looping sound, so with the sound off countLoops() could not show that
    // it is still at work.
    StaticOptions::instance().soundOn = true;
    // Adds up what spells leave behind: bolts in flight, burning particles and looping sounds.
    const auto lingering = [] {
        return sights::nodes<MagicBolt>().size() + sights::nodes<BurnParticle>().size() + audio().countLoops();
    };
    struct Case {
        const char* name;
        Scene* (*scene)();
        int loser;
        // Gets from the fall to the next fight and answers whether that worked in time. The hero's
        // fall needs a tap on TRY AGAIN; the boss's second form comes by itself.
        std::function<bool()> nextFight;
    };
    const Case cases[] = {
        {"another try", [] { return CCGameVersusGUI::monsterScene(0); }, kLeftPlayer,
         [this] { return player.untilText("TRY AGAIN", 10) && run("tap \"TRY AGAIN\""); }},
        {"second form", [] { return CCGameVersusGUI::castleScene(3, 0); }, kRightPlayer,
         [this] { return player.until([this] { return duel->isFighting(); }, 20); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_NO_FATAL_FAILURE(begin(test.scene()));
        player.back(); // The computer waits behind the pause window, and spells go on.
        fighter(kLeftPlayer).sufferCritic(SpellType::Poison, 3, true);
        fighter(kLeftPlayer).sufferCritic(SpellType::Fire, 3, true);
        fighter(kRightPlayer).sufferCritic(SpellType::Poison, 3, false);
        // One bolt from each side, which makes the two that must still be in flight at the fall.
        for (const int side : {kLeftPlayer, kRightPlayer}) {
            fighter(side).castSpell(MagicAttack::create(SpellType::Magma, 0));
        }
        player.wait(0.5f);
        ASSERT_EQ(sights::nodes<MagicBolt>().size(), 2u);

        strike(test.loser);
        // Read straight after the blow, so any damage done later by a bolt, the fire or the poison
        // would show as a difference.
        const std::array fallen{life(kLeftPlayer), life(kRightPlayer)};
        player.step();
        // The fall itself must not sweep the bolts away; they fly on and are gone two seconds
        // later.
        EXPECT_EQ(sights::nodes<MagicBolt>().size(), 2u);
        player.wait(2);
        EXPECT_EQ((std::array{life(kLeftPlayer), life(kRightPlayer)}), fallen);
        EXPECT_FALSE(sights::node<MagicBolt>());
        EXPECT_GT(audio().countLoops(), 0) << "the poison should still be at work";

        ASSERT_TRUE(test.nextFight());
        // With the new fight paused the computer cannot strike, so any change of life in the next
        // six seconds would come from the old spells.
        player.back();
        const std::array whole{life(kLeftPlayer), life(kRightPlayer)};
        EXPECT_EQ(lingering(), 0u);
        player.wait(6);
        EXPECT_EQ((std::array{life(kLeftPlayer), life(kRightPlayer)}), whole);
        EXPECT_EQ(lingering(), 0u);
        // Leaves this duel, so the next case starts from the empty screen again.
        director().popScene();
        player.step();
    }
}

TEST_F(DuelTest, AFreeDuelOnTheLastFloorIsNoPartOfTheStory) {
    const auto ziroru = Ficha::create(AvatarType::Ziroru, true);
    ziroru->generate(*profile->getActiveAvatar(), 0, false);
    begin(CCGameVersusGUI::scene({.player = profile->getActiveAvatar(),
                                  .enemy = ziroru,
                                  .background = DuelSetup::kLastCastleFloor,
                                  .mode = DuelSetup::Mode::Versus,
                                  .level = 0}));
    // In the story a restart on this floor goes back to the first form, Reradu. Here the chosen
    // enemy must stay.
    duel->myRestart();
    EXPECT_EQ(fighter(kRightPlayer).getAvatarName(), AvatarType::Ziroru);

    strike(kRightPlayer);
    ASSERT_TRUE(did(player.untilFrame("icono_go.png", 60)));
    ASSERT_TRUE(run("wait 2\ntap frame icono_go.png"));
    ASSERT_TRUE(did(player.until([this] { return !duel; })));
    // The win may leave no mark on the story: the character stays locked and the castle's point is
    // still not passed.
    EXPECT_FALSE(profile->isZiroruAvailable());
    EXPECT_EQ(profile->castleMapPoints[3][0], PointType::CastleNotPassed);
}

TEST_F(DuelTest, ChancePicksOnlyPlacesThatThePlayerHasReached) {
    const auto backgroundsDrawn = [] {
        std::set<int> drawn;
        // Draws often enough to meet every place that can come up. With twelve equally likely
        // places, the chance that 300 draws miss one is below one in a billion.
        for (int draw = 0; draw < 300; ++draw) drawn.insert(DuelSetup{.level = 3}.settled().background);
        return drawn;
    };
    EXPECT_EQ(backgroundsDrawn(), (std::set{0, 1}));
    // Beating this slot in world 0 narrows the draw from 0 and 1 to 0 alone. Beating the one in
    // world 3 then opens 0 to 3, although worlds 1 and 2 were not touched.
    profile->worldMapPoints[0][CCProfile::kLockSlot].state = PointType::MonsterBeaten;
    EXPECT_EQ(backgroundsDrawn(), (std::set{0}));
    profile->worldMapPoints[3][CCProfile::kLockSlot].state = PointType::MonsterBeaten;
    EXPECT_EQ(backgroundsDrawn(), (std::set{0, 1, 2, 3}));
    profile->setZiroruAvailable(true);
    EXPECT_EQ(backgroundsDrawn().size(), 12u);
}

TEST_F(DuelTest, AWinOpensTheCharactersUpToTheBeatenOne) {
    // The beaten character decides how many sheets the player owns: three after Sental, nine after
    // Magdor.
    DuelVictory::record(*profile, {.background = 1}, AvatarType::Sental);
    EXPECT_EQ(profile->getFichas().size(), 3u);
    DuelVictory::record(*profile, {.background = 5}, AvatarType::Muddy);
    EXPECT_EQ(profile->getVersusOption(), CCProfile::Status::Hidden);

    DuelVictory::record(*profile, {.background = 10}, AvatarType::Magdor);
    EXPECT_EQ(profile->getFichas().size(), 9u);
    // The win on background 10 announces the versus option, which the one on background 5 had left
    // hidden. It also marks floor 1 of castle 2 as passed.
    EXPECT_EQ(profile->getVersusOption(), CCProfile::Status::Announced);
    EXPECT_EQ(profile->castleMapPoints[2][1], PointType::CastlePassed);
}

TEST_F(DuelTest, TheSelectedSpellIsCastAndNotItsSpareTwin) {
    const auto hero = profile->getActiveAvatar();
    // Gives selected copies level 2 and spare ones level 1, so the level alone tells which copy
    // the book has found.
    for (MagicAttack& spell : hero->getCombatSpells()) spell.setLevel(spell.isSelected() ? 2 : 1);
    const SpellBook book(hero);
    EXPECT_EQ(book.find(SpellType::Light).getLevel(), 2);
    // The hero has this spell only as a spare, so the book falls back on that copy. Sand gets
    // level 0, which the loop gives to no spell, so it is not among the hero's own.
    EXPECT_EQ(book.find(SpellType::Fire).getLevel(), 1);
    EXPECT_EQ(book.find(SpellType::Sand).getLevel(), 0);
}

TEST_F(DuelTest, EachSidesComboTagShowsItsRankAndGoesByItself) {
    using Effect = PlayerInterface::EngineEffect;
    begin(CCGameVersusGUI::monsterScene(0));
    // Keeps the computer from making runs of its own, which would change the tags under test.
    duel->engineCommand(kLeftPlayer, Effect::Paused, 0, -1);
    for (const auto& [side, length] : {std::pair{kLeftPlayer, 4}, {kRightPlayer, 13}}) {
        // The lengths pick the ranks: a run of 4 ends as ROOKIE and one of 13 as ULTRA. Both end
        // in the same frame, so each side needs a tag of its own.
        duel->engineCommand(side, Effect::ComboGrew, length, -1);
        duel->engineCommand(side, Effect::ComboEnded, length, -1);
    }
    player.wait(1);
    EXPECT_TRUE(shows("ROOKIE COMBO") && shows("ULTRA COMBO"));

    // A run that starts before the last one's rank has gone stays.
    duel->engineCommand(kLeftPlayer, Effect::ComboGrew, 2, -1);
    // By now both ranks have gone. The tag of the new run must not be taken away along with the
    // old rank on its side.
    player.wait(1.5f);
    EXPECT_TRUE(shows("COMBO 2"));
    EXPECT_FALSE(shows("ROOKIE COMBO") || shows("ULTRA COMBO") || shows("COMBO 13"));
}

TEST_F(DuelTest, AGuestPlaysTheRightFighterAndWaitsForTheHostsWord) {
    using Effect = PlayerInterface::EngineEffect;
    struct Host final : RemotePlayer {
        void connect(Referee&, PlayerInterface&) override {}
        void engineCommand(int, Effect, int, int) override {}
        bool isDead() const override { return false; }
        std::vector<MagicAttack> getSelectedCombatSpell() const override { return {}; }
        void sendRemoteAction(int side, UserAction action, int element, int) override {
            if (side == kRightPlayer && action == UserAction::TapBox) tapped.push_back(element);
        }
        std::vector<int> tapped;
    };
    auto peer = std::make_unique<Host>();
    // The scene takes over the peer below, so this reference is the way left to read what was
    // tapped. It holds only while the duel keeps the peer.
    const Host& host = *peer;
    const auto hostsSheet = Ficha::create(AvatarType::Roger, false);
    hostsSheet->generate(1);
    begin(CCGameVersusGUI::sceneMultiplayer(0, hostsSheet, profile->getActiveAvatar(), DuelSetup::Mode::Guest,
                                            std::move(peer)));
    // A guest makes no boxes of its own; they come when the host says so, as the next call does.
    EXPECT_EQ(duel->getPit().getBoxCount(), 0);

    duel->createBoxAtPosition(9, false, 160, 120, static_cast<int>(SpellType::Ice));
    player.tap({160, 120});
    EXPECT_EQ(host.tapped, std::vector{9});
    // The tap was sent to the host, but the box stays shut until the host answers that it opens.
    EXPECT_EQ(countOpenBoxes(), 0);

    // The third argument names the side that fell, the left one. The guest plays the right, so it
    // must read that it has won.
    duel->engineCommand(kRightPlayer, Effect::Loser, kLeftPlayer, -1);
    duel->engineCommand(kRightPlayer, Effect::FightOver, kRightPlayer, -1);
    EXPECT_TRUE(did(player.untilText("YOU WIN!!!")));
}

/// The other device, which never says a word.
struct SilentPeer final : RemotePlayer {
    void connect(Referee&, PlayerInterface&) override {}
    void engineCommand(int, PlayerInterface::EngineEffect, int, int) override {}
    bool isDead() const override { return false; }
    std::vector<MagicAttack> getSelectedCombatSpell() const override { return {}; }
    void sendRemoteAction(int, UserAction, int, int) override {}
};

struct Role {
    const char* language;
    DuelSetup::Mode mode;
    const char* name;
};

// googletest finds this by argument-dependent lookup and uses it in its messages; without it a
// failing case would be shown as raw bytes.
void PrintTo(const Role& role, std::ostream* out) {
    *out << role.language << ' ' << role.name;
}

class DuelRoleTest : public DuelTest, public testing::WithParamInterface<Role> {
protected:
    // The language is a launch option and must be known before SetUp() runs. GetParam() is static
    // and set before the fixture is built, so it can be used this early.
    DuelRoleTest() : DuelTest({.language = GetParam().language}) {}
};

TEST_P(DuelRoleTest, EachDeviceShowsItsRoleWithEveryLetterInTheFont) {
    const auto sheet = Ficha::create(AvatarType::Roger, false);
    sheet->generate(1);
    begin(CCGameVersusGUI::sceneMultiplayer(0, sheet, profile->getActiveAvatar(), GetParam().mode,
                                            std::make_unique<SilentPeer>()));
    const auto role = sights::findText(GetParam().name);
    ASSERT_TRUE(role);
    const auto* label = dynamic_cast<const BitmapLabel*>(role->node);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), GetParam().name);
    // A letter that the font lacks would be left out without a word.
    EXPECT_EQ(label->getChildren().size(), utf8::length(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DuelRoleTest,
    testing::Values(Role{"en", DuelSetup::Mode::Host, "HOST"}, Role{"en", DuelSetup::Mode::Guest, "GUEST"},
                    Role{"es", DuelSetup::Mode::Host, "ANFITRIÓN"}, Role{"es", DuelSetup::Mode::Guest, "INVITADO"}),
    [](const auto& role) {
        // googletest allows only letters, digits and underscores here and wants each name once:
        // enHost, enGuest, esHost and esGuest.
        return role.param.language + std::string(role.param.mode == DuelSetup::Mode::Host ? "Host" : "Guest");
    });

} // namespace
