#pragma once

#include "Classes/map/MapGrid.h"
#include "Classes/map/MapPoint.h"
#include "engine/graphics/Sprite.h"

#include <vector>

class MapWalker;

/// The landscape of Lumenfold with all that stands on it: the session profile's points, the fog behind each closed
/// lock, the creatures, and the hero.
class WorldMap final : public engine::Sprite, public MapPointListener {
public:
    enum class Z { Finger = 4, Hero = 12, Fog = 14 };

    static WorldMap* create() { return engine::make<WorldMap>(); }
    WorldMap();

    // Points
    /// In the order of the path, from the start to the castle door.
    const std::vector<MapPoint*>& getPoints() const { return _points; }
    /// Null when there is no such point.
    MapPoint* getPoint(int world, int slot) const;
    MapPoint* getFirstLevel() const;
    MapPoint* getLock(int world) const;
    MapPoint* getDoor() const { return _points.back(); }

    // Taps. They are off until someone allows them.
    void listenMapTouches(bool listen = true) { _mapTouchesEnabled = listen; }
    bool isListeningToTouches() const { return _mapTouchesEnabled; }
    /// Null while taps are off. Where two points overlap, the nearer one.
    MapPoint* getPointAt(const engine::Touch& touch) const;

    // The hero
    MapWalker* getHero() const { return _hero; }
    /// He stops dead, and an exclamation mark pops up over his head.
    void startleHero();

private:
    std::vector<engine::Vec2> addPoints();
    void addHero(std::vector<engine::Vec2> path);
    void addFog();
    static void animaNiebla(Node& fog);
    void lockOpened(int world) override;

    MapGrid _grid;
    std::vector<MapPoint*> _points;
    MapWalker* _hero = nullptr;
    Node* _exclamation = nullptr;
    bool _mapTouchesEnabled = false;
};
