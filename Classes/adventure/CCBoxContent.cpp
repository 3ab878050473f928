/*
 * Builds what lies in a box, animates it and takes it out again. The factories store a sprite and
 * an action, and startAnimation later runs that action on the sprite. For specials and traps the
 * action ends in a call that makes them act by themselves, while paired contents loop until they
 * are told to leave. The ways out do nothing without a box, so setPhysicBox has to come first. The
 * coin, item, trap and bird exits all go through boxDissapear, which has the box vanish.
 */
#include "Classes/adventure/CCBoxContent.h"

#include "Classes/adventure/BoxContentListener.h"
#include "Classes/adventure/PhysicsBox.h"
#include "Classes/adventure/Worlds.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTrailZ = 5;
constexpr int kSprungTrapZ = 10;
constexpr float kFlightSeconds = 0.47f;
constexpr float kCoinRise = 100;
constexpr int kFirstSplashFrame = 3;
constexpr float kSplashScale = 6;
// Indexed by the ingredient's value, 0 to 4. All are negative, so these frames play forward and
// back.
constexpr float kTutorialFrameDelays[] = {-0.09f, -0.1f, -0.12f, -0.12f, -0.12f};

struct Special {
    ContentType type;
    const char* frames;
    float secondsPerFrame;
    float hesitation;
    SoundEffect sound;
    // Null for a coin, which leaves through coinDissapear. itemDissapear calls this without a
    // check, so every other row needs one.
    void (BoxContentListener::*effect)();
};

constexpr Special kSpecials[] = {
    {ContentType::Coin, "moneda_%d.png", 0.08f, 0, SoundEffect::Coin, nullptr},
    {ContentType::GiveTime, "Dar_tiempo_%d.png", 0.08f, 0, SoundEffect::TimeBonus,
     &BoxContentListener::timeExtenderAction},
    {ContentType::LifeBonus, "bonus_vida_%d.png", 0.1f, 0, SoundEffect::LifeBonus,
     &BoxContentListener::lifeExtenderAction},
    {ContentType::TakeTime, "Quitar_tiempo_%d.png", 0.12f, 0.4f, SoundEffect::TimeTrap,
     &BoxContentListener::timeTrapAction},
    {ContentType::LifeTrap, "Cepo_%d.png", 0.12f, 0, SoundEffect::LifeTrap, &BoxContentListener::lifeTrapAction},
};

// Returns null for a type without a row, such as Ingredient or Trap; callers use that to tell the
// specials apart.
const Special* findSpecial(ContentType type) {
    const auto found = std::ranges::find(kSpecials, type, &Special::type);
    return found != std::end(kSpecials) ? found : nullptr;
}

Action playFrames(std::string_view pattern, float secondsPerFrame, std::initializer_list<int> numbers) {
    Animation animation{{}, secondsPerFrame};
    for (const int number : numbers) animation.frames.push_back(pictures().getFrame(format(pattern, number)));
    return animate(std::move(animation));
}

/// Shows the first frame, and plays them all again and again once started: forward and back for a negative delay.
CCBoxContent* looping(float frameDelay, Animation frames, int value, int minPair, const Node* target) {
    // The first frame has to be read here, before the next line moves the frames away.
    Sprite* sprite = Sprite::create(frames.frames.empty() ? Frame() : frames.frames.front());
    const Action forward = animate(std::move(frames));
    // Only the sign matters here, as the callers put the absolute value into the animation: -0.1
    // shows each frame for 0.1 s and adds the way back.
    const Action loop = forever(frameDelay < 0 ? sequence(forward, forward.reversed()) : forward);
    return CCBoxContent::createMultiAnimationContent(value, minPair, target, loop, sprite);
}

/// The warning that a trap gives, during which its box can still be shut.
Action trapWarning(int world) {
    if (world == worlds::kDesert) return playFrames("espejo_%d.png", 0.12f, {0, 0, 1, 2, 3, 4, 5, 6});
    if (world == worlds::kSea) return repeat(3, playFrames("mancha_%d.png", 0.12f, {0, 1, 2}));
    return repeat(3, playFrames("mancha_%d.png", 0.06f, {0, 1, 2, 1}));
}

} // namespace

// Making contents

CCBoxContent::CCBoxContent(ContentType type, int value, int minPair) : _type(type), _value(value), _minPair(minPair) {
    setEntityType(EntityType::BoxContent);
}

CCBoxContent* CCBoxContent::createContent(float frameDelay, int value, int minPair, const Node* target) {
    // The "%d" argument leaves a placeholder in the result: value 3 gives "contenido_3_%d.png",
    // still open for the frame number.
    return createContent(frameDelay, format("contenido_%d_%s.png", value, "%d"), value, minPair, target);
}

