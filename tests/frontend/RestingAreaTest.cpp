/*
 * Exercises the resting area, where a hero gains levels, learns and equips spells and spends gold,
 * by tapping pictures and texts and then comparing the screen with the stored profile. The fixture
 * builds one hero with known numbers, and a test adjusts him before enter saves the profile and
 * pushes the scene. Leaving goes through the back key and returns a copy read anew from storage,
 * so changes that were never saved show up as failures. Waits matter throughout, since levels,
 * tips and rewards arrive after a delay and must survive whatever the player does meanwhile.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/frontend/CoinMarket.h"
#include "Classes/frontend/FramedIcon.h"
#include "Classes/frontend/RestScene.h"
#include "Classes/frontend/SpellsTab.h"
#include "Classes/map/CastleMap.h"
#include "Classes/map/MapScene.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/CCTipWindow.h"
#include "engine/input/Input.h"
#include "tests/support/SandboxFixture.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using namespace testing;

namespace {

using Tab = ProfileTabEditor::Tab;
using Attribute = CCProfile::Attribute;
using Items = ItemData::Items;
using enum MagicAttack::SpellType;

constexpr const char* kName = "Camper";
// An earned level arrives between 1.8 and 2.3 seconds after entering, so this wait is just beyond
// it.
constexpr float kPastLevelUp = 2.5f;

// Collects the values in the order of growth::kAttributes, which is attack, defense, critic and
// life, so that a whole hero can be compared in one line.
growth::Gains attributesOf(const Ficha& sheet) {
    growth::Gains values{};
    for (const Attribute attribute : growth::kAttributes) {
        values[growth::indexOf(attribute)] = growth::valueOf(sheet, attribute);
    }
    return values;
}

/// A level 1 hero with attributes 5, 4, 3 and 80, who knows Ice, Fire, Light and Poison and fights with Ice and Light.
class RestingAreaTest : public SandboxFixture {
protected:
    // Fixes what would otherwise vary: Done keeps the welcome away, and the next level is set to
    // add 1, 2, 1 and 10. The spells keep the order of the loop, so index 1 is Fire and index 3 is
    // Poison in the tests below. Levels are stored from 0 and shown from 1.
    void SetUp() override {
        SandboxFixture::SetUp();
        emptyStage();
        profile = CCProfile::create(kName);
        profile->setRestScreenOption(CCProfile::Status::Done);
        profile->setNextLevelUpdate({1, 2, 1, 10});
        profile->setItems({ItemData::create(Items::Bomb)});
        CCSharedProfile::setSessionProfile(profile);

        hero = profile->getActiveAvatar();
        hero->setAttack(5);
        hero->setDefense(4);
        hero->setCritic(3);
        hero->setLifePoints(80);
        hero->setPendingMagicPoints(0);
        hero->setCombatSpells({});
        for (const auto type : {Ice, Fire, Light, Poison}) {
            hero->getCombatSpells()
                .emplace_back(MagicAttack::create(type, 0))
                .setSelected(type == Ice || type == Light);
        }
    }

    // Saves before entering, so storage starts out equal to the profile in memory. The scene is
    // pushed, with its last argument saying so, and gets one step before its editor is asked for a
    // tab.
    void enter(int gold, Tab tab = Tab::Character) {
        profile->setCoins(gold);
        profile->saveProfile();
        director().pushScene(RestScene::scene(0, false, true));
        player.step();
        editor().setTab(tab);
    }
    /// Goes back until the resting area has gone, and answers what it left in the store.
    std::shared_ptr<CCProfile> leave() {
        // A press may close only an open panel or tip, so one may not be enough; the limit of
        // three keeps a screen that refuses to close from looping forever.
        for (int presses = 0; presses < 3 && sights::node<RestScene>(); ++presses) player.back();
        EXPECT_FALSE(sights::node<RestScene>());
        return stored();
    }
    // With 1500 points the hero is past the 1000 that level 2 needs, but the level itself is still
    // to be handed out.
    void earnLevel() {
        hero->setExperience(1500);
        hero->setPendingLevelUp(true);
    }

    /// Taps each in turn: a picture, or else a text.
    AssertionResult tap(std::initializer_list<std::string_view> targets) {
        for (const std::string_view target : targets) {
            if (!(target.ends_with(".png") ? player.tapFrame(target) : player.tapText(target))) return did(false);
        }
        return AssertionSuccess();
    }
    // The text DISMISS is the sign that the video is up; answering earlier would find nothing to
    // tap.
    AssertionResult answerVideo(std::string_view answer, std::string_view expected) {
        return did(player.untilText("DISMISS", 2) && player.tapText(answer) && player.untilText(expected, 2));
    }

    static ProfileTabEditor& editor() { return *sights::node<ProfileTabEditor>(); }
    static std::shared_ptr<CCProfile> stored() { return CCProfile::create(kName); }
    // Judged by whether the coin control is running an action, which is how a refusal for lack of
    // gold shows.
    static bool goldIsShaking() { return sights::node<CCCoinControl>()->hasActions(); }
    static std::size_t tipCount() { return sights::nodes<CCTipWindow>().size(); }

    // Lists the chosen spells in the order of the hero's own list and not in the order of the
    // slots.
    static std::vector<MagicAttack::SpellType> equipped(const Ficha& sheet) {
        std::vector<MagicAttack::SpellType> types;
        for (const MagicAttack& spell : sheet.getCombatSpells()) {
            if (spell.isSelected()) types.push_back(spell.getType());
        }
        return types;
    }

    // This is the session's own object, and hero is its active avatar, so the tests see changes at
    // once; what reached storage has to be read through stored or leave.
    std::shared_ptr<CCProfile> profile;
    std::shared_ptr<Ficha> hero;
};

// Levels

TEST(GrowthTest, ALevelFavoursExactlyOneAttribute) {
    std::set<growth::Gains> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(growth::drawGains());
    EXPECT_EQ(drawn, (std::set<growth::Gains>{{2, 1, 1, 10}, {1, 2, 1, 10}, {1, 1, 2, 10}, {1, 1, 1, 15}}));
}

// At 1.8 seconds the old level still shows and at 2.3 the new one. The fixed gains turn 5, 4, 3
// and 80 into 6, 6, 4 and 90, and the level brings 8 power points without using up experience. The
// cleared flag is what keeps it from arriving again on the next visit.
TEST_F(RestingAreaTest, AnEarnedLevelArrivesAfterTwoSecondsAndOnlyOnce) {
    earnLevel();
    enter(0);
    player.wait(1.8f);
    EXPECT_TRUE(shows("LEVEL 1"));
    player.wait(0.5f);
    EXPECT_TRUE(shows("LEVEL 2") && shows("90"));
    EXPECT_TRUE(did(player.untilFrame("Reradu_level_up_8.png", 3) && player.untilFrame("Reradu_duerme_3.png", 5)));

    const auto sheet = leave()->getActiveAvatar();
    EXPECT_THAT(attributesOf(*sheet), ElementsAre(6, 6, 4, 90));
    EXPECT_EQ(sheet->getPendingMagicPoints(), 8);
    EXPECT_EQ(sheet->getExperience(), 1500);
    EXPECT_FALSE(sheet->getPendingLevelUp());
}

TEST_F(RestingAreaTest, ALevelIsBoughtOnlyWithEnoughGoldAndUpToTheLimit) {
    struct Case {
        int experience, gold, experienceAfter, goldAfter;
    };
    // One point of experience costs two gold, up to the next level's threshold. From 0 that is
    // 1000 points for 2000 gold, and 1999 is one too few. From 209900 only 100 points are missing,
    // so 200 of the 500 gold go. At 230900 the limit is reached and nothing can be bought.
    for (const Case test : {Case{0, 2000, 1000, 0}, Case{0, 1999, 0, 1999}, Case{209900, 500, 210000, 300},
                            Case{230900, 500, 230900, 500}}) {
        SCOPED_TRACE(test.experience);
        hero->setExperience(test.experience);
        enter(test.gold);
        ASSERT_TRUE(tap({"LEVEL UP", "BUY NEXT UP"}));
        // Unchanged gold means the purchase was refused, and then the panel stays open.
        EXPECT_EQ(editor().hasPanel(), test.gold == test.goldAfter);
        // Only missing gold shakes the counter; reaching the limit does not.
        EXPECT_EQ(goldIsShaking(), test.gold == 1999);

        const auto saved = leave();
        EXPECT_EQ(saved->getActiveAvatar()->getExperience(), test.experienceAfter);
        EXPECT_EQ(saved->getCoins(), test.goldAfter);
    }
}

// The purchase falls within the two seconds before the earned level arrives. It lifts 1500 points
// to 3000 for exactly the 3000 gold held, so two levels are due: 16 power points and at least 10
// life for each, from 80 to 100 or more.
TEST_F(RestingAreaTest, BuyingALevelDoesNotSwallowAnEarnedOne) {
    earnLevel();
    enter(3000);
    ASSERT_TRUE(tap({"LEVEL UP", "BUY NEXT UP"}));
    player.wait(kPastLevelUp);
    EXPECT_TRUE(shows("LEVEL 3") && shows("3000 / 6000") && shows(std::to_string(hero->getLifePoints())));

    const auto sheet = leave()->getActiveAvatar();
    EXPECT_EQ(sheet->getPendingMagicPoints(), 16);
    EXPECT_GE(sheet->getLifePoints(), 100);
}

// The panel is opened before the level arrives, so both its own figure and the one on the tab have
// to be refreshed while it is showing.
TEST_F(RestingAreaTest, AnOpenLearnPanelGainsThePointsOfALevelThatArrives) {
    earnLevel();
    enter(0, Tab::Spells);
    ASSERT_TRUE(tap({"Icono_fuego.png", "NEXT SPELL LEVEL"}));
    player.wait(kPastLevelUp);
    EXPECT_TRUE(shows("AVAILABLE: 8") && shows("POWER POINTS: 8"));
}

// Spells

TEST_F(RestingAreaTest, ASpellIsRaisedForExactlyItsCost) {
    hero->setPendingMagicPoints(MagicAttack::getLevelUpCost(Fire, 1));
    hero->getCombatSpells()[1].setTestLevelUp(true);
    enter(0, Tab::Spells);
    EXPECT_TRUE(showsFrame("Lup_icon.png"));
    ASSERT_TRUE(tap({"Icono_fuego.png", "NEXT SPELL LEVEL", "LEARN SPELL"}));
    EXPECT_TRUE(shows("Fire Lvl 2") && shows("POWER POINTS: 0"));
    EXPECT_TRUE(shows(std::to_string(static_cast<int>(MagicAttack::getCriticPercentage(Fire, 1) + 4.5f)) + " %"));
    EXPECT_FALSE(showsFrame("Lup_icon.png"));

    // A second attempt without points must change nothing; the available amount turns red and the
    // stored level stays at 1, which the screen shows as level 2.
    ASSERT_TRUE(tap({"NEXT SPELL LEVEL", "LEARN SPELL"}));
    EXPECT_EQ(sights::findText("AVAILABLE: 0")->node->getColor(), kRed);

    const auto sheet = leave()->getActiveAvatar();
    EXPECT_EQ(sheet->getCombatSpells()[1].getLevel(), 1);
    EXPECT_FALSE(sheet->getCombatSpells()[1].isTestLevelUp());
    EXPECT_EQ(sheet->getPendingMagicPoints(), 0);
}

TEST_F(RestingAreaTest, ASpellAtTheHighestLevelOffersNoNextOne) {
    hero->getCombatSpells()[1].setLevel(MagicAttack::kMaxLevel);
    enter(0, Tab::Spells);
    ASSERT_TRUE(tap({"Icono_fuego.png"}));
    EXPECT_TRUE(shows("MAX LEVEL REACHED"));
    EXPECT_FALSE(shows("NEXT SPELL LEVEL"));
}

// Starting from Ice and Light, Fire takes the first slot and Poison the second. Choosing Fire
// again moves nothing but passes the turn on to the slot Fire is not in, so Ice then replaces
// Poison.
TEST_F(RestingAreaTest, EquippingFillsTheTwoSlotsInTurn) {
    enter(0, Tab::Spells);
    const auto equip = [&](MagicAttack::SpellType type) {
        EXPECT_TRUE(tap({MagicAttack::getSpellIconSpriteName(type), "SELECT"}));
        return equipped(*hero);
    };
    EXPECT_THAT(equip(Fire), ElementsAre(Fire, Light));
    EXPECT_THAT(equip(Poison), ElementsAre(Fire, Poison));
    EXPECT_THAT(equip(Fire), ElementsAre(Fire, Poison)) << "equipped already, so the other slot is next";
    EXPECT_THAT(equip(Ice), ElementsAre(Ice, Fire));
    EXPECT_THAT(sights::nodes<SpellIcon>(), Each(Property(&Node::hasActions, false))) << "a slot still pulses";
    EXPECT_THAT(equipped(*leave()->getActiveAvatar()), ElementsAre(Ice, Fire));
}

// A new profile's hero knows Light once, so that the pair he is given and the points he spends are what comes back.
TEST_F(RestingAreaTest, ANewHeroShowsEachSpellOnceAndKeepsWhatIsDoneWithIt) {
    hero = CCProfile::create()->getActiveAvatar();
    profile->addAvatar(hero);
    hero->setPendingMagicPoints(MagicAttack::getLevelUpCost(Light, 1));
    enter(0, Tab::Spells);
    const std::string light = MagicAttack::getSpellIconSpriteName(Light);
    // The grid shows three different spells, and the slots add one icon for each equipped one.
    EXPECT_EQ(sights::nodes<SpellIcon>().size(), 3u + Ficha::kSelectedSpellCount);
    EXPECT_EQ(std::ranges::count(sights::all(), light, &Sight::name), 2) << "once in the grid and once in its slot";

    ASSERT_TRUE(tap({"Icono_fuego.png", "SELECT"}));
    ASSERT_TRUE(tap({light, "NEXT SPELL LEVEL", "LEARN SPELL", "CLOSE"}));
    EXPECT_THAT(equipped(*hero), ElementsAre(Fire, Light));

    const auto sheet = leave()->getActiveAvatar();
    EXPECT_THAT(equipped(*sheet), ElementsAre(Fire, Light));
    // Exactly one spell may have risen; a second entry for Light, or a raise made on a copy, would
    // break this count or the points below.
    EXPECT_THAT(sheet->getCombatSpells(), Contains(Property(&MagicAttack::getLevel, 1)).Times(1));
    EXPECT_EQ(sheet->getPendingMagicPoints(), 0);
}

// Power points

TEST_F(RestingAreaTest, PowerPointsAreChosenWithinTheGoldHeld) {
    constexpr const char* kPlus = "icono_mas_little.png";
    enter(2500, Tab::Spells);
    ASSERT_TRUE(tap({kPlus, "icono_menos_little.png", "BUY"}));
    EXPECT_TRUE(shows("PRICE: 0"));
    ASSERT_TRUE(tap({kPlus, kPlus, kPlus}));
    EXPECT_TRUE(shows("PRICE: 2000") && goldIsShaking());
    ASSERT_TRUE(tap({"BUY"}));
    EXPECT_TRUE(shows("POWER POINTS: 2"));

    const auto saved = leave();
    EXPECT_EQ(saved->getActiveAvatar()->getPendingMagicPoints(), 2);
    EXPECT_EQ(saved->getCoins(), 500);
}

// Opened from the learn panel, the purchase starts at the number of points the next level lacks,
// and closing it leads back there. Opening it again and adding one makes missing + 1. The hero is
// read straight after BUY, because the full amount must be his before the figure on screen has
// finished counting.
TEST_F(RestingAreaTest, TheMissingPointsAreAllGrantedWhileTheAmountStillCounts) {
    hero->getCombatSpells()[1].setLevel(2);
    const int missing = MagicAttack::getLevelUpCost(Fire, 3);
    enter(100000, Tab::Spells);
    ASSERT_TRUE(tap({"Icono_fuego.png", "NEXT SPELL LEVEL", "icono_mas_little.png", "CLOSE"}));
    EXPECT_TRUE(shows("LEARN SPELL"));

    ASSERT_TRUE(tap({"icono_mas_little.png", "icono_mas_little.png"}));
    ASSERT_TRUE(tap({"BUY"}));
    EXPECT_FALSE(editor().hasPanel());
    EXPECT_TRUE(showsFrame("Lup_icon.png"));
    EXPECT_EQ(hero->getPendingMagicPoints(), missing + 1);
    EXPECT_EQ(profile->getCoins(), 100000 - (missing + 1) * 1000);
}

// Items

TEST_F(RestingAreaTest, AnItemIsSavedAtOnceAndLeavesAnEarnedLevelWaiting) {
    earnLevel();
    enter(200, Tab::Inventory);
    ASSERT_TRUE(tap({"icono_granada.png", "BUY"}));
    EXPECT_EQ(stored()->getItemQuantity(Items::Bomb), 2);
    EXPECT_EQ(stored()->getCoins(), 50);
    EXPECT_FALSE(shows("x1"));

    ASSERT_TRUE(tap({"BUY"}));
    EXPECT_TRUE(goldIsShaking());
    player.wait(kPastLevelUp);
    EXPECT_EQ(profile->getItemQuantity(Items::Bomb), 2);
    EXPECT_EQ(hero->getPendingMagicPoints(), 8);
}

// The profile is changed while the shop covers the area, so on return the inventory and the gold
// have to be read again and not shown as they were.
TEST_F(RestingAreaTest, BackFromTheShopTheInventoryShowsWhatWasBought) {
    ASSERT_TRUE(did(player.open("rest")));
    ASSERT_TRUE(tap({"Tab_inventario.png", "GO TO SHOP"}));
    ASSERT_TRUE(did(player.until([] { return !sights::node<RestScene>(); }, 2)));
    profile->addItem(Items::XRay);
    profile->setCoins(777);
    director().popScene();
    player.step();
    EXPECT_TRUE(showsFrame("icono_rayos_x.png") && shows("777"));
}

// Videos

TEST_F(RestingAreaTest, AWholeVideoRaisesTheOfferedAttributeOnce) {
    profile->setAdAttributeUpgradeAllowed(true);
    profile->setNextAdAttributeUpgrade(Attribute::Life);
    enter(0);
    player.wait(3);
    ASSERT_TRUE(tap({"ad_icon.png", "YES"}));
    ASSERT_TRUE(answerVideo("DISMISS", "You have to see the whole ad to get LIFE +10."));
    ASSERT_TRUE(tap({"WATCH VIDEO"}));
    ASSERT_TRUE(did(player.untilText("DISMISS", 2) && player.tapText("WATCH")));
    player.wait(0.2f);
    player.back();
    ASSERT_TRUE(did(player.untilText("You got LIFE +10.", 2))) << "the back key came before the reward";
    EXPECT_EQ(hero->getLifePoints(), 80);
    player.back();
    player.wait(1);
    EXPECT_TRUE(shows("90"));
    EXPECT_FALSE(showsFrame("ad_rest_background.png"));

    const auto saved = leave();
    EXPECT_THAT(attributesOf(*saved->getActiveAvatar()), ElementsAre(5, 4, 3, 90));
    EXPECT_FALSE(saved->isAdAttributeUpgradeAllowed());
}

// The video ends after the player has stayed, changed tab or opened the panel of Poison, and the
// trial must still go to Fire alone.
TEST_F(RestingAreaTest, ATrialGoesToTheSpellItWasOfferedForWhateverIsOnScreen) {
    const std::function<void()> kDistractions[] = {
        [] {},
        [] { editor().setTab(Tab::Inventory); },
        [] { sights::node<SpellsTab>()->openSpellPanel(3); },
    };
    for (const auto& distraction : kDistractions) {
        // The trial from the round before has to be cleared, since no new one is offered while one
        // is held.
        hero->getCombatSpells()[1].setTestLevelUp(false);
        enter(0, Tab::Spells);
        ASSERT_TRUE(tap({"Icono_fuego.png", "NEXT SPELL LEVEL", "TEST LEVEL 2", "YES"}));
        editor().closePanel();
        distraction();
        ASSERT_TRUE(answerVideo("WATCH", "You have Fire level 2 for the next combat."));
        ASSERT_TRUE(tap({"CLOSE"}));
        player.wait(0.1f);
        // The trial is visible only on the spells tab, so both marks must show there and must not
        // show when the inventory is open.
        EXPECT_EQ(shows("Fire Lvl 1 (+1)") && shows("Lvl 1+1"), editor().getLastTab() == Tab::Spells);

        const auto sheet = leave()->getActiveAvatar();
        for (const MagicAttack& spell : sheet->getCombatSpells()) {
            EXPECT_EQ(spell.isTestLevelUp(), spell.getType() == Fire);
        }
    }
    // Fire still has its trial from the last round, so the panel of Poison must not offer another.
    enter(0, Tab::Spells);
    ASSERT_TRUE(tap({"Icono_veneno.png", "NEXT SPELL LEVEL"}));
    EXPECT_FALSE(shows("TEST LEVEL")) << "one trial at a time";
}

// Tips, touches and going back

TEST_F(RestingAreaTest, TheWelcomeReplacesAHelpTipAndHoldsTheEditorUntilItIsRead) {
    profile->setRestScreenOption(CCProfile::Status::Announced);
    enter(0);
    ASSERT_TRUE(tap({"Icono_ataque.png"}));
    EXPECT_EQ(tipCount(), 1u);
    ASSERT_TRUE(did(player.untilText("This is the resting screen.", 5)));
    player.wait(1);
    EXPECT_EQ(tipCount(), 1u);

    for (int page = 0; page < 3; ++page) {
        player.wait(3);
        ASSERT_TRUE(tap({"LEVEL UP"}));
        EXPECT_FALSE(editor().hasPanel());
    }
    player.wait(1);
    EXPECT_EQ(tipCount(), 0u);
    ASSERT_TRUE(tap({"LEVEL UP"}));
    EXPECT_TRUE(editor().hasPanel());
    EXPECT_EQ(leave()->getRestScreenOption(), CCProfile::Status::Done);
}

// With a level due, no tip may show for the first three seconds. Once the welcome has been closed
// with the back key, a bought level must not bring it back.
TEST_F(RestingAreaTest, TheWelcomeWaitsForTheFirstLevelUpAndIsNotRepeated) {
    profile->setRestScreenOption(CCProfile::Status::Announced);
    earnLevel();
    enter(3000);
    player.wait(3);
    EXPECT_EQ(tipCount(), 0u);
    ASSERT_TRUE(did(player.untilText("This is the resting screen.", 3)));
    player.back();
    ASSERT_TRUE(tap({"LEVEL UP", "BUY NEXT UP"}));
    player.wait(3);
    EXPECT_EQ(tipCount(), 0u);
}

// The tabs ignore a tap while a panel is open, but a spell in the table behind it takes the touch,
// which closes the purchase and opens that spell instead.
TEST_F(RestingAreaTest, APanelHoldsTheTabsButATouchOutsideItGoesOnToTheTable) {
    enter(0, Tab::Spells);
    ASSERT_TRUE(tap({"icono_mas_little.png", "Tab_inventario.png"}));
    EXPECT_TRUE(shows("PRICE: 0") && editor().getLastTab() == Tab::Spells);
    ASSERT_TRUE(tap({"Icono_veneno.png"}));
    EXPECT_TRUE(shows("Poison Lvl 1"));
    EXPECT_FALSE(shows("PRICE"));
}

// A second finger holds the spell while the tab changes beneath it. Its position is kept from
// before the change, and lifting it there afterwards must not open a panel for a spell that is no
// longer on screen.
TEST_F(RestingAreaTest, ChangingTabUnderAFingerForgetsWhatItHeld) {
    constexpr Input::Finger kOtherFinger = 7;
    enter(0, Tab::Spells);
    const Vec2 fire = sights::findFrame("Icono_fuego.png")->bounds.centre();
    input().touchBegan(kOtherFinger, fire);
    ASSERT_TRUE(tap({"Tab_inventario.png"}));
    input().touchMoved(kOtherFinger, fire);
    input().touchEnded(kOtherFinger, fire);
    player.step();
    EXPECT_TRUE(shows("INVENTORY"));
    EXPECT_FALSE(editor().hasPanel());
}

// The back key and both buttons must act alike: the first use closes the panel or tip and keeps
// the area, and only the next one, with nothing open, leaves it. One scene remaining means that
// the pushed area was popped.
TEST_F(RestingAreaTest, EveryWayBackClosesWhatIsOpenBeforeItLeaves) {
    const std::function<void()> kWaysBack[] = {
        [&] { player.back(); },
        [&] { player.tapFrame("icono_volver.png"); },
        [&] { player.tapFrame("icono_ir_mapa.png"); },
    };
    for (const auto& goBack : kWaysBack) {
        enter(0);
        for (const char* opener : {"LEVEL UP", "Icono_vida.png"}) {
            SCOPED_TRACE(opener);
            ASSERT_TRUE(tap({opener}));
            player.wait(1);
            goBack();
            player.wait(1);
            ASSERT_TRUE(sights::node<RestScene>());
            EXPECT_FALSE(editor().hasPanel() || tipCount() > 0);
        }
        goBack();
        player.wait(1);
        EXPECT_EQ(director().getSceneCount(), 1);
    }
}

TEST_F(RestingAreaTest, BackClosesTheCoinMarketAndNotTheAreaBeneathIt) {
    enter(0);
    for (const bool byKey : {true, false}) {
        ASSERT_TRUE(tap({"icono_monedas.png"}));
        player.wait(1);
        ASSERT_TRUE(sights::node<CoinMarket>());
        // The area beneath has a button with this same picture, so the touch must end at the
        // market and not be answered there too.
        byKey ? player.back() : player.tap(sights::findFrame("icono_volver.png")->bounds.centre());
        player.wait(1);
        EXPECT_FALSE(sights::node<CoinMarket>());
        ASSERT_TRUE(sights::node<RestScene>());
    }
    leave();
}

// Here the scene replaces the current one and its last argument is false, so there is nothing to
// pop back to and leaving has to open a map. The button and the key both ask to leave, and
// together they must lead to just one: the castle's map or the ordinary one.
TEST_F(RestingAreaTest, UnlessItWasPushedItLeadsToTheMapThatThePlayerIsOn) {
    for (const bool inCastle : {false, true}) {
        director().replaceScene(RestScene::scene(1, inCastle, false));
        player.step();
        // The round button reports late, when the key has begun the leaving already.
        ASSERT_TRUE(tap({"icono_volver.png"}));
        player.back();
        player.wait(2);
        EXPECT_EQ(sights::node<CastleMap>() != nullptr, inCastle);
        EXPECT_EQ(sights::node<MapScene>() != nullptr, !inCastle);
    }
}

} // namespace
