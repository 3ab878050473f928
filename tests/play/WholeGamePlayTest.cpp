#include "Classes/adventure/GameLayer.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/frontend/ShopLayer.h"
#include "Classes/map/AnimationSequences.h"
#include "Classes/map/CastleMap.h"
#include "Classes/map/MapWalker.h"
#include "Classes/map/WorldMap.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/versus/DuelScene.h"
#include "engine/base/Random.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Seeds.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/LevelBot.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

using Items = ItemData::Items;

/// The adventure from the splash to the offer of a replay, by touch alone, as a newcomer would play it: levels that
/// fall short of their lock's stars are played again, and the items that objectives ask for are bought beforehand.
class WholeGamePlayTest : public GameFixture, public testing::WithParamInterface<int> {
protected:
    static CCProfile& profile() { return *CCSharedProfile::getSessionProfile(); }
    static std::shared_ptr<CCProfile> stored() { return CCProfile::create("Ada"); }
    static WorldMap* map() { return sights::node<WorldMap>(); }
    static int starsOn(int world, int slot) { return starsOf(profile().worldMapPoints[world][slot].state); }

    template <class Screen>
    testing::AssertionResult reaches(float seconds = ScriptedPlayer::kPatience) {
        return did(player.until([] { return sights::node<Screen>() != nullptr; }, seconds));
    }

    // The map

    /// The map's arrivals take their time, the guide's tips are read to their end, and where he points, one goes.
    testing::AssertionResult settle() {
        player.wait(4.5f);
        for (int pages = 0; pages < 20; ++pages) {
            const auto* tip = sights::node<CCTipWindow>();
            if (!tip || !tip->isVisible()) break;
            player.tap(sights::centreOf(tip));
            player.wait(1.5f);
        }
        if (isPointedAt("icono_tienda.png")) return shop({});
        // The hero shows up after the last page, and only then may he be sent anywhere.
        return did(player.until([] { return map()->isListeningToTouches(); }, 10));
    }
    static bool isPointedAt(std::string_view frame) {
        const auto target = sights::findFrame(frame);
        const std::vector<Sight> seen = sights::all();
        return target && std::ranges::any_of(seen, [&](const Sight& sight) {
                   return sight.name.starts_with("dedo_") &&
                          distance(sight.bounds.centre(), target->bounds.centre()) < 60;
               });
    }

    /// Drags the map until the point lies well inside the screen, as a player looks for it.
    void lookAt(const MapPoint& point) {
        constexpr Rect kInView{50, 90, 220, 300};
        constexpr Vec2 kMiddle{160, 240};
        for (int strokes = 0; strokes < 6 && !kInView.contains(sights::centreOf(&point)); ++strokes) {
            // A stroke that starts on the door does not move the map.
            const Vec2 from = distance(sights::centreOf(map()->getDoor()), kMiddle) < 40 ? Vec2{60, 240} : kMiddle;
            player.drag(from, from + kMiddle - sights::centreOf(&point));
            player.wait(0.3f);
        }
    }
    void tapPoint(const MapPoint& point) {
        lookAt(point);
        player.tap(sights::centreOf(&point));
    }
    testing::AssertionResult backOnTheMap() {
        if (auto there = tapThroughTo<WorldMap>(); !there) return there;
        return settle();
    }

    // The shop

