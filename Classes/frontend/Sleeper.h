#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {
class ParticleSystem;
}

/// The hero asleep by the campfire, who wakes to celebrate each new level. He stands on his position.
class Sleeper final : public engine::Sprite {
public:
    static Sleeper* create() { return engine::make<Sleeper>(); }
    Sleeper();

    void makeSleepAnimation();
    /// Starts over if he is celebrating already.
    void makeLevelUpAnimation();

private:
    void startSparks();
    void addWing(float x, bool flipped, float leapSeconds);

    engine::Weak<engine::ParticleSystem> _sparks;
};
