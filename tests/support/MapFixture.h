#pragma once

#include "Classes/core/CCSharedProfile.h"
#include "Classes/map/MapCamera.h"
#include "Classes/map/MapWalker.h"
#include "Classes/map/WorldMap.h"
#include "tests/support/GameFixture.h"

/// The game with a player who has been introduced to the world map, which is not open yet.
class MapFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(did(player.open("title")));
        profile().setMapPresentationStatus(CCProfile::Status::Done);
    }

    static CCProfile& profile() { return *CCSharedProfile::getSessionProfile(); }
    static std::shared_ptr<CCProfile> stored() { return CCProfile::create(profile().getProfileName()); }
    static PointType& state(int world, int slot) { return profile().worldMapPoints[world][slot].state; }
    static PointType& lockState(int world) { return state(world, CCProfile::kLockSlot); }

    /// Passes every level of the world with these stars, and every world before it with its monster beaten.
    static void passWorld(int world, int stars) {
        for (int passed = 0; passed <= world; ++passed) {
            for (int slot = passed == 0 ? 1 : 0; slot < CCProfile::kLevelsPerWorld; ++slot) {
                state(passed, slot) = passedWithStars(stars);
            }
            if (passed < world) lockState(passed) = PointType::MonsterBeaten;
        }
    }

    /// Opens the map with the hero at that position of the path, and waits until all is ready for a tap.
    void enterAt(int pathIndex) {
        profile().setLastPositionIndex(pathIndex);
        ASSERT_TRUE(did(player.open("map")));
        settle();
    }
    void settle() { player.wait(4.5f); }

    static WorldMap& map() { return *sights::node<WorldMap>(); }
    static MapCamera& camera() { return *sights::node<MapCamera>(); }
    static int heroIndex() { return map().getHero()->getPathIndex(); }
    static engine::Vec2 placeOf(int world, int slot) { return sights::centreOf(map().getPoint(world, slot)); }
    /// Looks at the point first.
    void tapPoint(int world, int slot) {
        camera().moveMapTo(camera().calcMapPositionToCenter(map().getPoint(world, slot)->getPosition()));
        player.tap(placeOf(world, slot));
    }

    template <class Screen>
    bool reaches(float seconds = 10) {
        return player.until([] { return sights::node<Screen>() != nullptr; }, seconds);
    }
};
