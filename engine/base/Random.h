#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <iterator>
#include <utility>

// The one source of chance: the same seed gives the same game.
namespace engine {

void seedRandom(std::uint64_t seed);

/// Uniform from 0 to 2147483647.
int randomInt();
/// Uniform from 0 to `bound` - 1; 0 when there is nothing to choose from.
int randomBelow(int bound);
/// Uniform from `low` to `high`, both included.
int randomBetween(int low, int high);
/// Uniform from `low` up to `high`.
float randomReal(float low = 0, float high = 1);
/// A point of the area, a whole number of points from its origin each way.
Vec2 randomPointIn(const Rect& area);

template <class List>
void shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[count - 1], list[randomBelow(count)]);
    }
}

} // namespace engine
