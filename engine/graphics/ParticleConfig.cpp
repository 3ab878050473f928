#include "engine/base/Numbers.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/storage/PropertyList.h"

#include <algorithm>

namespace engine {
namespace {

void read(const PropertyList& entry, float& number) {
    number = entry.asFloat(number);
}

void read(const PropertyList& entry, Vec2& point) {
    const std::vector<float> numbers = parseNumbers(entry.asString());
    if (numbers.size() == 2) point = {numbers[0], numbers[1]};
}

void read(const PropertyList& entry, ParticleColor& color) {
    const std::vector<float> numbers = parseNumbers(entry.asString());
    if (numbers.size() == color.size()) std::ranges::copy(numbers, color.begin());
}

template <class T>
void read(const PropertyList& list, const std::string& key, Varied<T>& varied) {
    read(list[key], varied.value);
    read(list[key + "Variance"], varied.variance);
}

} // namespace

ParticleConfig ParticleConfig::load(std::string_view file) {
    const PropertyList list = PropertyList::load(file);
    ParticleConfig config;
    config.picture = list["picture"].asString();
    config.count = list["count"].asInt(config.count);
    config.additive = list["additive"].asBool();
    config.followsEmitter = list["followsEmitter"].asBool();
    read(list["emissionRate"], config.emissionRate);
    read(list["duration"], config.duration);
    read(list["positionVariance"], config.positionVariance);
    read(list["gravity"], config.gravity);
    read(list, "life", config.life);
    read(list, "angle", config.angle);
    read(list, "speed", config.speed);
    read(list, "radialAcceleration", config.radialAcceleration);
    read(list, "tangentialAcceleration", config.tangentialAcceleration);
    read(list, "startSize", config.startSize);
    read(list, "endSize", config.endSize);
    read(list, "startSpin", config.startSpin);
    read(list, "endSpin", config.endSpin);
    read(list, "startColor", config.startColor);
    read(list, "endColor", config.endColor);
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
