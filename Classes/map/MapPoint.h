#pragma once

#include "Classes/core/PointType.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class MapPointListener {
public:
    virtual ~MapPointListener() = default;

    /// The world's lock has finished opening.
    virtual void lockOpened(int world) = 0;
};

/// One stop on the path of the world map or the castle map: a level, a lock, a door or a fight. It is centred on its
/// position, and its map has the pictures loaded.
class MapPoint final : public engine::Node {
public:
    using PointType = ::PointType;

    static MapPoint* create(engine::Vec2 position, int pathIndex, bool visitable, PointType type, int world, int slot) {
        return engine::make<MapPoint>(position, pathIndex, visitable, type, world, slot);
    }
    MapPoint(engine::Vec2 position, int pathIndex, bool visitable, PointType type, int world, int slot);

    static constexpr int getStars(PointType type) { return starsOf(type); }

    // State
    PointType getMarkData() const { return _type; }
    /// Changes the picture too, but not the profile.
    void setMarkData(PointType type);
    void setPointListener(MapPointListener* listener) { _listener = listener; }

    // Place. In the castle the world is the row.
    int getMarkWorld() const { return _world; }
    int getMarkLevel() const { return _slot; }
    void setMarkIndex(int world, int slot);
    /// Where it was created.
    engine::Vec2 getMapPoint() const { return _mapPoint; }
    /// Its index on the map's path.
    int getPointPosition() const { return _pathIndex; }

    // Touches
    bool isVisitable() const { return _visitable; }
    void setVisitable(bool visitable) { _visitable = visitable; }
    /// A point that shows nothing cannot be touched.
    bool isBeenTouch(const engine::Touch& touch) const;

    // Animations. Each answers its length in seconds, or 0 when the point is in no state for it.
    /// The lock counts as open from this call on, here and in the session profile, which the caller saves.
    float openLock();
    /// Turns a blocked level into the next one. Only the picture changes.
    float unBlockPoint();
    float makeLockLockedAnimation();
    float makeOpenCastleAnimation();

private:
    void removeMark();
    void addMark(std::string_view frame);
    void beckon(float largest, float smallest);
    void unlockStep();
    void callListener();

    engine::Sprite* _mark = nullptr;
    engine::Vec2 _mapPoint;
    PointType _type = PointType::Waypoint;
    int _world;
    int _slot;
    int _pathIndex;
    bool _visitable;
    engine::Weak<MapPointListener> _listener;
};
