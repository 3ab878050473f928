/*
 * Builds the animated hand from actions: one gesture that ends where it began, and a sprite that
 * waits, plays it three times and removes itself. The caller has to add the returned sprite to a
 * parent.
 */
#include "Classes/ui/PointingFinger.h"

#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

Action pointingGesture(Vec2 approach) {
    const Action tap = animate(pictures().getAnimation("dedo_%d.png", 0.2f));
    // The last move takes no time and undoes the approach; without it each repeat would start
    // further along.
    return sequence(together(fadeIn(0.1f), moveBy(0.5f, approach)), repeat(3, tap),
                    together(tap.reversed(), fadeOut(0.1f)), moveBy(0, -approach));
}

Node* makePointingFinger(Vec2 place, float wait) {
    // The approach of -60, 60 from here brings the sprite to 4 points below the place.
    const Vec2 start = place + Vec2{60, -64};
    auto* finger = Sprite::create("dedo_0.png", start);
    // Keeps the hand unseen during the wait, until the first fade in.
    finger->setOpacity(kTransparent);
    finger->run(sequence(delay(wait), repeat(3, pointingGesture({-60, 60})), removeSelf()));
    return finger;
}
