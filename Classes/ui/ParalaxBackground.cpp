/*
 * Lays a still sky, two cloud bands drifting opposite ways and a picture of light on three levels,
 * and steps the bands on each update. The sprites are children of this node, while each band keeps
 * bare pointers to its pair, so they must stay as long as the bands do.
 */
#include "Classes/ui/ParalaxBackground.h"

#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kSkyZ = 0;
constexpr int kBandZ = 1;
constexpr int kLightsZ = 2;
constexpr Vec2 kSkyPosition{0, 136.5f};
constexpr Vec2 kWind{0.1f, 0}; ///< In points a step.

} // namespace

ParalaxBackground::ParalaxBackground() : _sheet(pictures().loadSheet("spare_scenery.plist")) {
    addChild(Sprite::create("cielo.png", kSkyPosition), kSkyZ);
    addBand("paralaxnubefondo0.png", -kWind);
    addBand("paralaxnubefondo1.png", kWind);
    addChild(Sprite::create("campofondomenusiluminacion.png"), kLightsZ);
    scheduleUpdate();
}

void ParalaxBackground::update(float seconds) {
    // The step is fixed, so 60 updates move a band 6 points, however many seconds they took.
    for (ParalaxData& band : _bands) band.update(seconds);
}

void ParalaxBackground::addBand(std::string_view frameName, Vec2 velocity) {
    auto* first = addChild(Sprite::create(frameName), kBandZ);
    auto* second = addChild(Sprite::create(frameName), kBandZ);
    _bands.emplace_back(first, second, velocity);
}
