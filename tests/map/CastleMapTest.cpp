/*
 * Plays the castle map from the title on: entering with a number of fights won, walking to a
 * fight, leaving by its exits, and settling purchases. enter() edits the profile of the running
 * session and then opens the castle, which reads it, so the castle has to be opened after the
 * edits. Checks through profile() see the session, and checks through stored() see what a relaunch
 * would find. The number of scenes tells whether a fight was started on top of the map.
 */
#include "Classes/map/CastleMap.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/frontend/CoinMarket.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/frontend/RestScene.h"
#include "Classes/map/MapPoint.h"
#include "Classes/map/MapScene.h"
#include "Classes/map/MapWalker.h"
#include "Classes/map/WorldMap.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/versus/DuelScene.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

constexpr int kFightCount = 9;

class CastleMapTest : public GameFixture {
protected:
    // Opening the title first gives the session its profile, which enter() changes, and puts a
    // scene below the castle; a fight therefore makes three.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(run("open title"));
    }

    void enter(int fightsWon, int lastIndex = 0) {
        profile().resetForPlayAgain();
        for (int fight = 0; fight < fightsWon; ++fight) {
            // The points lie in rows of three. Fight 4 is slot 4, row 1 and column 1, but the
            // ninth fight, number 8, skips slot 8 and uses slot 9, row 3 and column 0.
            const int slot = fight == kFightCount - 1 ? 9 : fight;
            profile().castleMapPoints[slot / 3][slot % 3] = PointType::CastlePassed;
        }
        profile().setLastPositionIndex(lastIndex);
        ASSERT_TRUE(run("open castle"));
    }
    // The points are taken in the order of the fights, counted from 0, so the castle must be on
    // screen.
    void tapFight(int fight) { player.tap(sights::centreOf(sights::nodes<MapPoint>()[fight])); }

    static CCProfile& profile() { return *CCSharedProfile::getSessionProfile(); }
    static std::shared_ptr<CCProfile> stored() { return CCProfile::create("Player"); }
    static int heroIndex() { return sights::node<MapWalker>()->getPathIndex(); }
    static bool inDuel() { return sights::node<DuelScene>() != nullptr; }
};

TEST_F(CastleMapTest, TheHeroStandsOnTheLastFightWonUpToTheStoredIndex) {
    const struct {
        int fightsWon;
        int stored;
        // An index on the path, not the number of a fight: the fourth fight won is at 12 and the
        // ninth at 27. With four won, a stored 4 is kept, while 15 lies beyond 12 and falls back
        // to it, as 5 does too. Negative and huge values give the last fight won.
        int standsAt;
    } cases[] = {{0, 55, 0}, {4, 4, 4}, {4, 15, 12}, {4, 5, 12}, {9, 55, 27}, {2, -7, 4}, {2, 1 << 30, 4}};
    for (const auto& [fightsWon, stored, standsAt] : cases) {
        enter(fightsWon, stored);
        EXPECT_EQ(heroIndex(), standsAt) << fightsWon << " won, index " << stored;
    }
}

TEST_F(CastleMapTest, OnlyTheNextFightAndThoseWonCanBeEnteredAndOnlyOnceTheShadowIsThere) {
    enter(1);
    EXPECT_EQ(profile().castleMapPoints[0][1], PointType::CastleNext);
    player.wait(1.7f);
    // This tap on the next fight comes too early, and the one on fight 2 is for a fight not yet
    // open, so the hero stays at 1.
    tapFight(1);
    player.wait(1);
    tapFight(2);
    player.wait(5);
    ASSERT_FALSE(inDuel());
    EXPECT_EQ(heroIndex(), 1);

    tapFight(1);
    // The target is stored at the tap, before the hero arrives. Turning back to fight 0 replaces
    // it with 1, and one fight starts, not two.
    EXPECT_EQ(profile().getLastPositionIndex(), 4);
    player.wait(0.5f);
    tapFight(0);
    EXPECT_TRUE(did(player.until(inDuel, 3)));
    EXPECT_EQ(profile().getLastPositionIndex(), 1);
    EXPECT_EQ(director().getSceneCount(), 3);
}

TEST_F(CastleMapTest, WhatTheCastleShowedStaysLoadedThroughAFight) {
    enter(0);
    const auto shown = picturesShown();
    player.wait(3);
    tapFight(0);
    ASSERT_TRUE(did(player.until(inDuel, 5)));
    player.wait(2);
    EXPECT_TRUE(allLoaded(shown));

    // Returning shows the same castle again, so its pictures must not have been released for the
    // fight.
    director().popScene();
    ASSERT_TRUE(did(player.until([] { return sights::node<CastleMap>() != nullptr; })));
    EXPECT_TRUE(allLoaded(shown));
}

TEST_F(CastleMapTest, AWalkThatEndsWhileTheMapFadesOutStartsNoFight) {
    enter(1);
    player.wait(3);
    tapFight(1);
    ASSERT_TRUE(run("wait 0.5\ntap frame icono_campamento.png\nwait 5"));
    EXPECT_NE(sights::node<RestScene>(), nullptr);
    // The camp has taken the castle's place above the title; a fight started by the finished walk
    // would add a third scene.
    EXPECT_EQ(director().getSceneCount(), 2);
}

