#pragma once

#include "engine/action/Actions.h"

namespace engine {
class Layer;
class Sprite;
} // namespace engine

/// Builds the animated picture of the place where a level or a duel is played.
class BackgroundGenerator {
public:
    /// The eight worlds, then the four floors of the castle.
    enum class Place {
        Tutorial = -1,
        Field = 0,
        Swamp = 1,
        Forest = 2,
        Beach = 3,
        Sea = 4,
        Moor = 5,
        Desert = 6,
        Volcano = 7,
        Dungeon = 8,
        Hall = 9,
        Chambers = 10,
        Battlement = 11,
    };

    BackgroundGenerator() = delete;

    /// The layer loads the sheet it draws from and holds it. An index that is no place gives the tutorial's picture.
    static engine::Layer* createBackground(int index);
    static engine::Layer* createBackground(Place place) { return createBackground(static_cast<int>(place)); }

    /// A butterfly's flight: it rises out of its start and comes into its end from below.
    static engine::Bezier getBezierPath(engine::Vec2 from, engine::Vec2 to);
    /// Sends an endless file of such fish across the parent, `speed` points a second to the right and `gap` apart.
    static void addFish(engine::Vec2 position, const engine::Action& animation, engine::Sprite* fish, float speed,
                        float gap, engine::Node* parent);
};
