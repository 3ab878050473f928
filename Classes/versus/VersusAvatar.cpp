/*
 * Keeps a fighter's body and shadow in the right pose between the events of a duel. A looping base
 * animation, tagged so that it can be found and stopped, is the resting state to which nextAction
 * returns. Final poses replace it, and after a defeat the dead flag blocks it until reset. The
 * fighter also tracks the bolts that concern it, so that a reset or its destruction ends them.
 */
#include "Classes/versus/VersusAvatar.h"

#include "Classes/ui/CCLifeControl.h"
#include "Classes/versus/MagicBolt.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kGroundShadowZ = -1;
constexpr float kShadowInset = 17;
constexpr float kShadowPulse = 0.05f;
constexpr Vec2 kHoverHeight{0, 4};

} // namespace

// The sheet is moved into _sheet, so the animations must read the member, which is initialised
// before them.
VersusAvatar::VersusAvatar(int player, std::shared_ptr<Ficha> sheet, AvatarPosition side, AvatarListenerNew* listener)
    : _player(player),
      _sheet(std::move(sheet)),
      _side(side),
      _listener(listener),
      _animations(_sheet->getType(), _sheet->isShadow()),
      _body(addChild(Sprite::create(_animations.firstFrame))),
      _shadow(addChild(Sprite::create(_animations.groundShadow), kGroundShadowZ)) {
    setContentSize(getMyContentSize());
    _body->place(anchor::kBottom, basePosition());
    _body->setFlippedX(!isOnRight()); // The pictures face left.
    restShadow();
    runBaseAnimation();
}

VersusAvatar::~VersusAvatar() {
    endSpells();
}

void VersusAvatar::setLifeControl(CCLifeControl* lifeControl) {
    _lifeControl = lifeControl;
}

bool VersusAvatar::isShielded() const {
    return _lifeControl && _lifeControl->isShielded();
}

// The flags are cleared first, because the base loop started at the end refuses to run for the
// dead and chooses its frames by _tired.
void VersusAvatar::reset() {
    _tired = false;
    _dead = false;
    _potions = {};
    resetZiroruMorfing();
}

void VersusAvatar::resetZiroruMorfing() {
    // The order matters: stopActions clears the body and shadow of everything, so the new loop can
    // only start after it.
    endSpells();
    stopActions();
    nextAction();
}

// Poses

float VersusAvatar::shadowScale() const {
    // A body 117 wide over a shadow picture 50 wide gives (117 - 17) / 50 = 2.
    return (getMyContentSize().width - kShadowInset) / _shadow->getWidth();
}

void VersusAvatar::restShadow() {
    _shadow->setPosition(basePosition() + Vec2{0, _shadow->getHeight() / 2});
    _shadow->setScale(shadowScale());
}

Action VersusAvatar::baseLoop() const {
    const Action& frames = _tired ? _animations.tired : _animations.idle;
    // The frames run forward and then back, so the loop closes without a jump. A hovering body
    // rises by 4 and sinks again in step with them, by absolute moves that cannot add up to a
    // drift.
    if (!_animations.hovers) return forever(sequence(frames, frames.reversed()));

    const float seconds = frames.getDuration();
    return forever(sequence(together(frames, moveTo(seconds, basePosition() + kHoverHeight)),
                            together(frames.reversed(), moveTo(seconds, basePosition()))));
}

void VersusAvatar::runBaseAnimation() {
    if (_dead) return;
    // Without this a second call would run two loops at once.
    stopBaseAnimation();
    _body->run(baseLoop(), Tag::BaseLoop);
    if (!_animations.hovers) return;

    const float seconds = _animations.idle.getDuration();
    _shadow->run(forever(sequence(scaleTo(seconds, shadowScale() - kShadowPulse), scaleTo(seconds, shadowScale()))),
                 Tag::BaseLoop);
}

void VersusAvatar::stopBaseAnimation() {
    _body->stopActionByTag(Tag::BaseLoop);
    _shadow->stopActionByTag(Tag::BaseLoop);
}

void VersusAvatar::startWinAnimation() {
    strikeFinalPose(_animations.celebration);
}

void VersusAvatar::startLoseAnimation() {
    _dead = true;
    strikeFinalPose(_animations.defeat);

    // Those who hover come down: Roger sinks onto his shadow, and Dipper's slides under where he falls.
    if (getAvatarName() == Ficha::AvatarType::Roger) {
        // This follows strikeFinalPose, which would have stopped it. The shadow's loop is stopped
        // separately, as that method halts only the body.
        _body->run(moveTo(0.03f, basePosition() - Vec2{0, _shadow->getHeight() / 2}));
        _shadow->stopActionByTag(Tag::BaseLoop);
    } else if (getAvatarName() == Ficha::AvatarType::Dipper) {
        _shadow->run(moveBy(0.02f, {-_shadow->getWidth() / 4, 0}));
    }
}

/// Burns, poison and bolts under way play out, and the rules take no more damage. Frost and seasickness end here,
/// since the body that would have ended them stops.
void VersusAvatar::strikeFinalPose(const Action& pose) {
    endStatus(Status::Frozen);
    endStatus(Status::SeaSick);
    _body->setColor(kWhite);
    _body->removeAllChildren();
    _body->stopAllActions();
    _body->run(pose);
}

void VersusAvatar::levelUpAnimation() {
    _body->stopAllActions();
    _body->run(_animations.celebration);
}

void VersusAvatar::stopActions() {
    endStatus(Status::Frozen);
    endStatus(Status::SeaSick);
    _body->stopAllActions();
    // A stopped hover or gesture may have left the body off its place. No loop runs after this
    // until someone starts one.
    _body->setPosition(basePosition());
    _shadow->stopAllActions();
    restShadow();
}

/// Ends a cast or a reaction.
void VersusAvatar::nextAction() {
    _body->setColor(kWhite);
    _body->setPosition(basePosition());
    runBaseAnimation();
}

void VersusAvatar::endStatus(Status status) {
    // Ending a status that is not the current one changes nothing, so a blind fighter stays blind
    // when frost is ended.
    if (_status == status) _status = Status::Normal;
}

// The end of a fight's spells

void VersusAvatar::watch(MagicBolt* bolt) {
    // Bolts that are gone have become null, and dropping them here keeps the list from growing
    // through a long fight.
    std::erase_if(_bolts, [](const MagicBolt* earlier) { return !earlier; });
    _bolts.emplace_back(bolt);
}

void VersusAvatar::endSpells() {
    // The list is emptied before the loop, so nothing that a bolt does while it is dispelled can
    // disturb the iteration.
    for (MagicBolt* bolt : std::exchange(_bolts, {})) {
        if (bolt) bolt->dispel();
    }
    _criticalEffects.endAll();
    _status = Status::Normal;
}