    /// Buys one of each of the items, from the map and back to it. On a first visit the way out also turns the
    /// shopkeeper's pages.
    testing::AssertionResult shop(const std::vector<Items>& items) {
        if (!player.tapFrame("icono_tienda.png") || !reaches<ShopLayer>()) return did(false);
        player.wait(2);
        for (const Items item : items) {
            if (!buy(item)) return testing::AssertionFailure() << "the shop has no " << static_cast<int>(item);
        }
        for (int taps = 0; taps < 8 && !reaches<WorldMap>(2); ++taps) {
            if (!player.tapFrame("icono_volver.png")) return did(false);
        }
        return settle();
    }
    /// Looks for the item's shelf, scrolling down the table, and taps the button under its name.
    bool buy(Items item) {
        constexpr float kShelfTop = 380;
        constexpr float kShelfBottom = 150;
        const int before = profile().getItemQuantity(item);
        for (int strokes = 0; strokes < 8; ++strokes) {
            const auto icon = sights::findFrame(ItemData::getItemSpriteName(item));
            if (icon && icon->bounds.centre().y < kShelfTop && icon->bounds.centre().y > kShelfBottom) {
                // The button lies under the name, above the next shelf's.
                const std::vector<Sight> seen = sights::all();
                const auto button = std::ranges::min_element(seen, {}, [&](const Sight& sight) {
                    const float below = icon->bounds.centre().y - sight.bounds.centre().y;
                    return sight.name == translate("USE GOLD") && below > 0 ? below : std::numeric_limits<float>::max();
                });
                player.tap(button->bounds.centre());
                player.wait(1);
                return profile().getItemQuantity(item) > before;
            }
            // The shelves glide on for a while, and take no order until they rest.
            player.drag({160, 200}, {160, 270});
            player.wait(3);
        }
        return false;
    }
    /// What the objectives that are still to meet ask to be used, the bag lacks and the gold buys.
    static std::vector<Items> missingFor(int world, int slot) {
        std::vector<Items> missing;
        int gold = profile().getCoins();
        const LevelDefinition level = LevelDefinition::getLevelDefinition(world, slot);
        for (std::size_t index = 0; index < level.objectives.size(); ++index) {
            const std::vector<Items> asked = itemsAskedBy(level.objectives[index].getAchievmentType());
            const bool held =
                std::ranges::any_of(asked, [](Items item) { return profile().getItemQuantity(item) > 0; });
            if (asked.empty() || held || profile().worldMapPoints[world][slot].objectives[index]) continue;
            if (ItemData::getItemPrize(asked.front()) > gold) continue;
            gold -= ItemData::getItemPrize(asked.front());
            missing.push_back(asked.front());
        }
        return missing;
    }

    // Playing

    testing::AssertionResult winLevel(int world, int slot) {
        if (const auto missing = missingFor(world, slot); !missing.empty()) {
            if (auto bought = shop(missing); !bought) return bought;
        }
        tapPoint(*map()->getPoint(world, slot));
        if (!reaches<GameLayer>(20)) return did(false);
        if (!autoplay(player, Aim::Win)) return did(false);
        return backOnTheMap();
    }
    /// Plays the levels again, the poorest first and each in its turn, until the stars open the lock.
    testing::AssertionResult earnLock(int world) {
        constexpr int kMostTries = 10;
        const int first = world == 0 ? 1 : 0;
        const int needed = LevelDefinition::getLockStars(world);
        std::array<int, CCProfile::kLevelsPerWorld> replays{};
        for (int tries = 0; tries < kMostTries && profile().getWorldStars(world) < needed; ++tries) {
            int chosen = first;
            for (int slot = first; slot < CCProfile::kLevelsPerWorld; ++slot) {
                const auto rank = [&](int level) { return std::pair(starsOn(world, level), replays[level]); };
                if (rank(slot) < rank(chosen)) chosen = slot;
            }
            ++replays[chosen];
            if (auto won = winLevel(world, chosen); !won) return won;
        }
        if (profile().getWorldStars(world) >= needed) return testing::AssertionSuccess();
        return testing::AssertionFailure() << profile().getWorldStars(world) << " stars of " << needed;
    }
    /// The monster waits behind the lock on the way to the next world's first level, or to the door.
    testing::AssertionResult beatMonster(int world) {
        const int next = world + 1;
        tapPoint(next < CCProfile::kWorldCount ? *map()->getPoint(next, 0) : *map()->getDoor());
        if (!reaches<DuelScene>(30) || !autoplay(player, Aim::Win)) return did(false);
        return backOnTheMap();
    }

    // The castle

    /// The results of the last fight, then the films of the ending and the credits, which play to their end.
    testing::AssertionResult watchTheEnding() {
        for (int tries = 0; tries < 100 && !shows("CONTINUE"); ++tries) {
            if (showsFrame("icono_go.png")) {
                player.tapFrame("icono_go.png");
            } else if (!sights::node<AnimationSequences>()) {
                player.tap({160, 440});
            }
            player.wait(2);
        }
        return did(player.untilText("CONTINUE", 1));
    }

    void newcomerArrives() {
        ASSERT_TRUE(
            run("until \"NEW PROFILE\"\ntap frame background_editor_perfil.png\ntype \"Ada\"\nwait 0.2\n"
                "tap \"OK\"\nuntil \"START\"\nwait 2\ntap \"START\""));
        ASSERT_TRUE(reaches<DuelScene>());
        ASSERT_TRUE(run("play"));
        ASSERT_TRUE(reaches<WorldMap>());
        ASSERT_TRUE(settle());
    }
    /// A new process would find the same: the game quits in good order and starts again on the same saves.
    void comesBack() {
        ASSERT_TRUE(player.relaunch());
        ASSERT_TRUE(run("until \"START\"\nwait 2\ntap \"START\""));
        ASSERT_TRUE(reaches<WorldMap>());
        ASSERT_TRUE(settle());
    }
};

