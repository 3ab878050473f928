#pragma once

#include "Classes/map/MapCamera.h"

#include <optional>
#include <vector>

class MapPoint;
class WorldMap;

/// The player's fingers on the world map: one drags it or taps a point, and two zoom it.
class MapGestures final : public engine::Node {
public:
    struct Events {
        /// Asked first at each touch-down. True leaves the map alone, and hands the finger's lift to
        /// `takenTouchLifted`.
        std::function<bool()> takesTouch;
        /// A finger that `takesTouch` took has lifted. One that is cancelled instead presses nothing, as every
        /// button has it, and the wheel's pinch always is.
        std::function<void()> takenTouchLifted;
        std::function<void(MapPoint&)> tapped;
    };

    static MapGestures* create(WorldMap& map, MapCamera& camera, Events events) {
        return engine::make<MapGestures>(map, camera, std::move(events));
    }
    MapGestures(WorldMap& map, MapCamera& camera, Events events);

private:
    enum class Gesture { None, Drag, Pinch };

    void touchBegan(const engine::Touch& touch);
    void beginDrag(const engine::Touch& touch);
    void beginPinch(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void forget(const engine::Touch& touch);

    WorldMap& _map;
    MapCamera& _camera;
    Events _events;
    engine::Listener _fingers;

    Gesture _gesture = Gesture::None;
    std::optional<engine::Touch> _first;
    std::optional<engine::Touch> _second;
    std::vector<int> _taken;            ///< The fingers that `takesTouch` took, by id.
    MapPoint* _selectedPoint = nullptr; ///< Set for as long as the touch can still be a tap.
    MapCamera::View _startView;
    engine::Vec2 _pinchCentre;
    float _pinchStartDistance = 0;
};
