/*
 * Sets up three particle effects by building a configuration, handing it to the engine's particle
 * system and placing the node low in the middle of the screen. Only the focused kind also
 * schedules its own removal.
 */
#include "Classes/ui/Particles.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr ParticleColor kUntinted = {1, 1, 1, 1};
constexpr Varied<ParticleColor> kEndColor = {kUntinted, {0, 0, 0, 0.5f}};
constexpr float kFocusLife = 1.2f;

ParticleConfig stream(std::string_view picture, int count, float seconds) {
    return {
        .picture = std::string(picture),
        .count = count,
        .emissionRate = 8,
        .duration = seconds,
        .life = {0.5f},
        .positionVariance = {30, 5},
        .angle = {90},
        .speed = {170},
        .startSize = {15, 10},
        .startColor = {kUntinted, {0, 0, 0, 1}},
        .endColor = kEndColor,
    };
}

// Starts from the stream's settings, so a change to its angle, spread or colours reaches both
// effects. At speed 40 for 1.2 seconds a spark covers about 48 points, against 85 for the stream's
// 170 over half a second.
ParticleConfig focus(std::string_view picture, int count, float seconds) {
    ParticleConfig config = stream(picture, count, seconds);
    config.emissionRate = 4;
    config.life = {kFocusLife};
    config.speed = {40};
    config.startSize = {5, 3};
    return config;
}

// Sets neither a duration nor a start colour, so the configuration's defaults hold for both.
ParticleConfig glow(std::string_view picture, int count) {
    return {
        .picture = std::string(picture),
        .count = count,
        .emissionRate = 8,
        .life = {0.86f},
        .positionVariance = {30, 20},
        .angle = {0, 360},
        .speed = {6, 0.1f},
        .startSize = {38, 19},
        .endColor = kEndColor,
    };
}

Vec2 usualPlace() {
    return {screenWidth() / 2, 60};
}

} // namespace

Particles::Particles(std::string_view picture, int count, int seconds)
    : ParticleSystem(stream(picture, count, static_cast<float>(seconds))) {
    setPosition(usualPlace());
}

FocusedParticles::FocusedParticles(std::string_view picture, int count, float seconds)
    : ParticleSystem(focus(picture, count, seconds)) {
    setPosition(usualPlace());
    // A spark born at the very end still has its whole life to run, so 3 seconds of emission mean
    // removal after 4.2. The length must be a real one: kEndless would remove the node after 0.2
    // seconds.
    run(sequence(delay(seconds + kFocusLife), removeSelf()));
}

LigthEffectParticles::LigthEffectParticles(std::string_view picture, int count) : ParticleSystem(glow(picture, count)) {
    setPosition(usualPlace());
}