TEST_P(WholeGamePlayTest, ANewcomerPlaysFromTheSplashToTheOfferOfAReplay) {
    constexpr int kWorldBeforeTheRelaunch = 3;
    seedRandom(GetParam());
    newcomerArrives();
    EXPECT_EQ(profile().getDificulty(), Difficulty::Easy);

    // A lock that the stars do not open yet, and that the gold does not buy.
    tapPoint(*map()->getLock(0));
    ASSERT_TRUE(run("until \"OPEN 1000\" 10\nwait 1\ntap \"OPEN 1000\"\nwait 1\ntap \"CLOSE\"\nwait 1"));
    EXPECT_EQ(map()->getLock(0)->getMarkData(), PointType::LockClosed);

    for (int world = 0; world < CCProfile::kWorldCount; ++world) {
        SCOPED_TRACE(fmt::format("world {}", world));
        for (int slot = world == 0 ? 1 : 0; slot < CCProfile::kLevelsPerWorld; ++slot) {
            SCOPED_TRACE(fmt::format("level {}", slot));
            ASSERT_TRUE(winLevel(world, slot));
            EXPECT_TRUE(isPassedLevel(stored()->worldMapPoints[world][slot].state));
        }
        ASSERT_TRUE(earnLock(world));
        ASSERT_TRUE(beatMonster(world));
        EXPECT_EQ(stored()->worldMapPoints[world][CCProfile::kLockSlot].state, PointType::MonsterBeaten);

        if (world == kWorldBeforeTheRelaunch) {
            const int heroAt = map()->getHero()->getPathIndex();
            comesBack();
            EXPECT_EQ(map()->getHero()->getPathIndex(), heroAt);
            EXPECT_EQ(map()->getLock(world)->getMarkData(), PointType::MonsterBeaten);
            EXPECT_EQ(map()->getPoint(world + 1, 0)->getMarkData(), PointType::Next);
        }
    }

    // The story of the arrival is told in full.
    EXPECT_EQ(map()->getDoor()->getMarkData(), PointType::CastleDoorOpen);
    tapPoint(*map()->getDoor());
    ASSERT_TRUE(reaches<AnimationSequences>());
    ASSERT_TRUE(reaches<CastleMap>(180));
    for (int number = 0; number <= CCProfile::kWorldCount; ++number) {
        SCOPED_TRACE(fmt::format("castle fight {}", number));
        player.wait(2.5f);
        const MapPoint& fight = *sights::nodes<MapPoint>().at(number);
        ASSERT_EQ(fight.getMarkData(), PointType::CastleNext);
        player.tap(sights::centreOf(&fight));
        ASSERT_TRUE(reaches<DuelScene>());
        ASSERT_TRUE(autoplay(player, Aim::Win));
        if (number < CCProfile::kWorldCount) {
            ASSERT_TRUE(tapThroughTo<CastleMap>());
        }
    }

    ASSERT_TRUE(watchTheEnding());
    EXPECT_EQ(stored()->castleMapPoints.back().front(), PointType::CastlePassed);
    ASSERT_TRUE(run("wait 1\ntap \"CONTINUE\"\nuntil \"WANT MORE?\" 5\nwait 1\ntap \"YES\""));
    ASSERT_TRUE(reaches<PresentationScene>());
    EXPECT_EQ(stored()->getDificulty(), Difficulty::Normal);

    // The harder game starts from the first level, and the gold won in the first buys its way past a lock.
    ASSERT_TRUE(run("until \"START\"\nwait 2\ntap \"START\""));
    ASSERT_TRUE(reaches<WorldMap>());
    ASSERT_TRUE(settle());
    EXPECT_EQ(map()->getFirstLevel()->getMarkData(), PointType::Next);
    const int gold = profile().getCoins();
    ASSERT_GE(gold, 1000);
    tapPoint(*map()->getLock(0));
    ASSERT_TRUE(run("until \"OPEN 1000\" 10\nwait 1\ntap \"OPEN 1000\"\nwait 2"));
    EXPECT_EQ(stored()->worldMapPoints[0][CCProfile::kLockSlot].state, PointType::LockOpened);
    EXPECT_EQ(stored()->getCoins(), gold - 1000);
    fmt::print("The game was played through in {:.0f} s of game time.\n", player.getSeconds());
}

// One journey takes under half a minute with the sanitizers; QUILLMOOR_SEEDS=1-20 tries others.
INSTANTIATE_TEST_SUITE_P(Seed, WholeGamePlayTest, seedsToTry(1), testing::PrintToStringParamName());

} // namespace
