/*
 * Emits, moves and draws the particles of one emitter. Each update sends out the newborn, advances
 * all the living and then drops those whose life is over. Drawing changes nothing: it works out
 * each particle's size, spin and colour from its age as a share of its life. Random variation is
 * settled once, at birth, so later config changes to those values leave living particles alone,
 * whereas gravity is read from the config at each step.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Pictures.h"

#include <algorithm>

namespace engine {
namespace {

float pick(Varied<float> varied) {
    return varied.variance == 0 ? varied.value : varied.value + varied.variance * randomReal(-1, 1);
}

// Each channel strays on its own. Clamping here keeps every later mix of two colours within 0 to
// 1, so it fits a byte when scaled.
ParticleColor pick(const Varied<ParticleColor>& varied) {
    ParticleColor color;
    for (std::size_t i = 0; i < color.size(); ++i) {
        color[i] = std::clamp(pick(Varied<float>{varied.value[i], varied.variance[i]}), 0.0f, 1.0f);
    }
    return color;
}

Vec2 heading(float anticlockwiseDegrees) {
    return {std::cos(toRadians(anticlockwiseDegrees)), std::sin(toRadians(anticlockwiseDegrees))};
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

} // namespace

struct ParticleSystem::Particle {
    void advance(float seconds, Vec2 gravity) {
        const float reach = offset.length();
        // A particle exactly on the emitter has no outward direction, so neither radial nor
        // tangential acceleration acts on it.
        const Vec2 outward = reach > 0 ? offset / reach : Vec2{};
        const Vec2 sideways{-outward.y, outward.x};
        // Velocity changes before the offset does, so an acceleration already shows in the step it
        // is applied. A negative radial value pulls back towards the emitter.
        velocity += (gravity + outward * radialAcceleration + sideways * tangentialAcceleration) * seconds;
        offset += velocity * seconds;
        age += seconds;
    }

    Rgba getTint(int opacity) const {
        const auto channel = [&](int i, int full) -> std::uint8_t {
            // The added half rounds to nearest, as the conversion cuts off the fraction: halfway
            // from 1 to 0, a full 255 gives 127.5 + 0.5 = 128. `life` is above zero here, because
            // `update` removes any particle with `age >= life` before it can be drawn.
            return mix(startColor[i], endColor[i], age / life) * full + 0.5f;
        };
        return premultiply({channel(0, 255), channel(1, 255), channel(2, 255)}, channel(3, opacity));
    }

    /// Maps a square of side 1 around the origin into the emitter's space.
    Transform getTransform() const {
        // The minus makes positive spin clockwise. A size of 20 at a spin of 90 gives the sides
        // (0, -20) and (20, 0).
        const Vec2 side = heading(-mix(startSpin, endSpin, age / life)) * mix(startSize, endSize, age / life);
        return {side, {-side.y, side.x}, offset};
    }

    Vec2 birthplace; ///< Where the emitter was on screen.
    Vec2 offset;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float startSize = 0;
    float endSize = 0;
    float startSpin = 0;
    float endSpin = 0;
    ParticleColor startColor;
    ParticleColor endColor;
};

ParticleSystem::ParticleSystem(ParticleConfig config) : _config(std::move(config)) {
    if (!_config.picture.empty()) _frame = pictures().getFrame(_config.picture);
    scheduleUpdate();
}

// Defined here because destroying the vector needs the whole `Particle`, which the header only
// declares.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::restart() {
    _particles.clear();
    _elapsed = 0;
    _particlesDue = 0;
    _emitting = true;
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(_particles.size());
}

void ParticleSystem::update(float seconds) {
    if (_emitting) emit(seconds);
    for (Particle& particle : _particles) particle.advance(seconds, _config.gravity);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Leaving the parent comes last, when the step has no more use for the node's members.
    if (_removeWhenFinished && !_emitting && _particles.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    // A count of 90 with a life of 1.2 seconds needs 75 births a second. The lower bound on life
    // keeps a single step from asking for more than `count`.
    const float steadyRate = _config.count / std::max(_config.life.value, seconds);
    _particlesDue += (_config.emissionRate > 0 ? _config.emissionRate : steadyRate) * seconds;

    const Vec2 birthplace = toWorld({});
    // Fractions carry over: 75 a second at sixty steps is 1.25 a step, so every fourth step or so
    // sends out two.
    for (; _particlesDue >= 1 && getParticleCount() < _config.count; --_particlesDue) {
        _particles.push_back(createParticle(birthplace));
    }
    // What a full emitter could not send out is not made up for later.
    _particlesDue = std::min(_particlesDue, 1.0f);

    _elapsed += seconds;
    // Any negative duration is endless, while 0 still allows the births of one step.
    if (_config.duration >= 0 && _elapsed >= _config.duration) stop();
}

ParticleSystem::Particle ParticleSystem::createParticle(Vec2 birthplace) const {
    const auto [spreadX, spreadY] = _config.positionVariance;
    Particle particle{
        .birthplace = birthplace,
        .offset = {pick(Varied<float>{0, spreadX}), pick(Varied<float>{0, spreadY})},
        .velocity = heading(pick(_config.angle)),
        .life = pick(_config.life),
        .radialAcceleration = pick(_config.radialAcceleration),
        .tangentialAcceleration = pick(_config.tangentialAcceleration),
        .startSize = std::max(0.0f, pick(_config.startSize)),
        .endSize = std::max(0.0f, pick(_config.endSize)),
        .startSpin = pick(_config.startSpin),
        .endSpin = pick(_config.endSpin),
        .startColor = pick(_config.startColor),
        .endColor = pick(_config.endColor),
    };
    // Until here the velocity is a heading of length 1; a negative speed sends the particle the
    // opposite way.
    particle.velocity = particle.velocity * pick(_config.speed);
    // The configured value is tested, since the picked one has strayed and been raised to 0.
    // Copying the picked start size keeps each particle at its own size.
    if (_config.endSize.value == ParticleConfig::kSameAsStart) particle.endSize = particle.startSize;
    return particle;
}

void ParticleSystem::draw(DrawList& list, const Transform& transform) {
    if (!_frame) return;
    const Vec2 emitter = toWorld({});
    const int opacity = getDisplayedOpacity();
    const Blend blend = _config.additive ? kAdditiveBlend : kNormalBlend;
    for (const Particle& particle : _particles) {
        Transform placed = transform * particle.getTransform();
        // Offsets are relative to where the emitter was at birth, so its movement since is taken
        // back out: born at x = 100 with the emitter now at 130, a particle shifts by -30. Only
        // the position is corrected; a turn or scaling of the emitter still affects living
        // particles.
        if (!_config.followsEmitter) placed.origin += particle.birthplace - emitter;
        list.drawFrame(placed, *_frame, {-0.5f, -0.5f, 1, 1}, particle.getTint(opacity), blend);
    }
}

} // namespace engine
