// The fighter's spells: casting them, and suffering the enemy's.

#include "Classes/core/SoundUtils.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/Particles.h"
#include "Classes/versus/MagicBolt.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"

using namespace engine;

namespace {

using SpellType = MagicAttack::SpellType;

constexpr int kHeartZ = 1;
constexpr int kBadgeZ = 4;
constexpr int kShieldZ = 10;
constexpr int kFlashZ = 3; // In the duel: over the boxes, behind the fighters.

// Level 2 is where casts turn into concentration and shields get their larger picture.
constexpr int kStrongLevel = 2;
constexpr int kGatheredStones = 50;
constexpr float kBlink = 0.01f;

int roll() {
    return randomBelow(combat::kRollBound);
}

// hurtWithTint fades back to white, so the white default leaves the other spells without a visible
// tint.
Color hurtTint(SpellType type) {
    switch (type) {
        case SpellType::Ice: return {225, 241, 243};
        case SpellType::Poison: return CriticalEffects::kPoisonTint;
        case SpellType::Fire: return CriticalEffects::kBurnTint;
        default: return kWhite;
    }
}

// Callers hold the handle in a local while they create sprites from these sheets.
Handle loadShieldSheets() {
    return pictures().loadSheets({MagicAttack::getPlistFile(SpellType::Shield), "spells_icons.plist"});
}

/// A sprite that shows its frames once and goes.
Sprite* passingPicture(const Animation& frames, float fadeSeconds) {
    // An animation without frames gets a blank frame, because front() on an empty list is
    // undefined.
    Sprite* picture = Sprite::create(frames.frames.empty() ? Frame() : frames.frames.front());
    // Lasts kBlink, the frames and fadeSeconds together. showAbsorbed waits for the same sum, so
    // change both at once.
    picture->run(sequence(fadeIn(kBlink), animate(frames), fadeOut(fadeSeconds), removeSelf()));
    return picture;
}

} // namespace

// Casting

void VersusAvatar::castSpell(const MagicAttack& spell) {
    // A shield takes its own path and throws no bolt. For the others the gesture follows
    // combat::castLevel, while the gathering stones depend on the spell's own level.
    if (_dead) return;
    stopActions();
    if (spell.getType() == SpellType::Shield) return raiseShield(spell.getLevel());

    const Action cast = castAnimation(spell.getType(), combat::castLevel(spell));
    // Sets the whole timing: in a cast of 1.2 s the stones last 0.8 s and the bolt leaves at 0.6
    // s.
    const float seconds = cast.getDuration();
    if (spell.getLevel() == MagicAttack::kMaxLevel) {
        addChild(FocusedParticles::createWithTotalParticles("particula_piedra.png", kGatheredStones, seconds * 2 / 3))
            ->setPosition(_body->getPosition());
    }
    _body->run(sequence(cast, call(this, &VersusAvatar::nextAction)));
    // The spell is captured by value, since the caller's reference may be gone when the bolt
    // leaves.
    _body->after(seconds / 2, [this, spell] { throwBolt(spell); });
}

// Hit keeps the plain cast at any level. Otherwise level 1 casts plainly, level 2 concentrates,
// and higher levels add the flashes.
Action VersusAvatar::castAnimation(SpellType type, int level) {
    if (type == SpellType::Hit || level < kStrongLevel) return _animations.cast;
    return level == kStrongLevel ? _animations.concentrate(4) : concentrationWithFlashes();
}

Action VersusAvatar::concentrationWithFlashes() {
    return _animations.concentrate(5, call(this, &VersusAvatar::lightingImpactLayerEffect));
}

// The listener counts the shield at once, not when the gesture ends.
void VersusAvatar::raiseShield(int level) {
    SoundUtils::playEffect(SoundEffect::ShieldCast);
    const Action& raise = _animations.shield;
    _body->run(sequence(raise, delay(0.5f), raise.reversed(), call(this, &VersusAvatar::nextAction)));
    if (_listener) _listener->addShield(_player, 1, level);
}

