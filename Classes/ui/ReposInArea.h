#pragma once

#include "engine/scene/Layer.h"

/// An area in which a sprite keeps fading away and turning up somewhere else, like the eyes in the forest.
class ReposInArea final : public engine::Layer {
public:
    /// The sprite rests for `delay` seconds wherever it turns up.
    static ReposInArea* create(engine::Node* sprite, engine::Size area, float delay) {
        return engine::make<ReposInArea>(sprite, area, delay);
    }
    ReposInArea(engine::Node* sprite, engine::Size area, float delay);

    void start();
    /// Ends the wandering; whatever else the sprite does goes on.
    void stop();
    /// Puts the sprite at a random place, wholly inside the area.
    void repos();

private:
    engine::Node* _sprite;
    float _delay;
};
