/*
 * Turns a critical hit into running effects on one fighter. The entry point gathers the
 * catalogue's figures, picks an effect by spell type and returns the action that the fighter's
 * body is to play. Damage, where there is some, comes either from nodes that run beside the body
 * or from the returned action itself, and this decides what is lost when one of them is cut short.
 * Nodes put on show are remembered weakly, so that they can all be taken down together, while
 * those that finish earlier drop out by themselves.
 */
#include "Classes/versus/CriticalEffects.h"

#include "Classes/core/CCFadeAction.h"
#include "Classes/ui/HitParticles.h"
#include "Classes/ui/Particles.h"
#include "Classes/versus/SpellSound.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"

using namespace engine;

/// The catalogue's figures for one spell at one level.
struct CriticalEffects::Strength {
    bool isStrong() const { return level >= 2; }
    // Grows evenly with the level: 0.55 at level 0, 0.7 at level 1 and 1 at level 3.
    float flameScale() const { return static_cast<float>(level + 1) * 0.6f / 4 + 0.4f; }

    // start fills these by position, so their order has to match the one there. The second blow
    // and the spikes strike once, whatever strikes says; seconds matters to frost, sand and
    // blindness.
    int level;
    int strikes;
    int damageEach;
    float seconds;
};

struct CriticalEffects::Blindness {
    const char* particle;
    int particleCount;
    Color cover;
    bool flashes; ///< With a sound, and a glow that dies out slowly.
};

namespace {

using SpellType = MagicAttack::SpellType;
using Status = VersusAvatar::Status;

constexpr int kExtraHitZ = 1;
constexpr int kSandZ = 10;
constexpr int kParticlesZ = 200;

constexpr int kPoisonBubbles = 80;
constexpr float kPoisonWait = 0.8f;
constexpr float kPoisonPeriod = 0.9f;
/// The other player's fighter is blind for this long, whatever the spell's level.
constexpr float kRemoteBlindSeconds = 1.5f;

Action frames(std::string_view pattern, float secondsPerFrame) {
    return animate(pictures().getAnimation(pattern, secondsPerFrame));
}

Action sound(SoundEffect effect) {
    return call([effect] { SoundUtils::playEffect(effect); });
}

// The bound loses its fraction first, so the result is a whole number: 40.7 gives 0 to 39.
float randomUpTo(float bound) {
    return static_cast<float>(randomBelow(static_cast<int>(bound)));
}

} // namespace

Action CriticalEffects::start(SpellType type, int level, bool local) {
    // Loaded ahead of the switch and held until start returns, since the effects look up their
    // pictures by name while they are being built.
    const Handle sheet = pictures().loadSheet(MagicAttack::getPlistFile(type));
    const Strength strength{level, MagicAttack::getEffectTimesDamage(type, level, MagicAttack::Strikes::Count),
                            MagicAttack::getEffectTimesDamage(type, level, MagicAttack::Strikes::DamageEach),
                            MagicAttack::getEffectTime(type, level)};
    switch (type) {
        case SpellType::Hit: return hitAgain(strength);
        case SpellType::Spikes: return impale(strength);
        case SpellType::Magma: return spatterLava(strength);
        case SpellType::Fire: return setOnFire(strength);
        case SpellType::Ice: return freeze(strength);
        case SpellType::Lighting: return electrocute(strength);
        case SpellType::Poison: return poison(strength);
        case SpellType::Ink: return blind({"Luz_particula.png", 80, {0, 0, 102}, false}, strength, local);
        case SpellType::Light: return blind({"Luz_particula.png", 60, kWhite, true}, strength, local);
        case SpellType::Darkness: return blind({"Sombra_particula.png", 60, kBlack, true}, strength, local);
        case SpellType::Sand: return makeSeaSick(strength);
        // A shield has no effect of its own, so the body just plays its hurt animation.
        case SpellType::Shield: break;
    }
    return _victim._animations.hurt;
}

void CriticalEffects::endAll() {
    // The list is emptied before the first removal, so nothing that a removal sets off can change
    // the list being walked. Entries whose node has already gone are null and are skipped.
    for (Node* effect : std::exchange(_running, {})) {
        if (effect) effect->removeFromParent();
    }
}

void CriticalEffects::show(Node* effect, Node& parent, Id z) {
    // Nodes that removed themselves leave null entries behind; dropping them here keeps the list
    // from growing through a long fight.
    std::erase_if(_running, [](const Node* earlier) { return !earlier; });
    _running.emplace_back(parent.addChild(effect, z));
}

// A second blow

