/*
 * Turns the path table into the living map. Each table entry gives a position on the path, and
 * those that belong to a world also become touchable points whose state comes from the session
 * profile. The hero is handed the same path, bends and all. Fog goes over the worlds whose lock
 * point is closed, tagged by world, so that a lock which reports its opening can have its own fog
 * cleared.
 */
#include "Classes/map/WorldMap.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/map/MapScenery.h"
#include "Classes/map/MapWalker.h"
#include "Classes/map/WorldPath.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kWalkingSpeed = 130;
/// The hero's feet are a little below the path, so that he stands on a point and not behind it.
constexpr Vec2 kHeroAnchor{0.5f, 1.0f / 6};
/// How far the path stops short of the door's middle, in door heights.
constexpr float kDoorstep = 0.35f;

constexpr int kFirstFogTag = 90;
constexpr int kFogBreath = 25;

struct Fog {
    Vec2 anchor;
    Vec2 square;
    Vec2 overhang; ///< Points past the map's edge, so that no seam shows.
    int opacity = kOpaque;
};

/// By the lock that it lies behind.
constexpr Fog kFogs[] = {
    {anchor::kBottomLeft, {0, 5}, {-1, 0}, 190}, {anchor::kBottomRight, {20, 8}, {1, 0}},
    {anchor::kBottomLeft, {0, 15}, {-1, 0}},     {anchor::kBottomLeft, {0, 17}, {-1, 0}},
    {anchor::kBottomLeft, {0, 22}, {-1, 0}},     {anchor::kBottomLeft, {0, 29}, {-1, 0}},
    {anchor::kBottomLeft, {0, 34}, {-1, 0}},     {anchor::kTopLeft, {0, 44}, {-1, 1}},
};

// The castle's world number equals the count of worlds, so it is answered before that number could
// index the profile's worlds. The first slot of world 0 is the start, whatever the profile holds
// for it.
PointType storedState(int world, int slot) {
    if (world == worldPath::kCastleWorld) return PointType::CastleDoorClosed;
    if (world == 0 && slot == worldPath::kStartSlot) return PointType::Start;
    return CCSharedProfile::getSessionProfile()->worldMapPoints[world][slot].state;
}

} // namespace

// The points must come first: they yield the hero's path, and addFog looks for the locks among
// them.
WorldMap::WorldMap() : Sprite("Mapa_paisajes.png"), _grid(getContentSize(), worldPath::kColumns, worldPath::kRows) {
    addHero(addPoints());
    addFog();
    addMapScenery(*this, _grid);
}

// Points

/// Answers the whole path, bends included.
std::vector<Vec2> WorldMap::addPoints() {
    std::vector<Vec2> path;
    for (const auto& [square, world, slot] : worldPath::kPositions) {
        // A point is numbered by its place on the whole path, not in _points. The bend at {14, 4}
        // takes index 2, so world 0's slot 2 has path index 3 though it is the third point.
        const int index = static_cast<int>(path.size());
        path.push_back(_grid.translatePosition(square));
        if (world == worldPath::kNoWorld) continue;
        _points.push_back(addChild(MapPoint::create(path.back(), index, true, storedState(world, slot), world, slot)));
        _points.back()->setPointListener(this);
    }
    // This relies on the castle door closing the table, since only then do getDoor() and
    // path.back() mean the same stop.
    path.back().y -= kDoorstep * getDoor()->getHeight();
    getDoor()->setPosition(path.back());
    return path;
}

MapPoint* WorldMap::getPoint(int world, int slot) const {
    const auto found = std::ranges::find_if(_points, [&](const MapPoint* point) {
        return point->getMarkWorld() == world && point->getMarkLevel() == slot;
    });
    return found == _points.end() ? nullptr : *found;
}

MapPoint* WorldMap::getFirstLevel() const {
    return getPoint(0, worldPath::kFirstLevelSlot);
}

MapPoint* WorldMap::getLock(int world) const {
    return getPoint(world, worldPath::kLock);
}

MapPoint* WorldMap::getPointAt(const Touch& touch) const {
    if (!_mapTouchesEnabled) return nullptr;
    const auto reach = [place = toLocal(touch.location)](const MapPoint* point) {
        return distance(point->getMapPoint(), place);
    };
    MapPoint* nearest = nullptr;
    for (MapPoint* point : _points) {
        // The comparison is strict, so of two points equally near the one earlier on the path
        // wins.
        if (point->isVisitable() && point->isBeenTouch(touch) && (!nearest || reach(point) < reach(nearest))) {
            nearest = point;
        }
    }
    return nearest;
}

// The hero

void WorldMap::addHero(std::vector<Vec2> path) {
    const Action stride = animate(StaticUtils::createAnimation("animacion_mapa_%d.png", 0.09f));
    const Action gait = sequence(stride, stride.reversed());
    _hero = addChild(MapWalker::create("animacion_mapa_0.png", gait, std::move(path), kWalkingSpeed), Z::Hero);
    _hero->setAnchor(kHeroAnchor);
    _hero->standAt(CCSharedProfile::getSessionProfile()->getLastPositionIndex());

    // As the hero's child the mark moves with him. It waits at scale 0, unseen, until
    // startleHero() lets it grow.
    _exclamation = _hero->addChild(Sprite::create("exclamacion_mapa.png"));
    _exclamation->setPosition({(_hero->getWidth() + _exclamation->getWidth()) / 2, _hero->getHeight() - 5});
    _exclamation->setScale(0);
}

void WorldMap::startleHero() {
    _hero->stopGait();
    _exclamation->run(scaleTo(0.2f, 1));
}

// Fog

void WorldMap::addFog() {
    for (int world = 0; world < CCProfile::kWorldCount; ++world) {
        if (const MapPoint* lock = getLock(world); !lock || lock->getMarkData() != PointType::LockClosed) continue;
        // The world number picks the layout, the image and the tag, so kFogs needs an entry for
        // each world. World 3 gets tag 93.
        const Fog& layout = kFogs[world];
        Sprite* fog = addChild(Sprite::create(format("niebla_%d.png", world)), Z::Fog, kFirstFogTag + world);
        fog->place(layout.anchor, _grid.translatePosition(layout.square) + layout.overhang);
        fog->setOpacity(layout.opacity);
        animaNiebla(*fog);
    }
}

// The opacity is read while the actions are built, so it must be set before this call. A fog at
// 190 swings between 165 and 190. Each half of the scaling lasts a second longer than a fade: with
// 2 seconds, fading repeats every 4 and scaling every 6, so the two drift apart.
void WorldMap::animaNiebla(Node& fog) {
    const auto seconds = static_cast<float>(randomBetween(1, 3));
    fog.run(forever(sequence(fadeTo(seconds, fog.getOpacity() - kFogBreath), fadeTo(seconds, fog.getOpacity()))));
    fog.run(forever(sequence(scaleTo(seconds + 1, 1.1f), scaleTo(seconds + 1, 1))));
}

// Only a closed lock has fog behind it, and the fog may have cleared already.
void WorldMap::lockOpened(int world) {
    Node* fog = getChildByTag(kFirstFogTag + world);
    if (!fog) return;
    // Both endless actions have to stop first, or the breathing would keep pulling the opacity
    // back up against the fade.
    fog->stopAllActions();
    fog->run(sequence(fadeOut(1), removeSelf()));
}
