/*
 * Moves a child sprite about an area with a repeating action: fade out, jump, fade in, rest. The
 * action's tag lets stop end it alone.
 */
#include "Classes/ui/ReposInArea.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr int kWanderTag = 102;
constexpr float kFadeSeconds = 0.3f;

} // namespace

ReposInArea::ReposInArea(Node* sprite, Size area, float delay) : _sprite(addChild(sprite, 0)), _delay(delay) {
    setContentSize(area);
}

void ReposInArea::start() {
    // Keeps a second start from running two wanderings at once.
    stop();
    // The jump falls between the fades, while the sprite cannot be seen. With a rest of 2 seconds
    // a round takes 2.6.
    const Action jump = sequence(fadeOut(kFadeSeconds), call(this, &ReposInArea::repos), fadeIn(kFadeSeconds));
    _sprite->run(forever(sequence(jump, delay(_delay))), kWanderTag);
}

void ReposInArea::stop() {
    _sprite->stopActionByTag(kWanderTag);
}

void ReposInArea::repos() {
    // The sprite must fit the area. In 200 by 100, a sprite of 40 by 30 leaves 160 by 70 for its
    // lower left corner; adding its centre puts its middle at x 20 to 180.
    const Size room{getWidth() - _sprite->getWidth(), getHeight() - _sprite->getHeight()};
    _sprite->setPosition(randomPointIn(Rect::of(room)) + _sprite->getCentre());
}