TEST_F(CastleMapTest, TheBackKeySavesThePlaceAndReturnsToTheTitle) {
    enter(0);
    ASSERT_TRUE(run("back\nwait 0.1"));
    EXPECT_NE(sights::node<PresentationScene>(), nullptr);
    EXPECT_TRUE(stored()->isInCastleMap());
}

TEST_F(CastleMapTest, TheDrawbridgeLeadsBackToTheWorldMap) {
    enter(2);
    // The first tap comes straight after opening and does nothing; the same spot works once the
    // wait is over.
    ASSERT_TRUE(run("tap 22 72\nwait 1.6"));
    ASSERT_NE(sights::node<CastleMap>(), nullptr);
    ASSERT_TRUE(run("tap 22 72\nwait 1"));
    EXPECT_NE(sights::node<MapScene>(), nullptr);
    EXPECT_FALSE(profile().isInCastleMap());
}

TEST_F(CastleMapTest, OutByTheExitTheHeroStandsAtTheCastleDoorAndBackInOnTheLastFightWon) {
    enter(6, 1);
    player.wait(3);
    tapFight(4);
    ASSERT_TRUE(did(player.until(inDuel, 10)));
    // Leaves the fight without a result, so the hero's place, 15 for fight 4, is what has changed.
    director().popScene();
    ASSERT_TRUE(run("back\nwait 0.1"));
    EXPECT_EQ(stored()->getLastPositionIndex(), 15);
    EXPECT_TRUE(stored()->isInCastleMap());

    ASSERT_TRUE(did(player.relaunch()));
    ASSERT_TRUE(run("open castle\nwait 1.6"));
    EXPECT_EQ(heroIndex(), 15);
    ASSERT_TRUE(run("tap 22 72\nwait 1"));
    ASSERT_NE(sights::node<MapScene>(), nullptr);
    const WorldMap& world = *sights::node<WorldMap>();
    EXPECT_EQ(world.getHero()->getPathIndex(), world.getDoor()->getPointPosition());

    // Coming in from the world map puts the hero on the sixth fight won, at 17, whereas the
    // relaunch had put him back on the stored 15.
    ASSERT_TRUE(run("open castle"));
    EXPECT_EQ(heroIndex(), 17);
}

TEST_F(CastleMapTest, APurchaseIsCreditedOnceAndARefundTakenOnTheNextVisit) {
    profile().getPendingPurchases() = {"com.harbolin.quillmoor.11000.gold"};
    profile().getPendingRefounds() = {"com.harbolin.quillmoor.5000.gold"};
    profile().getPendingCancellations() = {"com.harbolin.quillmoor.5000.gold"};
    enter(0);
    ASSERT_TRUE(run("wait 1\ntap \"YES\"\nuntil \"11000 gold coins\" 2"));
    const CoinMarket* market = sights::node<CoinMarket>();
    ASSERT_TRUE(market);
    EXPECT_EQ(market->getParent(), sights::node<CastleMap>());
    EXPECT_EQ(market->getZOrder(), 30);
    EXPECT_EQ(sights::node<PopUpDialog>()->getParent(), market);
    EXPECT_EQ(stored()->getCoins(), 11000);

    ASSERT_TRUE(did(player.relaunch()));
    // The refund takes 5000 from the 11000. The castle is then opened once more to show that
    // neither window returns and that the 6000 stay.
    ASSERT_TRUE(run("open castle\nuntil \"REFUND\" 1\nwait 1\ntap \"CLOSE\"\nwait 1\nopen castle\nwait 1"));
    EXPECT_EQ(stored()->getCoins(), 6000);
    EXPECT_FALSE(shows("CLOSE") || shows("YES"));
}

TEST_F(CastleMapTest, APurchaseAcceptedInTheCastleArrivesOnceWhenTheGameIsKilledOnTheWay) {
    // The delays place the kill at different moments after YES, before or after the coins are
    // stored.
    for (const float killedAfter : {0.0f, 0.1f, 0.3f, 1.0f}) {
        profile().setCoins(0);
        profile().getPendingPurchases() = {"com.harbolin.quillmoor.5000.gold"};
        // Stored before the castle opens, so that the purchase is still on record after an
        // immediate kill.
        profile().saveProfile();
        enter(0);
        ASSERT_TRUE(run("wait 1\ntap \"YES\""));
        player.wait(killedAfter);
        ASSERT_TRUE(did(player.killAndRelaunch()));
        ASSERT_TRUE(run("open title\nopen castle\nwait 1"));
        // If the purchase is still pending, the castle asks again and it is accepted here; if not,
        // it was credited before the kill. Both ways must end at 5000, not at 0 or 10000.
        if (shows("YES")) {
            ASSERT_TRUE(run("tap \"YES\"\nuntil \"PURCHASES\" 1"));
        }
        EXPECT_EQ(stored()->getCoins(), 5000) << killedAfter;
        EXPECT_TRUE(stored()->getPendingPurchases().empty()) << killedAfter;
    }
}

} // namespace
