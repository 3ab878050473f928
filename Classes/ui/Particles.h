#pragma once

#include "engine/graphics/ParticleSystem.h"

/// A stream of sparks that rises fast, as over a healing life glass. It stays until its owner removes it.
class Particles final : public engine::ParticleSystem {
public:
    static constexpr int kUsualCount = 250;
    static constexpr int kEndless = -1;

    static Particles* create(std::string_view picture, int seconds) {
        return createWithTotalParticles(picture, kUsualCount, seconds);
    }
    static Particles* createWithTotalParticles(std::string_view picture, int count, int seconds) {
        return engine::make<Particles>(picture, count, seconds);
    }
    Particles(std::string_view picture, int count, int seconds);
};

/// The small, slow sparks of a fighter who gathers a great spell. They remove themselves when the last has died.
class FocusedParticles final : public engine::ParticleSystem {
public:
    static constexpr float kUsualSeconds = 3;

    static FocusedParticles* create(std::string_view picture) {
        return createWithTotalParticles(picture, Particles::kUsualCount, kUsualSeconds);
    }
    static FocusedParticles* createWithTotalParticles(std::string_view picture, int count, float seconds) {
        return engine::make<FocusedParticles>(picture, count, seconds);
    }
    FocusedParticles(std::string_view picture, int count, float seconds);
};

/// A soft glow that goes on until it is stopped.
class LigthEffectParticles final : public engine::ParticleSystem {
public:
    static LigthEffectParticles* create(std::string_view picture) {
        return createWithTotalParticles(picture, Particles::kUsualCount);
    }
    static LigthEffectParticles* createWithTotalParticles(std::string_view picture, int count) {
        return engine::make<LigthEffectParticles>(picture, count);
    }
    LigthEffectParticles(std::string_view picture, int count);
};
