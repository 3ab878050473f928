/*
 * Drives the character selector by taps and back presses, as a player would, and checks which
 * fighters, panels and reports follow. open builds a new profile and pushes the selector over an
 * empty stage; without a listener Go starts a duel, with one the choice is reported to the test
 * instead. The waits of 0.6 seconds let a screen, a choice or a change of side settle before the
 * next tap.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/CCPointsSelector.h"
#include "Classes/versus/AvatarItem.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "Classes/versus/CCVersusSelector.h"
#include "Classes/versus/SpellBadges.h"
#include "Classes/versus/VersusAvatar.h"
#include "Classes/versus/VersusProfile.h"
#include "engine/storage/Settings.h"
#include "tests/support/GameFixture.h"

#include <set>

using namespace engine;

namespace {

using enum Ficha::AvatarType;

class VersusSelectorTest : public GameFixture, public CCVersusSelectorListener, public Watchable {
protected:
    /// Opens the selector over an empty screen, for a player who owns the hero and these characters.
    void open(std::initializer_list<Ficha::AvatarType> won, CCVersusSelectorListener* listener = nullptr) {
        emptyStage();
        profile = CCProfile::create("Ana");
        for (const Ficha::AvatarType type : won) {
            profile->addAvatar(Ficha::create(type, false));
            profile->getAvatar(type)->generate(1);
        }
        CCSharedProfile::setSessionProfile(profile);
        director().pushScene(CCVersusSelector::scene(0, nullptr, listener));
        player.wait(0.6f);
    }
    void pick(Ficha::AvatarType type) {
        // Cards stand in the order of the type numbers, which start at 1, so type 2 is the card at
        // index 1. The tap goes to a point on the screen, and whatever covers the card there
        // receives it.
        player.tap(sights::centreOf(sights::nodes<AvatarItem>().at(static_cast<int>(type) - 1)));
        player.wait(0.6f);
    }
    void swapSides() {
        ASSERT_TRUE(did(player.tapFrame(showsFrame("icono_dark.png") ? "icono_dark.png" : "icono_normal.png")));
    }
    // A fixed point, so the tap can also be made when Go must not respond.
    void tapGo() { player.tap({267, 140}); }
    static bool isOpen() { return sights::node<CCVersusSelector>() != nullptr; }

    void fichaSelected(const std::shared_ptr<Ficha>& sheet) override {
        heard.push_back(Ficha::avatarNameString(sheet->getType(), sheet->isShadow()));
    }
    void fichaSelectionEnds() override { heard.emplace_back("end"); }

    std::shared_ptr<CCProfile> profile;
    std::vector<std::string> heard;
};

TEST_F(VersusSelectorTest, GoOpensAFreeDuelAtTheChosenDifficultyAndTheScreenWorksAgainAfterIt) {
    settings().setInt(settingKeys::kVersusDifficulty, 40);
    open({Muddy});
    // The stored 40 is read as 8, and 8 is also what the settings hold once the duel is open.
    EXPECT_EQ(sights::node<CCPointsSelector>()->getValue(), 8);
    pick(Muddy);
    tapGo();
    ASSERT_TRUE(did(player.until([] { return sights::node<CCGameVersusGUI>() != nullptr; })));

    const auto fighters = sights::nodes<VersusAvatar>();
    ASSERT_EQ(fighters.size(), 2u);
    EXPECT_EQ(fighters[0]->getAvatarData(), profile->getAvatar(Muddy));
    // The player's sheet is level 1 and the difficulty adds 8, so the opponent has at least the
    // life of level 9.
    EXPECT_GE(fighters[1]->getAvatarData()->getLifePoints(), Ficha::lifeAtLevel(1 + 8));
    EXPECT_EQ(settings().getInt(settingKeys::kVersusDifficulty, 0), 8);

    director().popScene();
    player.wait(0.5f);
    EXPECT_FALSE(sights::node<VersusAvatar>());
    // Nobody is chosen after the return, so Go must do nothing: the one fighter found below is the
    // new choice, where a duel would show two.
    tapGo();
    pick(Reradu);
    EXPECT_EQ(sights::nodes<VersusAvatar>().size(), 1u);
}

TEST_F(VersusSelectorTest, TheOpponentIsOneOfTheAvailableCharacters) {
    std::set<Ficha::AvatarType> met;
    // Twelve rounds make it unlikely to miss one of the two: if both are equally likely, the
    // chance of meeting the same one every time is 2 / 4096.
    for (int round = 0; round < 12; ++round) {
        // On the dark side the hero is locked, so the available cards are not the first ones.
        open({Muddy, Aby});
        swapSides();
        player.wait(0.6f);
        pick(Muddy);
        tapGo();
        for (const VersusAvatar* fighter : sights::nodes<VersusAvatar>()) {
            if (fighter->isOnRight()) met.insert(fighter->getAvatarName());
        }
    }
    EXPECT_EQ(met, (std::set{Muddy, Aby}));
}

TEST_F(VersusSelectorTest, ALockedCharacterOnlyExplainsItself) {
    open({}, this);
    pick(Sental);
    EXPECT_TRUE(shows("not available yet"));
    // Closes the explanation, so that the tap on Go is meant for the selector itself.
    player.back();
    player.wait(0.5f);
    tapGo();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(heard.empty());
}

TEST_F(VersusSelectorTest, TheDarkHeroMustBeWonAndGoWaitsForTheSwap) {
    open({}, this);
    pick(Reradu);
    swapSides();
    // This tap falls within the swap, the next one after it. Neither may start anything, as the
    // dark hero has not been won.
    tapGo();
    player.wait(0.6f);
    tapGo();
    ASSERT_TRUE(isOpen());
    EXPECT_FALSE(sights::node<VersusAvatar>());

    swapSides();
    player.wait(0.6f);
    profile->setZiroruAvailable(true);
    pick(Reradu);
    swapSides();
    player.wait(0.6f);
    tapGo();
    player.step();
    EXPECT_FALSE(isOpen());
    // Each pick on the light side is reported once; the attempts on the locked dark hero leave no
    // entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"RERADU", "RERADU", "DARK RERADU", "end"}));
}

TEST_F(VersusSelectorTest, TheSheetPanelShieldsTheScreenAndHandsBackTheChosenSpells) {
    open({Muddy}, this);
    pick(Reradu);
    player.tap(sights::node<SpellBadges>()->getPosition() + Vec2{15, 0});
    ASSERT_TRUE(sights::node<VersusProfile>());
    // Aims at a card under the open panel; the single entry in heard is still the earlier pick of
    // Reradu.
    pick(Muddy);
    EXPECT_EQ(heard.size(), 1u);

    // Every choice is turned round while the panel is open. Once it closes, the badges must show
    // the result, with fire in and ice out.
    for (MagicAttack& spell : profile->getActiveAvatar()->getCombatSpells()) spell.setSelected(!spell.isSelected());
    player.back();
    player.step();
    ASSERT_TRUE(isOpen());
    EXPECT_FALSE(sights::node<VersusProfile>());
    EXPECT_TRUE(showsFrame("Icono_fuego.png"));
    EXPECT_FALSE(showsFrame("Icono_hielo.png"));
}

TEST_F(VersusSelectorTest, BackClosesTheMarketThenThePanelThenTheScreen) {
    open({});
    pick(Reradu);
    ASSERT_TRUE(did(player.tapText("VIEW CHARACTER")));
    const CCCoinControl* gold = sights::node<CCCoinControl>();
    player.tap(sights::centreOf(sights::node<SpriteButton>(sights::node<CCCoinControl>())));
    // The script dismisses only the connection message; the market behind it has to stay open for
    // the back presses that follow.
    ASSERT_TRUE(run("until \"NO CONNECTION\"\nback\nwait 0.5"));
    ASSERT_TRUE(gold->coinMarketShowed());

    player.back();
    player.wait(0.5f);
    ASSERT_TRUE(sights::node<VersusProfile>());
    EXPECT_FALSE(gold->coinMarketShowed());
    player.back();
    player.wait(0.5f);
    EXPECT_TRUE(isOpen() && !sights::node<VersusProfile>());
    player.back();
    player.wait(0.5f);
    EXPECT_FALSE(isOpen());
}

} // namespace
