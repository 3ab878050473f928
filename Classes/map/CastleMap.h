#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

#include <vector>

class MapPoint;
class MapWalker;

/// The last map of the adventure: nine fights on the way up the castle, with the shadow waiting at the next one.
/// It is built anew from the session profile each time it comes on screen; the pictures that it showed stay loaded in
/// between.
class CastleMap final : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::with(engine::make<CastleMap>()); }
    CastleMap();

private:
    void onEnter() override;
    void onExit() override;

    // Building
    void addHud();
    void addPath();
    void calcShadowPos();
    void calcReraduPos();

    // Playing
    bool touchBegan(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void moveReraduTo(const MapPoint& point);
    void startFight(const MapPoint& point);
    void returnToWorldMap();

    engine::Handle _sheet;
    engine::Handle _shownBefore;
    Node* _castle = nullptr;
    MapWalker* _hero = nullptr;
    std::vector<MapPoint*> _fights; ///< In the order they are fought.
    MapPoint* _exit = nullptr;
    engine::Weak<MapPoint> _selected;
    bool _shadowAppearing = false;
    engine::Listener _touches;
};
