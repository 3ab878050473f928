#include "Classes/ui/CCDecorationWave.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"

using namespace engine;

namespace {

constexpr float kSecondsPerFrame = 0.54f;

} // namespace

CCDecorationWave::CCDecorationWave(Rect area) : Sprite("ola_0.png"), _area(area) {
    setOpacity(0);
    calcNewPos();
    runAnimation();
}

void CCDecorationWave::calcNewPos() {
    setPosition(randomPointIn(_area));
}

void CCDecorationWave::runAnimation() {
    // Each wave keeps a pace of its own for life, so that neighbours fall out of step.
    const auto fade = static_cast<float>(randomBetween(1, 5));
    const auto rest = static_cast<float>(randomBetween(0, 4)) + 0.2f;
    run(forever(animate(pictures().getAnimation("ola_%d.png", kSecondsPerFrame))));
    run(forever(sequence(delay(rest), fadeIn(fade), fadeOut(fade), call(this, &CCDecorationWave::calcNewPos))));
}
