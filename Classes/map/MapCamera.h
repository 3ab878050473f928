#pragma once

#include "engine/scene/Layer.h"

/// The window on a map that is larger than the screen. It moves and scales the map, and never looks past its edges.
class MapCamera final : public engine::Layer {
public:
    /// The map, which is anchored at its centre, becomes its child.
    static MapCamera* create(Node* map) { return engine::make<MapCamera>(map); }
    explicit MapCamera(Node* map);

    /// Where the map's centre lies on the screen, and how large the map is shown.
    struct View {
        engine::Vec2 position;
        float zoom = 1;
    };
    View getView() const { return {_map->getPosition(), _map->getScaleX()}; }

    // Moving
    void moveMapTo(engine::Vec2 position) { _map->setPosition(withinBounds(position)); }
    /// The position of the map that brings this point of it as near to the middle of the screen as it can come.
    engine::Vec2 calcMapPositionToCenter(engine::Vec2 point) const;
    /// Magnifies an earlier view about a point of the screen. Too near or too far changes nothing.
    void zoom(const View& from, float factor, engine::Vec2 about);

    // Following one of the map's children, a little at each step
    void follow(Node* target);
    void stopFollowing() { unscheduleUpdate(); }

private:
    engine::Vec2 withinBounds(engine::Vec2 position) const;
    void update(float seconds) override;

    Node* _map;
    Node* _target = nullptr;
};