CCBoxContent* CCBoxContent::createContent(float frameDelay, std::string_view framePattern, int value, int minPair,
                                          const Node* target) {
    // Returns before any frames are looked up. Such a content has no _sprite, which startAnimation
    // and stopAnimation allow for.
    if (value < 0) return createMultiAnimationContent(value, minPair, target, {}, nullptr);
    return looping(frameDelay, pictures().getAnimation(framePattern, std::abs(frameDelay)), value, minPair, target);
}

CCBoxContent* CCBoxContent::createMultiAnimationContent(int value, int minPair, const Node* target, Action action,
                                                        Sprite* sprite) {
    auto* content = make<CCBoxContent>(ContentType::Ingredient, value, minPair);
    // The sprite may be null only with a negative value, since setPicture uses it unchecked.
    if (value >= 0) content->setPicture(sprite, std::move(action));
    if (target) content->_target = target->getPosition();
    return content;
}

CCBoxContent* CCBoxContent::getSpellAsBoxContent(MagicAttack::SpellType type, std::string_view sheet) {
    const float frameDelay = MagicAttack::getBoxFrameDelay(type);
    const std::string pattern = MagicAttack::getBoxFramePattern(type);
    if (sheet.empty()) return createContent(frameDelay, pattern, static_cast<int>(type));
    return looping(frameDelay, pictures().getAnimationFrom(sheet, pattern, std::abs(frameDelay)),
                   static_cast<int>(type), kPair, nullptr);
}

CCBoxContent* CCBoxContent::createTutorialContent(int value) {
    const bool listed = value >= 0 && value < std::ssize(kTutorialFrameDelays);
    return createContent(listed ? kTutorialFrameDelays[value] : 0, value);
}

CCBoxContent* CCBoxContent::createSpecial(ContentType type, std::optional<Vec2> target, BoxContentListener* level) {
    auto* content = make<CCBoxContent>(type, kNoValue, 1);
    content->_target = target;
    content->_level = level;
    if (const Special* special = findSpecial(type)) {
        // The pattern also names the still picture, with frame 0. The action then runs by itself
        // to the exit: TakeTime waits 0.4 s, plays its frames and leaves.
        content->setPicture(Sprite::create(format(special->frames, 0)),
                            sequence(delay(special->hesitation),
                                     animate(pictures().getAnimation(special->frames, special->secondsPerFrame)),
                                     call([content] { content->disappearAnimation(); })));
    }
    return content;
}

CCBoxContent* CCBoxContent::createMudTrap(int world, BoxContentListener* level) {
    auto* trap = make<CCBoxContent>(ContentType::Trap, kNoValue, 1);
    trap->_level = level;
    // The trap springs when the warning ends, and trapDissapear checks then whether the box is
    // still open.
    trap->setPicture(Sprite::create(world == worlds::kDesert ? "espejo_0.png" : "mancha_0.png"),
                     sequence(trapWarning(world), call([trap, world] { trap->trapDissapear(world); })));
    return trap;
}

// Only stores the action; nothing moves until startAnimation.
void CCBoxContent::setPicture(Sprite* sprite, Action action) {
    _sprite = addChild(sprite);
    _action = std::move(action);
    setContentSize(sprite->getContentSize());
}

// In the box

void CCBoxContent::startAnimation() {
    // A special whose action ran out inside a shut, x-rayed box has no actions left, so a later
    // call plays it anew.
    if (_sprite && !_sprite->hasActions()) _sprite->run(_action);
}

void CCBoxContent::stopAnimation() {
    // Stops _action alone. specialWormAnimation calls this in the middle of the bird's flight,
    // which runs on the same sprite and must go on.
    if (_sprite) _sprite->stopAction(_action);
}

// Leaving the box

void CCBoxContent::disappearAnimation(Vec2 target) {
    _target = target;
    disappearAnimation();
}

// Called from outside, or by a special's own action at its end. A box that is shut by then gives
// neither sound nor effect.
void CCBoxContent::disappearAnimation() {
    if (!_box) return;
    if (!_box->isOpenOrOpening()) {
        // Under x-rays contents play inside shut boxes, and must stay there.
        if (!_box->getTransparency()) _box->disappear(false);
        return;
    }
    if (const Special* special = findSpecial(_type)) SoundUtils::playEffect(special->sound);
    if (_type == ContentType::Coin) {
        // A trap matches neither branch: it leaves through trapDissapear.
        coinDissapear();
    } else if (_type != ContentType::Trap) {
        itemDissapear();
    }
}

// The trail comes first because it needs the box's parent and position. After forgetLevel the
// trail still flies, but the effect is skipped.
void CCBoxContent::itemDissapear() {
    leaveFireTrail();
    const Special* special = findSpecial(_type);
    if (special && _level) (_level->*special->effect)();
    boxDissapear();
}

