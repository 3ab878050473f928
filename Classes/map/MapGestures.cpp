/*
 * Turns finger events into drags, pinches and taps for the world map. Each touch-down is offered
 * to takesTouch, and a finger refused there becomes the first, which drags, or the second, which
 * pinches. Moves are applied to the camera view recorded at the latest touch-down, and a lift
 * reports a tap if the selected point has survived until then.
 */
#include "Classes/map/MapGestures.h"

#include "Classes/map/WorldMap.h"

#include <algorithm>

using namespace engine;

namespace {

/// A finger that strays further than this is no longer tapping.
constexpr float kTapReach = 10;

} // namespace

MapGestures::MapGestures(WorldMap& map, MapCamera& camera, Events events)
    : _map(map),
      _camera(camera),
      _events(std::move(events)),
      _fingers(listenToFingers({
          .began = [this](const Touch& touch) { touchBegan(touch); },
          .moved = [this](const Touch& touch) { touchMoved(touch); },
          .ended = [this](const Touch& touch) { touchEnded(touch); },
          .cancelled = [this](const Touch& touch) { forget(touch); },
      })) {}

// A third finger ends whatever the other two were doing.
void MapGestures::touchBegan(const Touch& touch) {
    _gesture = Gesture::None;
    _selectedPoint = nullptr;
    // Drag and zoom are both computed from this view rather than from the previous move, so small
    // errors do not add up.
    _startView = _camera.getView();
    std::erase(_taken, touch.id);
    if (_events.takesTouch()) return _taken.push_back(touch.id);
    if (!_first) {
        beginDrag(touch);
    } else if (!_second) {
        beginPinch(touch);
    }
}

void MapGestures::beginDrag(const Touch& touch) {
    _selectedPoint = _map.getPointAt(touch);
    // A touch on the door drags nothing and leaves the camera following. The finger is not stored,
    // so straying does not cancel the tap; isBeenTouch decides at the lift.
    if (_selectedPoint == _map.getDoor()) return;
    _gesture = Gesture::Drag;
    _first = touch;
    _camera.stopFollowing();
}

// Measured from where the first finger is now, so that the zoom does not jump after a drag.
void MapGestures::beginPinch(const Touch& touch) {
    _gesture = Gesture::Pinch;
    _second = touch;
    _pinchCentre = (_first->location + touch.location) / 2;
    _pinchStartDistance = distance(_first->location, touch.location);
}

void MapGestures::touchMoved(const Touch& touch) {
    for (auto* finger : {&_first, &_second}) {
        if (*finger && (*finger)->id == touch.id) *finger = touch;
    }
    if (_gesture == Gesture::Drag && _first) {
        const Vec2 stroke = _first->location - _first->start;
        if (stroke.length() > kTapReach) _selectedPoint = nullptr;
        _camera.moveMapTo(_startView.position + stroke);
    } else if (_gesture == Gesture::Pinch && _first && _second && _pinchStartDistance > 0) {
        // Fingers that start 100 apart and are now 150 apart give a factor of 1.5, taking a zoom
        // of 0.8 to 1.2.
        _camera.zoom(_startView, distance(_first->location, _second->location) / _pinchStartDistance, _pinchCentre);
    }
}

void MapGestures::touchEnded(const Touch& touch) {
    // Both answers are read before forget, which clears the point and the id.
    MapPoint* point = _selectedPoint;
    const bool taken = std::ranges::find(_taken, touch.id) != _taken.end();
    forget(touch);
    if (taken) return _events.takenTouchLifted();
    if (point && point->isBeenTouch(touch)) _events.tapped(*point);
}

void MapGestures::forget(const Touch& touch) {
    std::erase(_taken, touch.id);
    _selectedPoint = nullptr;
    for (auto* finger : {&_first, &_second}) {
        if (*finger && (*finger)->id == touch.id) finger->reset();
    }
}