void VersusAvatar::throwBolt(const MagicAttack& spell) {
    // Half a cast has passed since castSpell, and the enemy may have left the scene. No bolt flies
    // then, but the body's own sequence still reaches nextAction.
    if (!_enemy || !_enemy->getParent()) return;
    MagicBolt* bolt = MagicBolt::create(spell, *this, *_enemy);
    watch(bolt);
    _enemy->watch(bolt);
}

void VersusAvatar::test() {
    castSpell(MagicAttack::create(SpellType::Shield, kStrongLevel));
}

// Suffering

void VersusAvatar::sufferSpell(SpellType type, int level) {
    // Order matters here: the shield is tested first, then the damage is reported, and only a
    // survivor reacts and risks a critical hit.
    if (isFightDecided() || !_enemy) return;
    // Comes before the shield test, so even an absorbed spell interrupts what the fighter was
    // doing. showAbsorbed then has to bring on nextAction.
    stopActions();
    const std::optional<int> arriving = levelPastShield(level);
    if (!arriving) return;

    // The caster is read once, before the damage. The sufferer is read afresh for each
    // calculation.
    const combat::Combatant caster = _enemy->asCombatant();
    reportDamage(combat::damage(type, *arriving, caster, asCombatant()), DamageKind::Hit);
    // Asked again because the report may have led to this fighter's death, which must not be
    // followed by a flinch.
    if (_dead) return;

    // The rules may confirm a critical hit late, or never, so the plain reaction starts either way.
    SoundUtils::playEffect(SoundEffect::Ouch);
    flinch(hurtWithTint(hurtTint(type)));
    const bool critical = combat::isCritical(type, *arriving, caster, asCombatant(), roll());
    // Only announces the critical hit; its reaction is played by sufferCritic.
    if (critical && _listener) _listener->makeCritic(_player, type, *arriving);
}

// The badge goes over the enemy, who landed the hit, even if the fight is already decided. The
// reaction replaces a plain one still under way, through flinch.
void VersusAvatar::sufferCritic(SpellType type, int level, bool local) {
    if (_enemy) _enemy->criticAnimation();
    if (!isFightDecided()) flinch(_criticalEffects.start(type, level, local));
}

Action VersusAvatar::hurtWithTint(Color tint) const {
    // The tint takes 0.3 s to come and 0.5 s to go, alongside the hurt frames.
    return together(_animations.hurt, sequence(tintTo(0.3f, tint), tintTo(0.5f, kWhite)));
}

/// Plays a reaction in place of any earlier one, and then recovers from it.
void VersusAvatar::flinch(const Action& reaction) {
    stopBaseAnimation();
    endStatus(Status::Frozen);
    endStatus(Status::SeaSick);
    // Must precede the new run: an earlier reaction left alive would call nextAction in the middle
    // of this one. The tag also covers the wait that showAbsorbed starts.
    _body->stopActionByTag(Tag::Flinch);
    _body->run(sequence(reaction, _animations.hurt.reversed(), call(this, &VersusAvatar::nextAction)), Tag::Flinch);
}

void VersusAvatar::reportDamage(int damage, DamageKind kind) {
    // The listener receives a change in life, so 12 points of damage go out as -12.
    if (_listener) _listener->makeDamage(_player, -damage, kind);
}

// Shields

/// Nothing when a shield absorbs the spell. Either way the spell uses one shield up.
std::optional<int> VersusAvatar::levelPastShield(int level) {
    if (!isShielded()) return level;
    // Reported before the outcome is known, as a broken shield and one that holds both cost one.
    if (_listener) _listener->addShield(_player, -1, AvatarListenerNew::kNoShieldLevel);

    const Handle sheets = loadShieldSheets();
    // A negative level counts as 0, or the subtraction at the end would strengthen the spell.
    const int shieldLevel = std::max(_lifeControl->getShieldLevel(), 0);
    const combat::ShieldOutcome outcome = combat::testShield(shieldLevel, level, asCombatant(), roll());
    if (outcome != combat::ShieldOutcome::Broken) {
        showAbsorbed(shieldLevel, outcome == combat::ShieldOutcome::CriticalBlock);
        return std::nullopt;
    }
    SoundUtils::playEffect(SoundEffect::ShieldBreak);
    showShieldSign("escudo_roto_%d.png", 0.06f);
    // A level 3 spell that breaks a level 1 shield goes on at level 2.
    return level - shieldLevel;
}