Action CriticalEffects::hitAgain(const Strength& strength) {
    Sprite* blow = Sprite::create(strength.isStrong() ? "fisico_lvl2_2_0.png" : "fisico_2_0.png");
    blow->setFlippedX(_victim.isOnRight());
    const Action burst = strength.isStrong() ? frames("fisico_lvl2_2_%d.png", 0.05f) : frames("fisico_2_%d.png", 0.06f);
    return strikeWith(blow, burst, strength.damageEach);
}

Action CriticalEffects::impale(const Strength& strength) {
    Sprite* spikes = Sprite::create("espinas_lvl2_0.png");
    spikes->place(anchor::kBottom, _victim.basePosition());
    spikes->setScale(strength.isStrong() ? 1 : 0.6f);
    spikes->setFlippedX(true);
    spikes->setColor(kRed);
    const Action rise = frames("espinas_lvl2_%d.png", 0.06f);
    return strikeWith(spikes,
                      sequence(sound(SoundEffect::SpikesStrong), rise, sound(SoundEffect::Ouch), rise.reversed()),
                      strength.damageEach);
}

/// The picture waits for half its own length, and the damage comes as it ends.
Action CriticalEffects::strikeWith(Node* picture, const Action& frames, int damage) {
    // The blow hangs on the picture and not on the returned action, so it still lands if the body
    // turns to something else. With frames of 0.6 s the picture lives 0.3 + 0.6 = 0.9 s, and the
    // body waits 0.6 s after its hurt animation.
    const Action strike = call([this, damage] { _victim.reportDamage(damage, DamageKind::Hit); });
    const Action life =
        sequence(delay(frames.getDuration() / 2), together(fadeIn(0.001f), frames), strike, removeSelf());
    // Hidden during the first wait; the very short fade in then makes it appear with its first
    // frame.
    picture->setOpacity(kTransparent);
    picture->run(life);
    show(picture, _victim, kExtraHitZ);
    return sequence(_victim._animations.hurt, delay(life.getDuration() * 2 / 3));
}

// Damage that goes on

Action CriticalEffects::spatterLava(const Strength& strength) {
    const Size body = _victim.getMyContentSize();
    for (int i = 0; i < strength.strikes; ++i) {
        Sprite* burst = ExplosionParticle::create(strength.damageEach, &_victim, static_cast<float>(i) / 10);
        // Each burst gets a figure 0.1 above the one before: 0, 0.1, 0.2 and so on.
        burst->setScale(strength.flameScale());
        // The sideways shift is centred on the base: a body 100 wide gives -50 to 49.
        burst->setPosition(_victim.basePosition() + Vec2{randomUpTo(body.width) - body.width / 2,
                                                         burst->getHeight() / 2 + randomUpTo(body.height / 2)});
        show(burst, _victim, kParticlesZ);
    }
    return _victim.hurtWithTint(kBurnTint);
}

Action CriticalEffects::setOnFire(const Strength& strength) {
    for (int i = 0; i < strength.strikes; ++i) {
        Sprite* flame = BurnParticle::create(strength.damageEach, &_victim);
        // Taking off the flame's width keeps it within the body: 100 less 30 leaves 70, so the
        // shift runs from -35 to 34.
        const float room = _victim.getWidth() - flame->getWidth();
        flame->setScale(strength.flameScale());
        flame->setPosition(_victim.basePosition() +
                           Vec2{randomUpTo(room) - room / 2, flame->getHeight() / 2 * strength.flameScale()});
        show(flame, _victim, kParticlesZ);
    }
    return _victim.hurtWithTint(kBurnTint);
}

// The shocks are part of the body's own action, one after each run of the animation, so stopping
// that action also stops the shocks still to come. Three strikes of 4 take 12 points.
Action CriticalEffects::electrocute(const Strength& strength) {
    const Action shock =
        call([this, damage = strength.damageEach] { _victim.reportDamage(damage, DamageKind::Electrocution); });
    return repeat(strength.strikes, sequence(_victim._animations.electrocuted, shock));
}

