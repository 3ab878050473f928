/*
 * Shows a fighter's life as a bar and a number, with shields, potion badges and passing effects
 * around them. `_life` holds the true value and changes at once; the bar and number usually follow
 * at once through `refreshLife`, but healing lets them climb step by step on a timer owned by the
 * healing glow. The children's tags are the only record of which effects are running, so effects
 * are found, replaced and ended through them. Fading or setting the opacity first ends a healing
 * and shows the true life.
 */
#include "Classes/ui/CCLifeControl.h"

#include "Classes/core/Ficha.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Fighter.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/Particles.h"
#include "Classes/ui/PotionBadges.h"
#include "Classes/ui/ShieldCounter.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

using Items = ItemData::Items;

enum class Z { Back = -1, Bar = 0, Glass = 1, Glow = 2, Number = 2, Floating = 3, Sparkle = 200 };

// `Fade` and `HealFadeOut` mark actions; the others mark children. Each potion has a tag of its
// own, so different potions can sparkle together while a repeated one replaces its own sparkle.
enum class Tag {
    ShieldGlow = 2,
    HealGlow = 3,
    HealSparkle = 4,
    CriticSparkle = 8,
    AttackSparkle = 10,
    DefenseSparkle = 12,
    TimeSparkle = 14,
    Fade = 16,
    HealFadeOut = 17,
};

// A null `badge` means that the potion sparkles but leaves no badge.
struct PotionLook {
    Items item;
    const char* sparkle;
    Tag sparkleTag;
    const char* badge;
};

constexpr PotionLook kPotions[] = {
    {Items::MoreTimePotion, "particula_pocima_tiempo.png", Tag::TimeSparkle, nullptr},
    {Items::AttackPotion, "particula_pocima_ataque.png", Tag::AttackSparkle, "badge_pocima_ataque.png"},
    {Items::DefensePotion, "particula_pocima_defensa.png", Tag::DefenseSparkle, "badge_pocima_defensa.png"},
    {Items::CriticPotion, "particula_pocima_critico.png", Tag::CriticSparkle, "badge_pocima_critico.png"},
};

constexpr Color kDarkSideColor{22, 15, 37};
constexpr Color kHealColor{0, 225, 16};
constexpr Color kPoisonColor{66, 255, 66};
constexpr Color kBurnColor{223, 82, 18};
constexpr Color kShieldColor{0, 158, 227};

constexpr double kLowShare = 0.15;
constexpr int kGlowOpacity = 200;
constexpr float kNumberGap = 4;
constexpr float kRefillSeconds = 0.8f;
constexpr int kPotionSeconds = 2;
constexpr Vec2 kSparklePlace{15, 15};
constexpr std::string_view kGrowthTimer = "growth";

} // namespace

CCLifeControl* CCLifeControl::create(const Fighter* fighter) {
    // A fighter on the left gets his number to the right of the bar, and one on the right gets it
    // to the left.
    const bool onLeft = fighter->getOrientation() == Fighter::AvatarPosition::Left;
    return create(fighter->isDarkSide(), fighter->getAvatarData()->getLifePoints(), onLeft);
}

CCLifeControl::CCLifeControl(bool darkSide, int maxLife, bool numberOnRight)
    : _sheet(pictures().loadSheet("game_hud.plist")),
      _bar(addChild(ProgressBar::create("barra_vida_0.png"), Z::Bar)),
      _glass(addChild(Sprite::create("barra_vida_1.png"), Z::Glass)),
      _number(addChild(labels::shadowed("", 14), Z::Number)),
      _shields(addChild(ShieldCounter::create(), Z::Glass)),
      _badges(addChild(PotionBadges::create(), Z::Glass)),
      _numberOnRight(numberOnRight),
      _maxLife(maxLife) {
    setCascadeOpacity(true);
    // The back is pale, or a dark fighter's black life could not be told from an empty glass.
    addChild(Sprite::create("barra_vida_fondo.png"), Z::Back);
    if (darkSide) _bar->setColor(kDarkSideColor);
    reset();
}

// The number is measured at full life, when it is widest.
void CCLifeControl::layOut() {
    const float side = _numberOnRight ? 1 : -1;
    const Size glass = _glass->getContentSize();
    const Size number = _number->getContentSize();
    _number->place(_numberOnRight ? anchor::kLeft : anchor::kRight, {side * (glass.width / 2 + kNumberGap), 0});
    // With a glass 100 wide the number starts at 54; if it is 30 wide and the shields 20, their
    // middle lies at 54 + 30 + 10 = 94, or at -94 on the other side.
    _shields->setX(_number->getX() + side * (number.width + _shields->getWidth() / 2));
    _badges->setPosition({-glass.width / 2 - 4, -glass.height / 2 - 1});
    setContentSize({glass.width + number.width + 2 * kNumberGap, std::max(glass.height, number.height)});
}

