#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace engine {

/// A value and how far each particle may stray from it, either way.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

/// Red, green, blue and alpha, brought into 0 to 1 when a particle is born.
using ParticleColor = std::array<float, 4>;

/// What an emitter sends out. A property list gives the same fields under the same names, with `speed` and
/// `speedVariance` for a varied one, and points and colours as strings of numbers ("0 -40", "1 0.5 0 1").
struct ParticleConfig {
    static constexpr float kEndless = -1;
    static constexpr float kSameAsStart = -1;

    static ParticleConfig load(std::string_view file);
    /// A ready-made ring of sparks that opens and falls back on itself.
    static ParticleConfig flower(std::string_view picture);

    std::string picture = {};
    int count = 100;        ///< The most that live at once.
    float emissionRate = 0; ///< Per second; 0 keeps `count` alive.
    float duration = kEndless;
    bool additive = false;
    bool followsEmitter = false; ///< Whether living particles move with the emitter, or stay where they are.

    Varied<float> life = {1};
    Vec2 positionVariance = {};
    Varied<float> angle = {}; ///< Anticlockwise degrees: 90 is up.
    Varied<float> speed = {};
    Vec2 gravity = {};
    Varied<float> radialAcceleration = {};
    Varied<float> tangentialAcceleration = {};

    Varied<float> startSize = {16};
    Varied<float> endSize = {kSameAsStart};
    Varied<float> startSpin = {};
    Varied<float> endSpin = {};
    Varied<ParticleColor> startColor = {{1, 1, 1, 1}};
    Varied<ParticleColor> endColor = {{1, 1, 1, 1}};
};

/// An emitter with its particles. It emits from the moment it is on screen.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(ParticleConfig config) { return make<ParticleSystem>(std::move(config)); }
    static ParticleSystem* create(std::string_view file) { return create(ParticleConfig::load(file)); }
    explicit ParticleSystem(ParticleConfig config);
    ~ParticleSystem() override;

    /// Changes apply to the particles born from then on; the picture is fixed.
    ParticleConfig& getConfig() { return _config; }

    /// Stops emitting; the living particles die out.
    void stop() { _emitting = false; }
    /// Drops the living particles and emits from the start.
    void restart();
    bool isEmitting() const { return _emitting; }
    int getParticleCount() const;
    /// Has it leave its parent once it has stopped and the last particle has died.
    void setRemoveWhenFinished(bool remove) { _removeWhenFinished = remove; }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Transform& transform) override;

private:
    struct Particle;

    void emit(float seconds);
    Particle createParticle(Vec2 birthplace) const;

    ParticleConfig _config;
    Frame _frame;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _particlesDue = 0;
    bool _emitting = true;
    bool _removeWhenFinished = false;
};

} // namespace engine
