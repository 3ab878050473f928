/*
 * Plays the castle through by touch: each turn of the loop finds the next fight on the map, wins
 * its duel and goes back, and the last win leads to the ending. YES then starts a replay, whose
 * stored profile is compared with the one read just before.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/map/CastleMap.h"
#include "Classes/map/MapPoint.h"
#include "Classes/map/MapWalker.h"
#include "Classes/versus/DuelScene.h"
#include "tests/support/GameFixture.h"
#include "tools/drive/Autoplay.h"

using namespace engine;

namespace {

/// The castle from its first fight to the offer of a replay, by touch.
class CastlePlayTest : public GameFixture {
protected:
    template <class Screen>
    testing::AssertionResult reaches() {
        return did(player.until([] { return sights::node<Screen>() != nullptr; }));
    }
    testing::AssertionResult win(const MapPoint* fight) {
        player.tap(sights::centreOf(fight));
        // The first step to fail skips the rest and reports through did(false), so the button is
        // tapped only once its frame has shown up.
        if (!reaches<DuelScene>() || !autoplay(player, Aim::Win) || !player.untilFrame("icono_go.png", 60)) {
            return did(false);
        }
        return run("wait 2\ntap frame icono_go.png");
    }

    static std::shared_ptr<CCProfile> stored() { return CCProfile::create("Player"); }
};

TEST_F(CastlePlayTest, NineFightsLeadToTheEndingAndAHarderReplay) {
    constexpr int kLastFight = 8;
    ASSERT_TRUE(run("open castle"));
    for (int number = 0; number <= kLastFight; ++number) {
        SCOPED_TRACE(number);
        player.wait(2.5f);
        const std::vector<MapPoint*> fights = sights::nodes<MapPoint>();
        ASSERT_EQ(fights[number]->getMarkData(), PointType::CastleNext);
        // The hero stands where the last fight was won: for number 3 that is the position of
        // fights[2], for number 0 it is path index 0.
        EXPECT_EQ(sights::node<MapWalker>()->getPathIndex(), number == 0 ? 0 : fights[number - 1]->getPointPosition());
        ASSERT_TRUE(win(fights[number]));
        if (number == kLastFight) break;
        ASSERT_TRUE(run("until \"ZIRORU has escaped\"\nwait 2\ntap 160 440"));
        ASSERT_TRUE(reaches<CastleMap>());
    }

    ASSERT_TRUE(run("wait 3\nback\nuntil \"CONTINUE\" 90\nwait 1\ntap \"CONTINUE\"\nwait 1"));
    // Read before YES is tapped, since that tap resets the castle in the store and leaves nothing
    // to compare coins and experience with.
    const auto won = stored();
    EXPECT_EQ(won->castleMapPoints[3][0], PointType::CastlePassed);
    ASSERT_TRUE(did(player.tapText("YES")));
    ASSERT_TRUE(reaches<PresentationScene>());

    const auto replay = stored();
    EXPECT_EQ(replay->getDificulty(), Difficulty::Normal);
    EXPECT_EQ(replay->castleMapPoints, CCProfile::create()->castleMapPoints);
    EXPECT_FALSE(replay->isInCastleMap());
    EXPECT_TRUE(replay->isZiroruAvailable());
    EXPECT_EQ(replay->getCoins(), won->getCoins());
    EXPECT_EQ(replay->getActiveAvatar()->getExperience(), won->getActiveAvatar()->getExperience());
}

} // namespace
