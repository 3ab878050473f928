/*
 * Plays the world map as a player would: walking the road, opening locks, moving the camera,
 * following the guide and settling store purchases. A test first prepares the session profile,
 * because the map takes its state from there on entry, then calls enterAt() with the hero's path
 * index and tapPoint() with a world and a slot. Results are read from the marks on the map, from
 * the session profile and from the save. These can differ for a while, and several tests are about
 * which one has to change first.
 */
#include "Classes/adventure/GameLayer.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/frontend/CoinMarket.h"
#include "Classes/frontend/RestScene.h"
#include "Classes/frontend/ShopLayer.h"
#include "Classes/map/AnimationSequences.h"
#include "Classes/map/LockInformation.h"
#include "Classes/map/MapScene.h"
#include "Classes/map/WorldPath.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "engine/input/Input.h"
#include "engine/scene/Notifications.h"
#include "tests/support/MapFixture.h"

using namespace engine;

namespace {

using Status = CCProfile::Status;

constexpr int kLock = CCProfile::kLockSlot;
// Worth 5000 coins: one accepted pack takes 3000 coins to 8000, and two take them to 13000.
constexpr const char* kSmallPack = "com.harbolin.quillmoor.5000.gold";

class WorldMapTest : public MapFixture {
protected:
    /// Reads the tip to its end by tapping on the map.
    void readTip() {
        ASSERT_TRUE(reaches<CCTipWindow>());
        // The bound of 30 taps makes a tip that will not close fail the last check instead of
        // looping forever.
        for (int taps = 0; taps < 30 && sights::node<CCTipWindow>(); ++taps) {
            player.tap({30, 100});
            player.wait(1);
        }
        ASSERT_FALSE(sights::node<CCTipWindow>());
    }
};

// The road

TEST_F(WorldMapTest, AStoredIndexOffThePathIsBroughtOntoItAndTheWayHomeIsFree) {
    enterAt(-3);
    EXPECT_EQ(heroIndex(), 0);
    enterAt(900);
    EXPECT_EQ(heroIndex(), 55);

    // Nothing has been passed in this profile, yet the hero can walk from the far end back to the
    // level at index 1.
    tapPoint(0, 1);
    EXPECT_TRUE(reaches<GameLayer>(20));
    EXPECT_EQ(profile().getLastPositionIndex(), 1);
}

TEST_F(WorldMapTest, OnlyEnoughStarsOpenALockOnEntry) {
    // One star on each level is too few for the first lock, two are enough.
    for (const auto& [stars, lock] : {std::pair{1, PointType::LockClosed}, {2, PointType::LockOpened}}) {
        // Each case needs an unplayed profile, or the marks of the case before would still be
        // there.
        profile().resetForPlayAgain();
        passWorld(0, stars);
        enterAt(4);
        EXPECT_EQ(lockState(0), lock);
        EXPECT_EQ(showsFrame("niebla_0.png"), lock == PointType::LockClosed);
        // The level behind the lock is marked as next in both cases. Only the lock and its fog
        // tell whether it can be reached.
        EXPECT_EQ(state(1, 0), PointType::Next);
        EXPECT_EQ(map().getPoint(1, 0)->getMarkData(), PointType::Next);
    }
}

TEST_F(WorldMapTest, BlockedLevelsAndFarLocksLeadNowhere) {
    enterAt(0);
    // A level beyond the next one, the lock of a world not reached yet and a point far down the
    // road. The hero must not even set out, so his index stays 0.
    for (const auto& [world, slot] : {std::pair{0, 2}, {1, kLock}, {8, 0}}) {
        tapPoint(world, slot);
        player.wait(2);
        ASSERT_TRUE(sights::node<WorldMap>());
        EXPECT_FALSE(sights::node<LockInformation>());
        EXPECT_EQ(heroIndex(), 0);
    }
}

// The map takes the session profile as it is. A lock where a level belongs opens, and there is no fog to clear.
TEST_F(WorldMapTest, ALockInALevelsPlaceOpensWithoutHarm) {
    passWorld(3, 3);
    state(2, 1) = PointType::LockClosed;
    enterAt(12);
    tapPoint(2, 1);
    player.wait(3);
    ASSERT_TRUE(sights::node<WorldMap>());
    EXPECT_EQ(map().getPoint(2, 1)->getMarkData(), PointType::LockOpened);
    // The world's own lock keeps its state, so only the misplaced one has changed.
    EXPECT_EQ(lockState(2), PointType::MonsterBeaten);
    // The map has to listen again even though there was no fog whose clearing could end the
    // opening.
    EXPECT_TRUE(map().isListeningToTouches());
}

TEST_F(WorldMapTest, AWalkOpensALockEarnedSinceAndMeetsItsMonster) {
    passWorld(2, 3);
    // Makes the level beyond the closed lock a place the hero can be sent to.
    state(3, 0) = PointType::Next;
    enterAt(11);
    // Entering has not opened the lock, so it must be the walk that does.
    ASSERT_EQ(lockState(2), PointType::LockClosed);

    tapPoint(3, 0);
    ASSERT_TRUE(reaches<CCGameVersusGUI>());
    EXPECT_EQ(lockState(2), PointType::LockOpened);

    // The fight is given up, and the monster still bars the way.
    director().popScene();
    settle();
    // An opened lock is not a beaten monster, so the same tap leads into the fight again and not
    // into the level.
    tapPoint(3, 0);
    ASSERT_TRUE(reaches<CCGameVersusGUI>());
    EXPECT_EQ(profile().getLastPositionIndex(), 16);
}

TEST_F(WorldMapTest, ALockIsPaidForOnceAndIsOpenInTheSaveAtOnce) {
    // Two stars on each level make the 8 that the dialog counts, one short of the 9 it asks for.
    passWorld(3, 2);
    // One coin short of the price, so the tap on OPEN must change neither the coins nor the lock.
    profile().setCoins(2499);
    enterAt(21);
    tapPoint(3, kLock);
    ASSERT_TRUE(
        run("until \"You need 9 stars on world 4 to open this lock and you only have 8.\" 1\ntap \"OPEN 2500\""));
    EXPECT_EQ(profile().getCoins(), 2499);
    EXPECT_EQ(lockState(3), PointType::LockClosed);

    profile().setCoins(5000);
    enterAt(21);
    tapPoint(3, kLock);
    ASSERT_TRUE(run("tap \"OPEN 2500\""));
    // Read without any waiting: 5000 - 2500 = 2500 coins and the opened lock are both in the save
    // before the fog has cleared. Were only one of them saved, a player who quit now would lose
    // the money or get the lock for nothing.
    EXPECT_EQ(stored()->getCoins(), 2500);
    EXPECT_EQ(stored()->worldMapPoints[3][kLock].state, PointType::LockOpened);

    player.wait(0.1f);
    // The fog is still clearing here, and a tap in this time must not offer the lock for sale
    // again.
    tapPoint(3, kLock);
    EXPECT_FALSE(sights::node<LockInformation>());
    player.wait(2);
    EXPECT_FALSE(showsFrame("niebla_3.png"));
}

TEST_F(WorldMapTest, LeavingEndsWhateverTheMapHadStarted) {
    passWorld(0, 3);
    // Done rather than Unlocked, so that the buttons are there without the guide announcing them
    // first.
    profile().setShopOption(Status::Done);
    profile().setRestScreenOption(Status::Done);

    // In the middle of a lock's opening, with the next level's smoke still to come.
    ASSERT_TRUE(run("open map\nwait 2.8\ntap frame icono_tienda.png\nwait 3\nback"));
    ASSERT_TRUE(reaches<WorldMap>());
    settle();
    // The smoke that would have revealed this mark was cut short, so the returning map has to show
    // the final state by itself.
    EXPECT_EQ(map().getPoint(1, 0)->getMarkData(), PointType::Next);

    // The level would begin while the map fades into the camp.
    tapPoint(0, 1);
    ASSERT_TRUE(run("wait 1\ntap frame icono_campamento.png\nwait 4"));
    EXPECT_TRUE(sights::node<RestScene>());
}

TEST_F(WorldMapTest, WhatTheMapShowedStaysLoadedUnderALevelAndGoesWithTheMap) {
    enterAt(0);
    const auto shown = picturesShown();
    // A weak pointer, so that the test itself does not keep the texture alive and can see when the
    // map lets go of it.
    const std::weak_ptr<Texture> landscape = map().getFrame()->texture;
    tapPoint(0, 1);
    ASSERT_TRUE(reaches<GameLayer>(20));
    player.wait(2);
    EXPECT_TRUE(allLoaded(shown));

    director().popScene();
    ASSERT_TRUE(reaches<WorldMap>());
    // The very same texture object, which means that the landscape was not loaded a second time.
    EXPECT_EQ(map().getFrame()->texture, landscape.lock());
    ASSERT_TRUE(run("open title\nwait 1"));
    EXPECT_TRUE(landscape.expired());
}

// The camera

TEST_F(WorldMapTest, AShortDragIsStillATapAndALongOneOnlyMovesTheMap) {
    enterAt(0);
    const Vec2 level = placeOf(0, 1);
    // The limit between a tap and a drag lies between 9 and 11 units: 11 moves the map by just
    // that much and starts no level, while 9 still counts as a tap on the level.
    player.drag(level, level - Vec2{11, 0});
    player.wait(4);
    ASSERT_TRUE(sights::node<WorldMap>());
    EXPECT_NEAR(placeOf(0, 1).x, level.x - 11, 0.01f);

    // The place is measured again because the first drag has moved the map.
    player.drag(placeOf(0, 1), placeOf(0, 1) - Vec2{9, 0});
    EXPECT_TRUE(reaches<GameLayer>());
}

TEST_F(WorldMapTest, APinchZoomsAboutItsCentreWithinLimitsAndPressesNothing) {
    passWorld(3, 3);
    enterAt(20);
    const Vec2 level = placeOf(3, 2);
    // A factor of 3 leaves the zoom at 0.8 instead of taking it to the largest one allowed, while
    // 1.8 is accepted and gives 0.8 * 1.8 = 1.44.
    input().pinch(level, 3);
    EXPECT_FLOAT_EQ(camera().getView().zoom, 0.8f);
    input().pinch(level, 1.8f);
    EXPECT_NEAR(camera().getView().zoom, 1.44f, 0.001f);
    // The point between the fingers keeps its place on the screen while the map grows around it.
    EXPECT_LT(distance(placeOf(3, 2), level), 0.1f);

    // A pull of almost 3000 units ends with the map's corner at the origin, so no empty space
    // shows beyond its edge.
    player.drag({10, 100}, {3000, 3000});
    const Rect shown = map().getBoundingBox();
    EXPECT_NEAR(shown.x, 0, 0.01f);
    EXPECT_NEAR(shown.y, 0, 0.01f);
    // The pinch was made right on a level. The wait gives a touch mistaken for a tap the time to
    // start that level.
    player.wait(3);
    EXPECT_TRUE(sights::node<WorldMap>());
}

TEST_F(WorldMapTest, TheWheelStillZoomsAboutThePointerAndPressesNothing) {
    passWorld(3, 3);
    enterAt(20);
    const Vec2 level = placeOf(3, 2);
    const float first = camera().getView().zoom;
    input().wheel(level, 5);
    EXPECT_GT(camera().getView().zoom, first * 1.2f);
    EXPECT_LT(distance(placeOf(3, 2), level), 0.1f);
    // As many steps back have to undo the zoom, or turning the wheel to and fro would make it
    // drift.
    input().wheel(level, -5);
    EXPECT_NEAR(camera().getView().zoom, first, 0.001f);
    player.wait(3);
    EXPECT_TRUE(sights::node<WorldMap>());
}

TEST_F(WorldMapTest, TheWheelZoomsTheMapAtTheDoorButNotUnderTheStoryOfTheArrival) {
    // With the last world passed and its monster beaten, nothing stands between the hero and the
    // door.
    passWorld(CCProfile::kWorldCount - 1, 3);
    lockState(CCProfile::kWorldCount - 1) = PointType::MonsterBeaten;
    enterAt(worldPath::kDoorIndex);
    const Vec2 door = sights::centreOf(map().getDoor());
    const float first = camera().getView().zoom;
    input().wheel(door, 3);
    EXPECT_GT(camera().getView().zoom, first * 1.1f);
    // Back to the first zoom, which the check under the story compares with.
    input().wheel(door, -3);

    tapPoint(worldPath::kCastleWorld, 0);
    ASSERT_TRUE(reaches<AnimationSequences>());
    player.wait(1);
    input().wheel(door, 3);
    EXPECT_NEAR(camera().getView().zoom, first, 0.001f);
}

TEST_F(WorldMapTest, TheCameraBringsTheHeroIntoViewAtAnyZoom) {
    enterAt(3);
    input().pinch({160, 240}, 1.8f);
    // Moves the map by hand first, so that follow() has some way to go.
    camera().moveMapTo({0, 200});
    camera().follow(map().getHero());
    player.wait(10);
    // The hero has to stand between x 80 and 240 and between y 210 and 270, a band around the
    // middle (160, 240) of the screen.
    EXPECT_TRUE((Rect{80, 210, 160, 60}).contains(map().toWorld(map().getHero()->getPosition())));
}

// The guide

TEST_F(WorldMapTest, ANewPlayerIsWelcomedOnceAndPointedAtTheFirstLevel) {
    // Unlocked means that the welcome is still due, Done that it has been given.
    profile().setMapPresentationStatus(Status::Unlocked);
    ASSERT_TRUE(run("open map\nuntil \"This is the map\""));
    readTip();
    ASSERT_TRUE(did(player.untilFrame("dedo_0.png", 4)));
    EXPECT_FALSE(showsFrame("icono_tienda.png"));

    player.back();
    // The status has to be in the save, so that the welcome is not repeated.
    EXPECT_EQ(stored()->getMapPresentationStatus(), Status::Done);
    enterAt(0);
    EXPECT_FALSE(sights::node<CCTipWindow>());
}

TEST_F(WorldMapTest, TheWheelTurnsNoPageOfTheGuidesSpeech) {
    profile().setMapPresentationStatus(Status::Unlocked);
    ASSERT_TRUE(run("open map\nuntil \"This is the map\""));
    const auto* tip = sights::node<CCTipWindow>();
    // Until the tip listens, it would ignore any input, and the wheel would pass the test for the
    // wrong reason.
    ASSERT_TRUE(player.until([tip] { return tip->isListenClicks(); }));
    const int page = tip->getTextDialogPos();

    // The wheel turns both ways at the very spot where readTip() taps, and once more elsewhere.
    ASSERT_TRUE(run("wheel 30 100 1\nwait 2\nwheel 30 100 -1\nwait 2\nwheel 200 300 4\nwait 2"));
    ASSERT_EQ(sights::node<CCTipWindow>(), tip);
    EXPECT_EQ(tip->getTextDialogPos(), page);
    // Taps still turn the pages, so it is the wheel alone that is ignored.
    readTip();
}

TEST_F(WorldMapTest, TheShopIsAnnouncedFirstAndTheRoadWaitsForAVisitToIt) {
    profile().setShopOption(Status::Unlocked);
    // Both are due at once, but the versus button has to wait until the shop has been visited.
    profile().setVersusOption(Status::Unlocked);
    ASSERT_TRUE(run("open map\nuntil \"shop of\""));
    readTip();
    // The tip is closed, yet the level does not start: it takes the visit itself to free the road.
    tapPoint(0, 1);
    player.wait(4);
    ASSERT_TRUE(sights::node<WorldMap>());
    EXPECT_FALSE(showsFrame("icono_vs.png"));

    ASSERT_TRUE(did(player.tapFrame("icono_tienda.png")));
    ASSERT_TRUE(reaches<ShopLayer>(1));
    director().popScene();
    settle();
    // Now it is the turn of the versus button, which comes with a warning sign.
    EXPECT_TRUE(showsFrame("icono_vs.png") && showsFrame("warning_icon.png"));
    tapPoint(0, 1);
    EXPECT_TRUE(reaches<GameLayer>());
}

TEST_F(WorldMapTest, TheCampShowsAnArrowOnlyForASpellThatCanBeRaised) {
    profile().setRestScreenOption(Status::Done);
    profile().getActiveAvatar()->setPendingMagicPoints(9999);
    enterAt(0);
    EXPECT_TRUE(showsFrame("Lup_icon.png"));

    // The points are still there, but with every spell at its highest level there is nothing to
    // spend them on.
    for (MagicAttack& spell : profile().getActiveAvatar()->getCombatSpells()) spell.setLevel(MagicAttack::kMaxLevel);
    enterAt(0);
    EXPECT_FALSE(showsFrame("Lup_icon.png"));
}

// The store

TEST_F(WorldMapTest, AfterAnyStoreDialogTheGoldIsSettledAndTheMapWakesUp) {
    const struct {
        // Points to the getter of one list. The getter returns a reference, so the same loop can
        // fill, read and clear a different list in each case.
        std::vector<std::string>& (CCProfile::*list)();
        const char* answers;
        // From 3000 coins and a pack of 5000: YES gives 8000 and NO leaves 3000. A refund or a
        // cancellation takes the coins to 0, since 3000 - 5000 must not become a debt.
        int gold;
        bool stillPending;
    } cases[] = {
        {&CCProfile::getPendingPurchases, "tap \"YES\"\nuntil \"PURCHASES\" 1\ntap \"CLOSE\"\nwait 0.5\nback", 8000,
         false},
        {&CCProfile::getPendingPurchases, "tap \"NO\"", 3000, true},
        {&CCProfile::getPendingRefounds, "tap \"CLOSE\"", 0, false},
        {&CCProfile::getPendingCancellations, "tap \"CLOSE\"", 0, false},
    };
    profile().setShopOption(Status::Done);
    profile().setServerSessionId("ana-id");
    // NO leaves the purchase in its list, so each round clears the list at its end, or the next
    // case would start with two things to settle.
    for (const auto& [list, answers, gold, stillPending] : cases) {
        profile().setCoins(3000);
        (profile().*list)() = {kSmallPack};
        profile().saveProfile();
        enterAt(0);
        ASSERT_TRUE(run(std::string(answers) + "\nwait 0.1"));
        EXPECT_FALSE(sights::node<CoinMarket>());
        EXPECT_EQ(stored()->getCoins(), gold);
        EXPECT_EQ(!(*stored().*list)().empty(), stillPending);

        settle();
        EXPECT_TRUE(showsFrame("icono_tienda.png"));
        // A level that starts proves that the map takes input again after the dialog.
        tapPoint(0, 1);
        EXPECT_TRUE(reaches<GameLayer>());
        (profile().*list)().clear();
    }
}

TEST_F(WorldMapTest, APurchaseReportedDuringAVisitIsAskedAboutOnce) {
    // Nothing is pending on entry, so the question can only come from the notification.
    enterAt(0);
    profile().getPendingPurchases() = {kSmallPack};
    for (int report = 0; report < 2; ++report) {
        notifications().post(notification::kPurchasesPending);
        player.wait(0.1f);
    }
    // The second report finds the question already on the screen and must not stack another one on
    // it.
    EXPECT_EQ(sights::nodes<PopUpDialog>().size(), 1u);
}

TEST_F(WorldMapTest, YesOpensTheCoinMarketOverTheMapAndItsThanksComeWithTheGold) {
    profile().setServerSessionId("ana-id");
    profile().setCoins(3000);
    profile().getPendingPurchases() = {kSmallPack, kSmallPack};
    enterAt(0);
    ASSERT_TRUE(run("tap \"YES\"\nuntil \"Your purchase of 10000 gold coins\" 1"));
    const CoinMarket* market = sights::node<CoinMarket>();
    ASSERT_TRUE(market);
    // The market is a child of the map's scene and not a scene of its own, so the map is still
    // there when it closes.
    EXPECT_EQ(market->getParent(), sights::node<MapScene>());
    EXPECT_EQ(market->getZOrder(), 30);
    EXPECT_EQ(market->getTag(), 1);
    EXPECT_EQ(sights::node<PopUpDialog>()->getParent(), market);
    // The gold is in the save and the list is empty while the thanks are still on the screen: 3000
    // + 2 * 5000 = 13000.
    EXPECT_EQ(stored()->getCoins(), 13000);
    EXPECT_TRUE(stored()->getPendingPurchases().empty());

    ASSERT_TRUE(run("tap \"CLOSE\"\nwait 0.5\nback\nwait 0.5"));
    EXPECT_FALSE(sights::node<CoinMarket>());
    ASSERT_TRUE(sights::node<MapScene>());
    EXPECT_EQ(sights::node<CCCoinControl>()->getCoins(), 13000);
}

// A purchase accepted on the map is saved as gold in one go, so that a kill at any moment neither loses nor repeats it.
TEST_F(WorldMapTest, APurchaseAcceptedOnTheMapArrivesOnceWhenTheGameIsKilledOnTheWay) {
    const struct {
        // Up to 0.1 seconds after YES the purchase is still pending and is asked about again. From
        // 0.3 seconds on the gold is saved and the question must not return.
        float killedAfter;
        bool askedAgain;
    } cases[] = {{0, true}, {0.1f, true}, {0.3f, false}, {1, false}};
    for (const auto& [killedAfter, askedAgain] : cases) {
        profile().setCoins(3000);
        profile().getPendingPurchases() = {kSmallPack};
        profile().saveProfile();
        enterAt(0);
        ASSERT_TRUE(run("tap \"YES\""));
        player.wait(killedAfter);
        ASSERT_TRUE(did(player.killAndRelaunch()));
        ASSERT_TRUE(did(player.open("title")));
        enterAt(0);
        EXPECT_EQ(shows("YES"), askedAgain) << killedAfter;
        if (askedAgain) {
            ASSERT_TRUE(run("tap \"YES\"\nuntil \"PURCHASES\" 1"));
        }
        // 8000 in all four cases: 3000 would mean a lost purchase, 13000 one that was paid out
        // twice.
        EXPECT_EQ(stored()->getCoins(), 8000) << killedAfter;
        EXPECT_TRUE(stored()->getPendingPurchases().empty()) << killedAfter;
    }
}

} // namespace
