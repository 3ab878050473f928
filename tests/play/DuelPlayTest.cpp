/*
 * Puts a single duel on an emptied stage, plays it to a win, a loss or an early exit, and then
 * reads the profile back from the store. Each test starts with enter, which also makes that
 * profile the session's, and the checks load it anew, so progress that was never saved fails them.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "Classes/versus/RewardScroll.h"
#include "tests/support/GameFixture.h"
#include "tools/drive/Autoplay.h"

#include <algorithm>

using namespace engine;

namespace {

using SpellType = MagicAttack::SpellType;

/// Whole duels by touch, judged by what is in the store and not by the profile in memory.
class DuelPlayTest : public GameFixture {
protected:
    // Takes a function and not a finished scene, because the duel must be built after the profile
    // is saved and in session. A lambda passed here may capture nothing, or it would not convert
    // to this pointer.
    void enter(Scene* (*duel)()) {
        emptyStage();
        const auto profile = CCProfile::create("Ada");
        profile->saveProfile();
        CCSharedProfile::setSessionProfile(profile);
        director().pushScene(duel());
        ASSERT_TRUE(did(player.until([] { return true; })));
    }
    testing::AssertionResult winAndGoOn() {
        if (!autoplay(player, Aim::Win) || !player.untilFrame("icono_go.png", 60)) return did(false);
        return run("wait 2\ntap frame icono_go.png");
    }
    testing::AssertionResult leavesTheDuel() {
        return did(player.until([] { return !sights::node<DuelScene>(); }));
    }

    static std::shared_ptr<CCProfile> stored() { return CCProfile::create("Ada"); }
    static bool knows(SpellType spell) {
        const auto hero = stored()->getActiveAvatar();
        // Exactly one: a spell never learned counts 0 and one learned twice counts 2, and both
        // fail.
        return std::ranges::count(hero->getCombatSpells(), spell, &MagicAttack::getType) == 1;
    }
};

TEST_F(DuelPlayTest, TheTutorialCountsAsPlayedWhenFinished) {
    enter(CCGameVersusGUI::tutorialScene);
    ASSERT_TRUE(run("until \"Ada\"\nplay"));
    EXPECT_TRUE(stored()->isTutorial());
    EXPECT_TRUE(leavesTheDuel());
}

TEST_F(DuelPlayTest, TheTutorialCountsAsPlayedWhenSkippedButNotWhenLeft) {
    enter(CCGameVersusGUI::tutorialScene);
    player.back();
    ASSERT_TRUE(leavesTheDuel());
    EXPECT_FALSE(stored()->isTutorial());

    // Pushed without enter, which would empty the stage: the scene count at the end covers both
    // visits.
    director().pushScene(CCGameVersusGUI::tutorialScene());
    ASSERT_TRUE(run("wait 0.2\ntap frame skip.png"));
    ASSERT_TRUE(leavesTheDuel());
    EXPECT_TRUE(stored()->isTutorial());
    EXPECT_EQ(director().getSceneCount(), 2);
}

TEST_F(DuelPlayTest, AMonsterIsLostToAndThenFreed) {
    enter([] { return CCGameVersusGUI::monsterScene(0); });
    ASSERT_TRUE(run("play lose\nuntil \"TRY AGAIN\"\nwait 2"));
    EXPECT_EQ(stored()->getVersusTipOption(), CCProfile::Status::Done);
    // Shows that the loss frees nobody, so the same avatar found after the second try must come
    // from the win.
    EXPECT_EQ(stored()->getAvatar(Ficha::AvatarType::Muddy), nullptr);

    ASSERT_TRUE(did(player.tapText("TRY AGAIN")));
    ASSERT_TRUE(winAndGoOn());
    ASSERT_TRUE(did(player.until([] { return sights::node<RewardScroll>() != nullptr; })));
    EXPECT_EQ(stored()->worldMapPoints[0][CCProfile::kLockSlot].state, PointType::MonsterBeaten);
    EXPECT_EQ(stored()->getVersusOption(), CCProfile::Status::Unlocked);
    EXPECT_NE(stored()->getAvatar(Ficha::AvatarType::Muddy), nullptr);
    // An exact sum, so coins paid for the lost round, or paid twice for the win, would show.
    EXPECT_EQ(stored()->getCoins(), 500);
    EXPECT_GT(stored()->getScore(), 0);
    EXPECT_TRUE(knows(SpellType::Hit));

    player.back();
    EXPECT_TRUE(leavesTheDuel());
}

TEST_F(DuelPlayTest, ACastleFighterEscapes) {
    enter([] { return CCGameVersusGUI::castleScene(1, 0); });
    ASSERT_TRUE(winAndGoOn());
    ASSERT_TRUE(run("until \"ZIRORU has escaped\"\nwait 2\ntap 160 440"));
    ASSERT_TRUE(leavesTheDuel());
    // The stage was empty before the duel, so one scene left after it has gone means that another
    // took its place.
    EXPECT_EQ(director().getSceneCount(), 1);
    EXPECT_EQ(stored()->castleMapPoints[1][0], PointType::CastlePassed);
    EXPECT_EQ(stored()->castleMapPoints[1][1], PointType::CastleNotPassed);
    EXPECT_FALSE(stored()->isZiroruAvailable());
}

TEST_F(DuelPlayTest, BeatingBothFormsOfTheLastBossEndsTheGame) {
    enter([] { return CCGameVersusGUI::castleScene(3, 0); });
    ASSERT_TRUE(winAndGoOn());
    // The store is polled because the button's tap returns before this is sure to be written; the
    // checks below rely on that wait.
    ASSERT_TRUE(did(player.until([] { return stored()->isZiroruAvailable(); }, 2)));
    EXPECT_EQ(stored()->castleMapPoints[3][0], PointType::CastlePassed);
    EXPECT_EQ(stored()->getFichas().size(), 9u);
    EXPECT_TRUE(knows(SpellType::Darkness));
}

} // namespace
