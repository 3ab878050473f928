/*
 * Builds the parts of the castle map that only decorate it: the sky with its lightning, and the
 * castle with torches and lights as its children. Squares are turned into places by gridOf, which
 * CastleMap also uses for its path, so lights and fights share one grid. Random speeds keep the
 * glows from moving alike.
 */
#include "Classes/map/CastleScenery.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/map/Lightning.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace castleScenery {
namespace {

enum class Z { Sky = -1, Flame = 6, Glow = 7 };

struct Torch {
    Vec2 square;
    bool mirrored;
};

struct Light {
    Vec2 square;
    int picture;
};

constexpr Torch kTorches[] = {{{3, 9}, true}, {{17, 7}, true}, {{19, 11}, false}, {{13, 11}, false}};
constexpr Light kLights[] = {
    {{8, 15}, 4},  {{20.8f, 14.8f}, 5}, {{14.7f, 21.1f}, 6}, {{10.7f, 21.1f}, 7},
    {{13, 25}, 8}, {{15, 28}, 9},       {{11, 30}, 10},
};

float randomHundredths(int least, int most) {
    return static_cast<float>(randomBetween(least, most)) / 100;
}

/// Each glow breathes at a pace and a strength of its own.
void pulse(Node& glow, float scale) {
    const float seconds = randomHundredths(40, 79);
    const int bright = randomBetween(150, 199);
    const int dim = randomBetween(100, 149);
    // Size and opacity run as two endless loops with the same seconds, so a glow is largest when
    // it is brightest. The two ranges do not meet: bright is at least 150 and dim at most 149.
    glow.run(forever(sequence(sineInOut(scaleTo(seconds, scale)), sineInOut(scaleTo(seconds, 1)))));
    glow.run(forever(sequence(fadeTo(seconds, bright), fadeTo(seconds, dim))));
}

Sprite* createTorch(bool mirrored) {
    Sprite* torch = Sprite::create("Antorcha.png");
    Sprite* flame = torch->addChild(Sprite::create("Fuego_0.png", torch->getCentre()), Z::Flame);
    Sprite* glow = torch->addChild(Sprite::create("Antorcha_luz.png", torch->getCentre()), Z::Glow);
    // The parts are separate sprites, so each is flipped itself.
    for (Sprite* part : {torch, flame, glow}) part->setFlippedX(mirrored);
    flame->run(forever(animate(StaticUtils::createAnimation("Fuego_%d.png", randomHundredths(8, 12)))));
    pulse(*glow, 1.1f);
    return torch;
}

} // namespace

void addSky(Node& map) {
    Sprite* sky = map.addChild(Sprite::create("Mapa_Castillo_cielo_0.png"), Z::Sky);
    // The sky hangs from the top edge: if it is 200 points high on a screen of 480, its centre
    // lies at 380.
    sky->setPosition({screenWidth() / 2, screenHeight() - sky->getHeight() / 2});
    map.addChild(lightning::create("Mapa_Castillo_cielo_1.png", sky->getPosition(), lightning::kQuick));
    map.addChild(lightning::create("Mapa_Castillo_cielo_2.png", sky->getPosition(), lightning::kSlow));
}

Node* createCastle() {
    Sprite* castle = Sprite::create("Mapa_Castillo_solo.png");
    castle->setPosition({screenWidth() / 2, castle->getHeight() / 2});
    const MapGrid grid = gridOf(*castle);
    for (const auto& [square, mirrored] : kTorches) {
        castle->addChild(createTorch(mirrored))->setPosition(grid.translatePosition(square));
    }
    for (const auto& [square, picture] : kLights) {
        Sprite* light = Sprite::create(format("Luz_castillo_%d.png", picture), grid.translatePosition(square));
        pulse(*castle->addChild(light), 1.02f);
    }
    return castle;
}

// The grid spans the castle's own content size, so its places suit children of the castle and not
// of the map.
MapGrid gridOf(const Node& castle) {
    return {castle.getContentSize(), 28, 40};
}

} // namespace castleScenery
