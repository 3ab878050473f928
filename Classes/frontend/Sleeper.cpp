/*
 * Animates a sleeping figure that breathes in a loop and, on a level up, leaps among sparks and
 * wings before going back to sleep. Both animations first stop whatever he is running, so one
 * replaces the other. He must have a parent before makeLevelUpAnimation is called, because the
 * sparks are added beside him.
 */
#include "Classes/frontend/Sleeper.h"

#include "Classes/core/StaticUtils.h"
#include "engine/action/Actions.h"
#include "engine/graphics/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kWingZ = -1;
constexpr float kRightWingReach = 24;

} // namespace

Sleeper::Sleeper() : Sprite("Reradu_duerme_0.png") {
    setAnchor(anchor::kBottom);
    makeSleepAnimation();
}

void Sleeper::makeSleepAnimation() {
    const Action breathe = animate(StaticUtils::createAnimation("Reradu_duerme_%d.png", 0.15f));
    stopAllActions();
    run(forever(sequence(breathe, delay(0.6f), breathe.reversed(), delay(0.4f))));
}

void Sleeper::makeLevelUpAnimation() {
    const Action leap = animate(StaticUtils::createAnimation("Reradu_level_up_%d.png", 0.08f));
    stopAllActions();
    // The sequence below takes the raw pointer to the sparks, so they have to exist before it is
    // built.
    startSparks();
    run(sequence(delay(0.8f), leap, delay(1.4f), call(_sparks.get(), &ParticleSystem::stop), delay(0.5f),
                 leap.reversed(), call([this] { makeSleepAnimation(); })));

    const float rightWing = getX() + getWidth() / 2 + kRightWingReach;
    addWing(rightWing - getWidth() / 2, false, leap.getDuration());
    addWing(rightWing, true, leap.getDuration());
}

void Sleeper::startSparks() {
    if (_sparks) _sparks->removeFromParent();
    // The sparks belong to his parent, one level beneath him, and so are drawn behind him.
    _sparks = getParent()->addChild(ParticleSystem::create("level_up_particle.plist"), getZOrder() - 1);
    _sparks->setPosition(getPosition() + Vec2{getWidth() / 4 - 10, 50});
    _sparks->getConfig().life.value = 1;
    _sparks->setRemoveWhenFinished(true);
}

void Sleeper::addWing(float x, bool flipped, float leapSeconds) {
    Sprite* wing = addChild(Sprite::create("Level_up_ala.png", {x, getHeight() * 14 / 20}), kWingZ);
    wing->setFlippedX(flipped);
    wing->setOpacity(kTransparent);
    wing->setScale(0.8f);

    // With a leap of 0.4 seconds this lasts 2.2. After the first second's delay the wings are gone
    // at 3.2, shortly before he sleeps again at 3.5.
    const Action glimmer = sequence(fadeIn(0.2f), delay(2 * leapSeconds + 1), fadeOut(0.2f));
    const float seconds = glimmer.getDuration();
    wing->run(sequence(delay(1), together(glimmer, moveBy(seconds, {0, 30}), scaleTo(seconds, 1.1f)), removeSelf()));
}