// The box hides its content at once, so the trail is all that is seen to fly. It outlives them both.
void CCBoxContent::leaveFireTrail() {
    Node* stage = _box->getParent();
    if (!stage) return;
    auto* trail = stage->addChild(ParticleSystem::create(ParticleConfig::flower("fire.png")), kTrailZ);
    trail->setPosition(_box->getPosition());
    // Without a target the trail stays at the box and just shrinks.
    const Action flight = moveTo(kFlightSeconds, _target.value_or(_box->getPosition()));
    // Shrinking takes 0.2 s longer than the flight, so the trail dies out at the target before it
    // is removed.
    trail->run(sequence(together(flight, scaleTo(0.67f, 0)), removeSelf()));
}

void CCBoxContent::coinDissapear() {
    stopAllActions();
    // Undoes the box's tilt, so that coin and label are upright.
    setRotation(-_box->getRotation());
    // The point is chosen on the stage and then converted, so the coin rises straight up even from
    // a tilted box.
    const Vec2 above = toBoxSpace(_box->getPosition() + Vec2{0, kCoinRise});
    run(sequence(together(moveTo(0.3f, above), scaleTo(0.3f, 0)), call([this] { boxDissapear(); })));

    const TextStyle style{.font = StaticUtils::restTextFontNameForLabel(), .size = 20};
    addChild(Label::create(format("+%d", kGoldPerCoin), style))->setColor(kBlack);
}

void CCBoxContent::boxDissapear() {
    if (_box) _box->disappearAccessor();
}

// Needs a box, and uses its transform at the moment of the call; a box that moves later is not
// followed.
Vec2 CCBoxContent::toBoxSpace(Vec2 placeOnStage) const {
    return _box->getTransform().inverse()(placeOnStage);
}

// Traps

void CCBoxContent::trapDissapear(int world) {
    // A box that is not fully open when the warning ends keeps its trap, unsprung.
    if (!_box || _box->getStatus() != PhysicsBox::Status::Open) return;
    _box->setBlocked(true);
    _box->setZOrder(PhysicsBox::Depth::SprungTrap);
    setZOrder(kSprungTrapZ);
    if (world == worlds::kDesert) {
        dazzle();
    } else {
        splash(world == worlds::kSea ? 0.36f : 0);
    }
}

// Two actions run side by side: the frames that follow the warning's 0 to 2, and the growth that
// ends in trapAction, after 0.56 s at sea and 0.2 s elsewhere.
void CCBoxContent::splash(float hesitation) {
    _sprite->run(animate(pictures().getAnimation("mancha_%d.png", 0.15f, kFirstSplashFrame)));
    _sprite->run(sequence(delay(hesitation), scaleTo(0.2f, kSplashScale), call([this] { trapAction(); })));
}

void CCBoxContent::dazzle() {
    auto* glint = _sprite->addChild(Sprite::create("espejo_brillo_0.png", _sprite->getCentre()));
    // trapAction comes after 0.4 s, while the turn would last 1 s; hiding the mirror there hides
    // its child, the glint, too.
    glint->run(together(animate(pictures().getAnimation("espejo_brillo_%d.png", 0.15f)), rotateBy(1, 360),
                        sequence(scaleTo(0.4f, 8), call([this] { trapAction(); }))));
}

void CCBoxContent::trapAction() {
    // Checked again, since the box may have gone or begun to shut while the splash grew.
    if (!_box || !_box->isOpenOrOpening()) return;
    if (_level) _level->removeBox(_box, false);
    boxDissapear();
    _sprite->setScale(0);
    if (_level) _level->testTrapLayer();
}

// The bird and the worm

void CCBoxContent::specialBirdAnimation(CCBoxContent* worm, int world) {
    if (!_box || !_sprite || !worm->_box) return;
    // Held weakly, because the worm may be gone before the bird arrives.
    _worm = worm;
    stopAllActions();
    const Vec2 sky{screenWidth() / 2, screenHeight() + worm->getHeight()};
    _sprite->run(rotateTo(kFlightSeconds, -_box->getRotation()));
    // Both goals are worked out now, at the start. The bird needs 0.47 s to the worm and 0.94 s
    // more to the sky, and its own box vanishes only after that.
    _sprite->run(sequence(moveTo(kFlightSeconds, toBoxSpace(worm->_box->getPosition())),
                          call([this, world] { specialWormAnimation(world); }),
                          moveTo(2 * kFlightSeconds, toBoxSpace(sky)), call([this] { boxDissapear(); })));
}

void CCBoxContent::specialWormAnimation(int world) {
    CCBoxContent* worm = _worm;
    if (!worm || !worm->_box) return;
    stopAnimation();
    const char* frames = world == worlds::kMoor ? "contenido_0_especial_%d.png" : "contenido_1_especial_%d.png";
    // Runs beside the flight sequence that made this call, so the bird carries the worm while it
    // moves on.
    _sprite->run(forever(animate(pictures().getAnimation(frames, 0.1f))));
    worm->stopAllActions();
    worm->run(sequence(scaleTo(0.1f, 0), call([worm] { worm->boxDissapear(); })));
}