void CCLifeControl::addLife(int change) {
    if (change != 0) modifierAnimation(change, change > 0 ? kGreen : kRed);
    changeLife(change);
    refreshLife();
}

void CCLifeControl::heal(int amount) {
    changeLife(amount);
    Node* glow = getChildByTag(Tag::HealGlow);
    // A healing still climbing needs no new look: its timer reads `_life` at each step and so
    // heads for the new value. One that is already fading out has lost its timer and is replaced,
    // together with the pending call that would remove the new look.
    if (glow && !glow->hasAction(Tag::HealFadeOut)) return;

    removeChildByTag(Tag::HealGlow);
    addSparkle("bonus_vida_particula.png", 80, Particles::kEndless, Tag::HealSparkle);
    glow = addGlow(kHealColor, Tag::HealGlow);
    const auto startGrowing = [this, glow] {
        glow->schedule(kGrowthTimer, 0.01f, [this] { lifeGrowIncrementation(); });
    };
    glow->run(sequence(fadeIn(0.2f), call(startGrowing)));
}

void CCLifeControl::poison(int change) {
    afflict(change, kPoisonColor);
}

void CCLifeControl::burn(int change) {
    afflict(change, kBurnColor);
}

void CCLifeControl::setInitialLife(int maxLife) {
    // Only the maximum changes here; `_life` and the bar take it up at the next `reset` or
    // `refillAnimation`.
    _maxLife = maxLife;
    _number->setColor(kWhite);
}

void CCLifeControl::reset() {
    // Taking away the whole count also fades the shield's glow, if there is one.
    addShield(-_shields->getCount(), _shieldLevel);
    _badges->reset();
    stopActionByTag(Tag::Fade);
    // This also ends a running healing, whose timer would otherwise go on moving the bar.
    setOpacity(kOpaque);
    _life = _maxLife;
    refreshLife();
    // Must follow `refreshLife`, which writes the full life that the layout measures.
    layOut();
}

float CCLifeControl::refillAnimation() {
    _life = _maxLife;
    refreshNumber();
    _bar->run(progressTo(kRefillSeconds, 100));
    return kRefillSeconds;
}

void CCLifeControl::addShield(int count, int level) {
    _shieldLevel = level;
    const bool wasShielded = isShielded();
    _shields->setCount(std::max(_shields->getCount() + count, 0));
    // The glow changes only between no shield and some: going from 1 to 3 adds no second glow, and
    // going from 3 to 1 keeps the one there is.
    if (isShielded() == wasShielded) return;
    if (wasShielded) return removeShieldBlink();

    const Action beat = sequence(fadeTo(0.6f, 50), fadeTo(0.6f, kGlowOpacity));
    Sprite* glow = addGlow(kShieldColor, Tag::ShieldGlow);
    glow->setOpacity(kOpaque);
    glow->run(sequence(delay(0.7f), fadeTo(0.5f, kGlowOpacity), forever(beat)));
}

bool CCLifeControl::isShielded() const {
    return _shields->getCount() > 0;
}

void CCLifeControl::removeShieldBlink() {
    Node* glow = getChildByTag(Tag::ShieldGlow);
    if (!glow) return;
    glow->setTag(kNoTag); // A new shield may go up while this glow fades.
    glow->stopAllActions();
    glow->run(sequence(fadeOut(0.5f), removeSelf()));
}

void CCLifeControl::consumeItem(Items item) {
    const auto* look = std::ranges::find(kPotions, item, &PotionLook::item);
    // Items without an entry in `kPotions` have no look here and are ignored.
    if (look == std::end(kPotions)) return;
    Node* sparkle = addSparkle(look->sparkle, 60, kPotionSeconds, look->sparkleTag);
    sparkle->run(sequence(delay(kPotionSeconds + 0.2f), removeSelf()));
    if (look->badge) _badges->addBadge(look->badge, item);
}

void CCLifeControl::runFadeIn(float seconds) {
    _badges->removeBadges();
    fade(fadeIn(seconds));
}

void CCLifeControl::runFadeOut(float seconds) {
    fade(fadeOut(seconds));
}

void CCLifeControl::fade(const Action& action) {
    interruptHealing();
    stopActionByTag(Tag::Fade);
    run(action, Tag::Fade);
}

void CCLifeControl::setOpacity(int opacity) {
    interruptHealing();
    Layer::setOpacity(opacity);
}

