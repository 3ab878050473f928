#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's numbers but not the distributions', so the ranges are cut here.
std::mt19937_64& generator() {
    thread_local std::mt19937_64 source;
    return source;
}

} // namespace

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
}

int randomInt() {
    return static_cast<int>(generator()() >> 33);
}

int randomBelow(int bound) {
    return bound > 0 ? randomInt() % bound : 0;
}

int randomBetween(int low, int high) {
    return low + randomBelow(high - low + 1);
}

float randomReal(float low, float high) {
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * static_cast<float>(randomBelow(kSteps)) / kSteps;
}

Vec2 randomPointIn(const Rect& area) {
    const auto upTo = [](float length) { return static_cast<float>(randomBelow(static_cast<int>(length))); };
    return area.origin() + Vec2{upTo(area.width), upTo(area.height)};
}

} // namespace engine
