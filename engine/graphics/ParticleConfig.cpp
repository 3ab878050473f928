#include "engine/graphics/ParticleSystem.h"
#include "engine/storage/PackNumbers.h"

namespace engine {
namespace {

/// A hundred times the largest emitter that the game makes. Every living particle is drawn at every frame.
constexpr float kMostParticles = 10000;
constexpr Bounds kCount{0, kMostParticles};
/// Enough to fill the largest emitter at each of the sixty steps of a second; anything faster could do no more.
constexpr Bounds kRate{0, kMostParticles * 60};
/// A day. The emitter's clock adds sixtieths of a second to a float, which stops keeping time not long after.
constexpr float kLongest = 24 * 60 * 60;
constexpr Bounds kDuration{ParticleConfig::kEndless, kLongest};
constexpr Bounds kLife{0, kLongest};
/// Ten turns either way, for a heading or a spin.
constexpr Bounds kDegrees{-3600, 3600};
/// Lengths in points, speeds in points a second and accelerations in points a second squared: this far, or this
/// fast, a particle crosses two hundred screens in a second. Sizes below zero are none, and -1 is the start's size.
constexpr Bounds kPoints{-100'000, 100'000};
/// Red, green, blue and alpha are brought into 0 to 1 as a particle is born, so a channel beyond them is usable; these
/// bounds still take one written out of 255, and only keep out what no one wrote on purpose.
constexpr Bounds kChannel{-255, 255};

/// Reads the fields of a particle file, each against its bounds. A damaged one keeps the value it had.
class ParticleReader {
public:
    explicit ParticleReader(std::string_view file) : _list(PropertyList::load(file)), _numbers(file) {}

    const PropertyList& operator[](std::string_view key) const { return _list[key]; }

    void read(const std::string& key, Bounds bounds, float& number) { _numbers.read(_list[key], key, bounds, number); }
    void read(const std::string& key, Bounds bounds, Vec2& point) {
        std::array<float, 2> numbers{point.x, point.y};
        if (_numbers.read(_list[key], key, bounds, numbers)) point = {numbers[0], numbers[1]};
    }
    void read(const std::string& key, Bounds bounds, ParticleColor& color) {
        _numbers.read(_list[key], key, bounds, color);
    }
    void read(const std::string& key, Bounds bounds, int& count) {
        auto number = static_cast<float>(count);
        if (_numbers.read(_list[key], key, bounds, number)) count = static_cast<int>(number);
    }
    template <class T>
    void read(const std::string& key, Bounds bounds, Varied<T>& varied) {
        read(key, bounds, varied.value);
        read(key + "Variance", bounds.eitherWay(), varied.variance);
    }

private:
    PropertyList _list;
    PackNumbers _numbers;
};

} // namespace

ParticleConfig ParticleConfig::load(std::string_view file) {
    ParticleReader list(file);
    ParticleConfig config;
    config.picture = list["picture"].asString();
    config.additive = list["additive"].asBool();
    config.followsEmitter = list["followsEmitter"].asBool();
    list.read("count", kCount, config.count);
    list.read("emissionRate", kRate, config.emissionRate);
    list.read("duration", kDuration, config.duration);
    list.read("positionVariance", kPoints, config.positionVariance);
    list.read("gravity", kPoints, config.gravity);
    list.read("life", kLife, config.life);
    list.read("angle", kDegrees, config.angle);
    list.read("speed", kPoints, config.speed);
    list.read("radialAcceleration", kPoints, config.radialAcceleration);
    list.read("tangentialAcceleration", kPoints, config.tangentialAcceleration);
    list.read("startSize", kPoints, config.startSize);
    list.read("endSize", kPoints, config.endSize);
    list.read("startSpin", kDegrees, config.startSpin);
    list.read("endSpin", kDegrees, config.endSpin);
    list.read("startColor", kChannel, config.startColor);
    list.read("endColor", kChannel, config.endColor);
    return config;
}

ParticleConfig ParticleConfig::flower(std::string_view picture) {
    return {
        .picture = std::string(picture),
        .count = 90,
        .life = {1.2f, 0.3f},
        .angle = {0, 180},
        .speed = {70, 15},
        .radialAcceleration = {-110},
        .tangentialAcceleration = {35},
        .startSize = {20, 6},
        .endSize = {8},
        .startColor = {{1, 0.85f, 0.3f, 0.9f}, {0, 0.15f, 0.25f, 0}},
        .endColor = {{1, 0.35f, 0.15f, 0}},
    };
}

} // namespace engine
