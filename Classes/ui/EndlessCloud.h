#pragma once

#include "engine/action/Action.h"
#include "engine/base/Object.h"

#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// An endless file of one sprite's copies that drifts across the screen: clouds, or fish.
/// It is no node: once started, it lives for as long as one of its sprites is on the move.
class EndlessCloud final : public engine::Object {
public:
    /// `sprite` is already in its place in its parent, which also gets the copies. `speed` is in points a second to
    /// the right, `gap` is left free between neighbours, and every copy runs `action`.
    static EndlessCloud* create(engine::Sprite* sprite, float speed, float gap, const engine::Action& action = {}) {
        return engine::make<EndlessCloud>(sprite, speed, gap, action);
    }
    EndlessCloud(engine::Sprite* sprite, float speed, float gap, const engine::Action& action);

    void start();
    /// Stops all that the sprites do, their animations too.
    void stop();
    /// Sends a sprite that has left the screen to the back of the file.
    void repos(engine::Node& sprite);

private:
    void drift(engine::Node& sprite);

    /// Weak, because the sprites' moves hold the file.
    std::vector<engine::Weak<engine::Node>> _sprites;
    float _speed;
    float _width;
    float _spacing; ///< From the middle of one sprite to the middle of the next.
};