void CCLifeControl::changeLife(int change) {
    // The sum is made in 64 bits so that it cannot overflow, and is then held to the maximum;
    // healing 30 at 90 of 100 gives 100.
    _life = std::min(saturate(std::int64_t{_life} + change), _maxLife);
}

int CCLifeControl::percentageLeft() const {
    // Whole percent, rounded down: 2 of 300 gives 0. A maximum of 0 counts as empty instead of
    // dividing by it.
    return _maxLife > 0 ? _life * 100 / _maxLife : 0;
}

void CCLifeControl::refreshLife() {
    // Stops a refill under way, which would go on to move the bar away from the value set next.
    _bar->stopAllActions();
    _bar->setPercentage(static_cast<float>(percentageLeft()));
    refreshNumber();
}

// The heart beats once for every change while life is low.
void CCLifeControl::refreshNumber() {
    _number->setString(format("%d", _life));
    // With a maximum of 200 the limit is 30, so 29 turns the number red and 31 does not.
    if (_life < _maxLife * kLowShare) {
        _number->after(0.1f, [this] {
            SoundUtils::playEffect(SoundEffect::Heartbeat);
            _number->setColor(kRed);
        });
    } else {
        // Also drops a heartbeat that is still waiting and would turn the number red after life
        // has recovered.
        _number->stopAllActions();
        _number->setColor(kWhite);
    }
}

void CCLifeControl::modifierAnimation(int change, Color color) {
    // A negative number brings its own sign, so only a gain needs one added.
    auto* label = addChild(labels::plain(format(change > 0 ? "+%d" : "%d", change), 20), Z::Floating);
    label->setColor(color);
    const Action rise = together(moveBy(1, {0, 20}), scaleTo(1, 1.2f), sequence(delay(0.7f), fadeOut(0.3f)));
    label->run(sequence(rise, removeSelf()));
}

void CCLifeControl::afflict(int change, Color color) {
    // During a healing the green glow stays and no second one is laid over it. The change is
    // signed: -5 takes five away and floats up as "-5".
    if (!getChildByTag(Tag::HealGlow)) addGlow(color)->run(sequence(fadeIn(0.3f), fadeOut(0.5f), removeSelf()));
    modifierAnimation(change, color);
    changeLife(change);
    refreshLife();
}

Sprite* CCLifeControl::addGlow(Color color, Id tag) {
    auto* glow = addChild(Sprite::create("barra_vida_2.png"), Z::Glow, tag);
    glow->setColor(color);
    glow->setOpacity(kGlowOpacity);
    return glow;
}

Node* CCLifeControl::addSparkle(std::string_view picture, int count, int seconds, Id tag) {
    // Removing the old sparkle takes its delayed removal with it and keeps the tag unique.
    removeChildByTag(tag);
    auto* sparkle = addChild(Particles::createWithTotalParticles(picture, count, seconds), Z::Sparkle, tag);
    sparkle->setPosition(kSparklePlace);
    return sparkle;
}

// The bar climbs one percent a step, and the number counts with it.
void CCLifeControl::lifeGrowIncrementation() {
    const int shown = static_cast<int>(_bar->getPercentage());
    // The target is read afresh at each step, so life gained or lost on the way is followed up or
    // down. From 25 to 40 percent of 200 takes 15 steps, the first showing 26 * 200 / 100 = 52.
    if (shown == percentageLeft()) return finishHealing();
    const int next = shown + (shown < percentageLeft() ? 1 : -1);
    _bar->setPercentage(static_cast<float>(next));
    _number->setString(format("%d", next * _maxLife / 100));
}

void CCLifeControl::finishHealing() {
    Node* glow = getChildByTag(Tag::HealGlow);
    // The timer has to stop before the fade, or its next step would finish the healing a second
    // time. The tag on the fade tells `heal` that this glow is on its way out.
    glow->unschedule(kGrowthTimer);
    glow->run(sequence(fadeOut(0.5f), call([this] { removeHealingLook(); })), Tag::HealFadeOut);
    getChildByTag<Particles>(Tag::HealSparkle)->stop();
    // The steps showed whole percents; this writes the exact life.
    refreshLife();
}

void CCLifeControl::interruptHealing() {
    if (!getChildByTag(Tag::HealGlow)) return;
    removeHealingLook();
    // `_life` has held the healed value since `heal` was called, so the bar can jump straight to
    // it.
    refreshLife();
}

void CCLifeControl::removeHealingLook() {
    removeChildByTag(Tag::HealGlow);
    removeChildByTag(Tag::HealSparkle);
}
