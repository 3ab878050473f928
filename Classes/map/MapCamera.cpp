#include "Classes/map/MapCamera.h"

#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFirstZoom = 0.8f;
constexpr float kLeastZoom = 0.65f;
constexpr float kMostZoom = 1.5f;

/// The target roams freely in the middle third across and on the middle line up, and this far beyond them.
constexpr float kSlack = 25;
constexpr float kMostPerStep = 1.5f;

/// A map that is smaller than the screen keeps to its right or its top.
float covering(float centre, float mapLength, float screenLength) {
    return std::max(std::min(centre, mapLength / 2), screenLength - mapLength / 2);
}

/// How far the map moves along one axis for a target at `place`, which should stay `margin` from both edges.
float catchUp(float place, float screenLength, float margin) {
    const float step = std::min(std::trunc(std::abs(place - (screenLength / 2 - kSlack))), kMostPerStep);
    if (place < margin) return step;
    return place > screenLength - margin ? -step : 0;
}

} // namespace

MapCamera::MapCamera(Node* map) : _map(addChild(map)) {
    _map->setScale(kFirstZoom);
}

Vec2 MapCamera::withinBounds(Vec2 position) const {
    const Size shown = _map->getContentSize() * _map->getScaleX();
    return {covering(position.x, shown.width, screenWidth()), covering(position.y, shown.height, screenHeight())};
}

Vec2 MapCamera::calcMapPositionToCenter(Vec2 point) const {
    return withinBounds(screenCentre() - (point - _map->getCentre()) * _map->getScaleX());
}

void MapCamera::zoom(const View& from, float factor, Vec2 about) {
    const float scale = from.zoom * factor;
    if (scale <= kLeastZoom || scale >= kMostZoom) return;
    _map->setScale(scale);
    moveMapTo(about + (from.position - about) * factor);
}

void MapCamera::follow(Node* target) {
    _target = target;
    scheduleUpdate();
}

void MapCamera::update(float) {
    const Vec2 place = _map->toWorld(_target->getPosition());
    moveMapTo(_map->getPosition() + Vec2{catchUp(place.x, screenWidth(), screenWidth() / 3 - kSlack),
                                         catchUp(place.y, screenHeight(), screenHeight() / 2 - kSlack)});
}