void VersusAvatar::showAbsorbed(int shieldLevel, bool critical) {
    const bool strong = shieldLevel >= kStrongLevel;
    const Animation frames =
        strong ? pictures().getAnimation("Escudo_lvl2_%d.png", 0.12f) : pictures().getAnimation("Escudo_%d.png", 0.08f);
    // Also part of the body's wait below: a strong shield with 0.6 s of frames holds the fighter
    // for 0.01 + 0.6 + 0.3 = 0.91 s.
    const float fadeSeconds = strong ? 0.3f : kBlink;
    Sprite* shield = addChild(passingPicture(frames, fadeSeconds), kShieldZ);
    shield->setFlippedX(!strong && isOnRight());
    // The body does the waiting, so that the shield's end cannot break into a cast or a reaction begun meanwhile.
    _body->run(sequence(delay(kBlink + frames.getDuration() + fadeSeconds), call(this, &VersusAvatar::nextAction)),
               Tag::Flinch);

    SoundUtils::playEffect(SoundEffect::ShieldHit);
    Sprite* sign = showShieldSign("Escudo_contenido_%d.png", 0.08f);
    if (!critical) return;
    sign->setColor(kRed);
    // Here the badge is the fighter's own, for the block, whereas sufferCritic shows it over the
    // enemy.
    criticAnimation();
}

// The sign removes itself when its frames end, so the returned pointer is for immediate changes
// such as a tint.
Sprite* VersusAvatar::showShieldSign(std::string_view frames, float secondsPerFrame) {
    Sprite* sign = addChild(passingPicture(pictures().getAnimation(frames, secondsPerFrame), kBlink), kShieldZ);
    sign->setY(getHeight() / 2 + sign->getHeight() / 2 + 8);
    sign->setFlippedX(isOnRight());
    return sign;
}

// Signs

void VersusAvatar::criticAnimation() {
    Sprite* badge = addChild(Sprite::create("Icono_critico_vs.png"), kBadgeZ);
    badge->setPosition(_body->getPosition() + Vec2{0, getHeight() + 4 + badge->getHeight() / 2});
    // Starts from nothing, so the badge isn't seen at full size before it springs up.
    badge->setScale(0);
    badge->run(sequence(elasticOut(scaleTo(0.7f, 1.3f)), delay(0.7f), fadeOut(0.3f), removeSelf()));
}

void VersusAvatar::doShieldBreakAnimation() {
    const Handle sheets = loadShieldSheets();
    Sprite* heart = addChild(Sprite::create("escudo_corazon_0.png"), kHeartZ);
    heart->setPosition(_body->getPosition() + Vec2{0, heart->getHeight() + 6});
    heart->setOpacity(kTransparent);
    heart->setScale(0.3f);

    const Action beat = animate(pictures().getAnimation("escudo_corazon_%d.png", 0.04f));
    // The first delay lets the fade to 190 finish before the beat, and well before the fade out,
    // so the two never pull at the opacity together. With a beat of 0.4 s the heart lives 0.95 s
    // and grows throughout.
    const Action life = sequence(delay(0.2f), beat, delay(0.2f), fadeOut(0.15f), removeSelf());
    heart->run(together(fadeTo(0.2f, 190), scaleTo(life.getDuration(), 1), life));
}

void VersusAvatar::lightingImpactLayerEffect() {
    if (!getParent()) return;
    // Added to the fighter's parent, so that it lies among the duel's layers and doesn't move with
    // the fighter.
    Node* flash = getParent()->addChild(ColorLayer::create(kWhite, kTransparent), kFlashZ);
    flash->run(sequence(fadeTo(0.1f, 240), delay(kBlink), fadeOut(0.1f), removeSelf()));
}