/// Each poison has its own bubbles, which carry its sound and its ticks; so it goes on whatever the body does next.
Action CriticalEffects::poison(const Strength& strength) {
    Particles* bubbles =
        Particles::createWithTotalParticles("particula_veneno.png", kPoisonBubbles, Particles::kEndless);
    bubbles->setPosition(_victim.basePosition() + Vec2{0, 14});
    bubbles->addChild(SpellSound::create(SoundEffect::PoisonBubbles));

    const Action tick =
        call([this, damage = strength.damageEach] { _victim.reportDamage(damage, DamageKind::Poison); });
    // With three strikes the ticks fall at 0.8, 1.7 and 2.6 s. The bubbles stop at 3.5 s, and the
    // node stays 0.4 s more for those still on show.
    bubbles->run(sequence(delay(kPoisonWait), repeat(strength.strikes, sequence(tick, delay(kPoisonPeriod))),
                          blindStop(), call(bubbles, &Particles::stop), delay(0.4f), removeSelf()));
    show(bubbles, _victim, kParticlesZ);

    // One pulse takes 0.4 + 0.5 = 0.9 s, the same as kPoisonPeriod, and starts after the same
    // wait, so the tint keeps step with the ticks. Change these times together.
    const Action pallor = sequence(tintTo(0.4f, kPoisonTint), tintTo(0.5f, kWhite));
    _victim._body->run(sequence(delay(kPoisonWait), repeat(strength.strikes, pallor)));
    return _victim._animations.hurt;
}

// Being hindered

Action CriticalEffects::freeze(const Strength& strength) {
    const Action& iceOver = _victim._animations.frozen;
    const Action frost = call([this] { _victim._status = Status::Frozen; });
    const Action unfrost = call([this] { _victim.endStatus(Status::Frozen); });
    // The fighter counts as frozen once the ice has closed, and until it has fully melted. Both
    // changes are steps of this action, so one that is stopped midway does not reach the thaw.
    return sequence(_victim._animations.hurt, sound(SoundEffect::IceCritical), iceOver, frost, delay(strength.seconds),
                    iceOver.reversed(), unfrost);
}

Action CriticalEffects::makeSeaSick(const Strength& strength) {
    constexpr float kScale = 0.8f;
    // One cloud of sand at a time: a new hit replaces the old cloud instead of stacking another on
    // it.
    if (_sand) _sand->removeFromParent();
    Sprite* sand = Sprite::create("Arena_Mareado_0.png");
    sand->setScale(kScale);
    sand->setY(_victim.getHeight() / 2 + sand->getHeight() / 2 * kScale - 17);
    sand->run(forever(frames("Arena_Mareado_%d.png", 0.09f)));
    // Runs beside the endless animation, because a step placed after that one would never come.
    sand->run(sequence(delay(strength.seconds), removeSelf()));
    show(sand, _victim, kSandZ);
    _sand = sand;

    const Action sicken = call([this] { _victim._status = Status::SeaSick; });
    const Action recover = call([this] { _victim.endStatus(Status::SeaSick); });
    // The time counts from the end of the hurt animation, while the sand's own time is already
    // running, so the sand goes a little before the fighter recovers.
    return sequence(_victim._animations.hurt, sicken, delay(strength.seconds), recover);
}

Action CriticalEffects::blind(const Blindness& look, const Strength& strength, bool local) {
    ParticleSystem* glow = LigthEffectParticles::createWithTotalParticles(look.particle, look.particleCount);
    glow->setPosition({});
    show(glow, _victim, kParticlesZ);
    // Set at once and not by the returned action; the end comes from the cover or the glow,
    // whichever carries the timing below.
    _victim._status = Status::Blind;

    if (local && _victim.getParent()) {
        coverScreen(look, strength.seconds, glow);
    } else {
        // A glow that flashes lasts 1.5 + 2 = 3.5 s, another 1.5 + 0.5 = 2 s. The status ends at
        // 1.5 s in both cases.
        glow->run(sequence(delay(kRemoteBlindSeconds), blindStop(), call(glow, &ParticleSystem::stop),
                           look.flashes ? delay(2) : fadeOut(0.5f), removeSelf()));
    }
    return _victim._animations.hurt;
}

/// The cover lies just behind the fighters, and hides the boxes.
void CriticalEffects::coverScreen(const Blindness& look, float seconds, Node* glow) {
    Node* cover = ColorLayer::create(look.cover);
    if (look.flashes) cover->addChild(SpellSound::create(SoundEffect::WhiteFlash));
    const Action clear = CCFadeAction::create(2, kOpaque, kTransparent);
    // The glow has no end of its own on this path, so the cover removes it. With seconds at 3, the
    // cover is clear at 3 s, and blindness ends and both nodes go at 4 s. With 1, blindness ends
    // at 2 s and the nodes go at 3 s.
    cover->run(sequence(delay(1), together(sequence(delay(seconds), blindStop()), clear),
                        call(glow, &Node::removeFromParent), removeSelf()));
    show(cover, *_victim.getParent(), _victim.getZOrder() - 1);
}

// Acts on the fighter, whichever node runs it.
Action CriticalEffects::blindStop() {
    return call(&_victim, [victim = &_victim] { victim->endStatus(Status::Blind); });
}
