#pragma once

#include "engine/action/Actions.h"

namespace engine {
class Layer;
class Sprite;
} // namespace engine

/// Builds the animated picture of the place where a level or a duel is played.
class BackgroundGenerator {
public:
    BackgroundGenerator() = delete;

    /// 0 to 7 are the worlds and 8 to 11 the castle's floors; any other index gives the tutorial's picture.
    /// The layer loads the sheet it draws from and holds it.
    static engine::Layer* createBackground(int index);

    /// A butterfly's flight: it rises out of its start and comes into its end from below.
    static engine::Bezier getBezierPath(engine::Vec2 from, engine::Vec2 to);
    /// Sends an endless file of such fish across the parent, `speed` points a second to the right and `gap` apart.
    static void addFish(engine::Vec2 position, const engine::Action& animation, engine::Sprite* fish, float speed,
                        float gap, engine::Node* parent);
};
