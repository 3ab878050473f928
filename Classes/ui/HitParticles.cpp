/*
 * Runs each particle's life as one sequence: a random wait, a flare, the damage call, a fade and
 * its own removal. The call keeps a plain pointer to the fighter, which must outlive that step.
 */
#include "Classes/ui/HitParticles.h"

#include "Classes/ui/Fighter.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"

using namespace engine;

namespace {

constexpr int kFlareOpacity = 190;

Action flareUp(float extraDelay) {
    // A draw of 45 gives 0.3 + 0.45 = 0.75 seconds.
    const float wait = 0.3f + static_cast<float>(randomBelow(90)) / 100;
    return sequence(delay(wait + extraDelay), fadeTo(0.2f, kFlareOpacity));
}

Action damageStep(Fighter* fighter, int damage) {
    return call([fighter, damage] { fighter->burnStep(damage); });
}

} // namespace

BurnParticle::BurnParticle(int damage, Fighter* fighter) : Sprite("fuego_particulas_0.png") {
    setOpacity(kTransparent);
    // Loops beside the sequence, not in it: an endless step there would hold back the damage.
    run(forever(animate(pictures().getAnimation("fuego_particulas_%d.png", 0.1f))));
    run(sequence(flareUp(0), delay(0.4f), damageStep(fighter, damage), fadeOut(0.4f), removeSelf()));
}

ExplosionParticle::ExplosionParticle(int damage, Fighter* fighter, float extraDelay) : Sprite("Lava_particulas_0.png") {
    setOpacity(kTransparent);
    const Action burst = animate(pictures().getAnimation("Lava_particulas_%d.png", 0.08f, 1, 2));
    run(sequence(flareUp(extraDelay), burst, damageStep(fighter, damage), fadeOut(0.05f), removeSelf()));
}
