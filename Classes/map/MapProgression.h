#pragma once

#include "Classes/ui/CCSequenceListener.h"
#include "engine/scene/Layer.h"

#include <vector>

class CCCoinControl;
class MapCamera;
class MapPoint;
class WorldMap;

/// The rules of the road: which level comes next, where a tap sends the hero, and what a lock does when he meets it.
///
/// The lock's window and the arrival at the castle are its children, so it belongs above the map's buttons.
class MapProgression final : public engine::Layer, public CCSequenceListener {
public:
    static MapProgression* create(WorldMap& map, MapCamera& camera, CCCoinControl* gold) {
        return engine::make<MapProgression>(map, camera, gold);
    }
    MapProgression(WorldMap& map, MapCamera& camera, CCCoinControl* gold) : _map(map), _camera(camera), _gold(gold) {}

    /// Unblocks the first level that has not been passed, or opens the castle door when there is none. A lock before
    /// that level opens too if the stars suffice. Answers the level it has unblocked, if any.
    MapPoint* checkPendingSmokeAnimation();

    /// What a tap on the point does.
    void choose(MapPoint& point);
    /// Walks towards a level or the door, as far as the locks allow, and starts what the hero comes to. A point that
    /// the map lacks is no destination.
    void goToLevel(int world, int slot);
    /// Tells the owner whenever the hero sets off.
    void setOnWalk(std::function<void()> callback) { _onWalk = std::move(callback); }

private:
    using Actions = std::vector<engine::Action>;

    void chooseLock(MapPoint& lock);
    MapPoint* findLockBefore(const MapPoint& target) const;

    // Walks
    void walkToLevel(MapPoint& target);
    void walkThroughLock(MapPoint& lock);
    void walkUpToLock(MapPoint& lock);
    void walkToMonster(MapPoint& lock);
    void walk(Actions steps, const Actions& ending);

    // Where they end
    void startLevel(MapPoint& point);
    void loadLevel(int world, int slot);
    void arriveAtCastle();
    void sequenceEnded(int sequence, int step) override;
    void startMonsterAttack(int world);
    void showLockInformation(MapPoint& lock);

    WorldMap& _map;
    MapCamera& _camera;
    CCCoinControl* _gold;
    std::function<void()> _onWalk;
};
