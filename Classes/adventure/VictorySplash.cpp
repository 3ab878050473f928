/*
 * Runs a timed flash on a colour layer, then puts the sunburst and the hero in its place and
 * starts the wait for `onShown`. The hero is a body sprite with its limbs as children, so moving
 * or scaling the body carries them along.
 */
#include "Classes/adventure/VictorySplash.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 100;
constexpr float kSecondsAlone = 1.9f;
constexpr float kCheerSeconds = 3;

struct Limb {
    const char* picture;
    Vec2 anchor;
    Vec2 joint; ///< In shares of the body's size.
    float bend; ///< Degrees, which it straightens as it cheers.
    int z;
};

// A limb's anchor is the point of its own picture that is pinned to the joint. On a body of 150 by
// 300, the head's joint lies at (90, 260).
constexpr Limb kLimbs[] = {
    {"Reradu_victoria_cabeza.png", {0.32f, 0.21f}, {9.0f / 15, 26.0f / 30}, -10, 0},
    {"Reradu_victoria_brazo.png", {1, 0.12f}, {5.0f / 15, 20.0f / 30}, -8, -1},
    {"Reradu_victoria_cola.png", {0.09f, 0.42f}, {0.5f, 10.0f / 30}, 11, -1},
};

} // namespace

VictorySplash::VictorySplash(std::function<void()> onShown)
    : _sheets(pictures().loadSheets({"recetas.plist", "victory.plist"})) {
    // These steps last about 1.42 s, so `onShown` comes some 3.3 s after construction.
    const Action flash = sequence(delay(1.1f), fadeIn(0.101f), tintTo(0.12f, kWhite), tintTo(0.101f, kBlack));
    addChild(ColorLayer::create(kBlack, kDimOpacity))
        ->run(sequence(flash, call([this, onShown = std::move(onShown)] {
                           addSunburst();
                           addHero();
                           after(kSecondsAlone, onShown);
                       }),
                       removeSelf()));
}

void VictorySplash::addSunburst() {
    auto* glow = addChild(Sprite::create("Fondo_victoria_0.png", screenCentre()));
    // Swells to one and a half times its size in 0.12 s and snaps back almost at once, which makes
    // it throb.
    glow->run(forever(sequence(scaleTo(0.12f, 1.5f), scaleTo(0.003f, 1))));
    auto* rays = addChild(Sprite::create("Fondo_victoria_lineas_0.png", screenCentre()));
    rays->run(forever(animate(pictures().getAnimation("Fondo_victoria_lineas_%d.png", 0.02f))));
}

void VictorySplash::addHero() {
    const Vec2 place{screenWidth() * 16 / 40, screenHeight() * 23 / 60 - 20};
    auto* body = addChild(Sprite::create("Reradu_victoria_cuerpo.png", place));
    body->run(together(moveBy(kCheerSeconds, {0, 15}), scaleTo(kCheerSeconds, 1.11f)));

    for (const Limb& limb : kLimbs) {
        auto* sprite = body->addChild(Sprite::create(limb.picture), limb.z);
        sprite->place(limb.anchor, body->getContentSize().at(limb.joint));
        sprite->setRotation(limb.bend);
        // Turns back by the starting bend, so the head goes from -10 degrees to 0 just as the body
        // stops rising.
        sprite->run(rotateBy(kCheerSeconds, -limb.bend));
    }
}
