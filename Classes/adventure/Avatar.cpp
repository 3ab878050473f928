/*
 * Plays the companion's moves as frame animations on a child sprite, the body, and tells an
 * observer when a spell takes effect or ends. Reactions pass through one gate, a flag that a cast
 * raises, so they can't interrupt a spell. Poses and idle breathing are tagged actions on the
 * body, where a new pose replaces the old one. The clocks of the spells run on the companion
 * itself, so changing the pose does not disturb them. Whatever ends a spell has to lower the flag,
 * or reactions stay blocked until a reset.
 */
#include "Classes/adventure/Avatar.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/CCSequenceListener.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

enum class Z { Shadow = -1, Body = 1, Bomb = 2, Explosion = 3 };
// Idle and Pose mark actions on the body, XRay and TimeStop mark clocks on the companion. Bomb
// does double duty: it tags the timers of an explosion and also the bomb and blast sprites.
enum class Tag { Idle, Pose, Bomb, XRay, TimeStop };

constexpr int kIdleRounds = 200;
constexpr float kXRaySeconds = 6;
constexpr int kTimeStopSeconds = 5;
constexpr float kBombArc = 150;

// The "%d" goes in as an argument so that it survives the formatting: "aparece" becomes
// "Avatar_aparece_%d.png", which the animation then fills with frame numbers.
Action frames(std::string_view name, float secondsPerFrame, int first = 0, int last = std::numeric_limits<int>::max()) {
    return animate(pictures().getAnimation(format("Avatar_%s_%s.png", name, "%d"), secondsPerFrame, first, last));
}

// Takes the frames in the order given, so a number may come back, as in 0, 1, 0.
Action frames(std::string_view name, float secondsPerFrame, std::initializer_list<int> numbers) {
    Animation animation{{}, secondsPerFrame};
    for (const int number : numbers) {
        animation.frames.push_back(pictures().getFrame(format("Avatar_%s_%d.png", name, number)));
    }
    return animate(std::move(animation));
}

Action thereAndBack(const Action& action) {
    return sequence(action, action.reversed());
}

/// The head turn for a point that is measured from the middle of the body.
const char* glanceAt(Vec2 point, Size body) {
    // The limit leans outwards with height: for a body 100 wide, a point at (55, 100) is below 50
    // + 10 and counts as above, while (55, 20) is past 50 + 2 and does not. Points further down
    // the chain are therefore to the side.
    if (point.x < body.width / 2 + 0.1f * point.y) return "miraarriba";
    if (point.y < body.height / 4) return "miralado";
    return point.y < body.height / 2 + 0.1f * point.x ? "mira30" : "miradiagonal";
}

} // namespace

// The sheet is the first member, so it is loaded before the sprites ask for their frames, and the
// body exists before the shadow becomes its child.
Avatar::Avatar(AvatarSpellObserver* observer)
    : _sheet(pictures().loadSheet("reradu_aventura.plist")),
      _body(addChild(Sprite::create("Avatar_0.png"), Z::Body)),
      _shadow(_body->addChild(Sprite::create("sombra.png"), Z::Shadow)),
      _observer(observer) {
    setEntityType(EntityType::Companion);
    setContentSize(_body->getContentSize());
    // Anchored at the feet, half a height below the centre, so scaling makes the body grow upwards
    // and leaves it standing on the same spot.
    _body->place(anchor::kBottom, {0, -getHeight() / 2});
    // Lets the shadow fade along with the body.
    _body->setCascadeOpacity(true);
    _body->setVisible(false);
    _shadow->setScale(0.75f * getWidth() / _shadow->getWidth());
    _shadow->setPosition({getWidth() / 2, getHeight() / 9});
}

// The glasses must not hum on in the shop.
void Avatar::onEnter() {
    // The clock is asked rather than the spell flag, because a bomb or a time stop raises that
    // flag too.
    if (hasAction(Tag::XRay)) _hum = SoundUtils::playLoop(SoundEffect::XRayHum);
}

void Avatar::onExit() {
    _hum.reset();
}

// Only the frames give way to the next pose: a change of size that was cut short would stay.
void Avatar::perform(const Action& action) {
    // Idle and pose both change the picture of the body, so neither may run beside the new action.
    _body->stopActionByTag(Tag::Idle);
    _body->stopActionByTag(Tag::Pose);
    _body->run(action, Tag::Pose);
}

void Avatar::performThenIdle(const Action& action) {
    // The idle starts from inside the pose, as its last step. This works because lookFrontAction
    // stops only the Idle tag, not the sequence that is calling it.
    perform(sequence(action, call([this] { lookFrontAction(); })));
}

void Avatar::report(SpellStatus status) {
    if (_observer) _observer->spellCasted(status);
}

void Avatar::sequenceEnded() {
    if (_sequenceListener) _sequenceListener->sequenceEnded(_sequence, CCSequenceListener::kFinished);
}

// Reactions

void Avatar::react(SoundEffect sound, const Action& action) {
    // Tested before the sound, so a reaction that is held back is silent as well.
    if (_spellRunning) return;
    SoundUtils::playEffect(sound);
    performThenIdle(action);
}

void Avatar::appearAnimation() {
    if (_spellRunning) return;
    _shadow->setVisible(true);
    perform(sequence(delay(1), show(), frames("aparece", 0.06f), call([this] {
                         lookFrontAction();
                         report(SpellStatus::Ready);
                         sequenceEnded();
                     })));
}

void Avatar::appearAnimation(Id sequence, CCSequenceListener* listener) {
    _sequence = sequence.value();
    _sequenceListener = listener;
    appearAnimation();
}

void Avatar::celebracionEstrella(Id id, CCSequenceListener* listener) {
    _sequence = id.value();
    _sequenceListener = listener;
    if (_spellRunning) return;
    SoundUtils::playEffect(SoundEffect::StarEarned);
    perform(sequence(thereAndBack(frames("victoria", 0.06f)), call([this] {
                         lookFrontAction();
                         sequenceEnded();
                     })));
}

void Avatar::startPairingSuccessAnimation() {
    react(SoundEffect::CompanionPleased, thereAndBack(frames("alegre", 0.1f, 0, 5)));
}

void Avatar::startPairingFailAnimation() {
    // Each shake starts and ends at frame 0: 0, 1, 2 and back, then 0, 4, 5 and back, and the pair
    // is played twice.
    const Action oneWay = thereAndBack(frames("niega", 0.06f, {0, 1, 2}));
    const Action otherWay = thereAndBack(frames("niega", 0.06f, {0, 4, 5}));
    react(SoundEffect::CompanionRefuses, repeat(2, sequence(oneWay, otherWay)));
}

void Avatar::startPairingComboSuccessAnimation() {
    react(SoundEffect::ComboPair, thereAndBack(frames("victoria", 0.08f)));
}

void Avatar::startPairingComboFailAnimation() {
    const Action slump = frames("derrota", 0.1f);
    react(SoundEffect::CompanionRefuses, sequence(slump, delay(0.35f), slump.reversed()));
}

void Avatar::startContainerCompletedUpAnimation() {
    if (_spellRunning) return;
    perform(frames("victoria", 0.06f));
    // Untagged, so a following pose does not stop the growth halfway. The body stays at 1.3 until
    // the matching Down call.
    _body->run(scaleTo(0.2f, 1.3f));
}

void Avatar::startContainerCompletedDownAnimation() {
    // Shrinks even during a spell; otherwise a spell cast between Up and Down would leave the body
    // enlarged.
    _body->run(scaleTo(0.2f, 1));
    if (!_spellRunning) performThenIdle(frames("victoria", 0.06f).reversed());
}

void Avatar::hurryAnimation() {
    // Runs until another pose replaces it. Until then the Pose tag also keeps lookAtPoint from
    // turning the head.
    if (!_spellRunning) perform(forever(thereAndBack(frames("prisa", 0.1f, 0, 7))));
}

// Spells

void Avatar::cast(const Action& action) {
    // Only raises the flag. Each spell lowers it at its own end, which need not be the end of this
    // action.
    _spellRunning = true;
    perform(action);
}

void Avatar::throwGrenade() {
    cast(sequence(frames("bomba", 0.1f, 0, 4), call([this] { launchBomb(); }), frames("bomba", 0.1f, 3, 8).reversed()));
}

void Avatar::launchBomb() {
    // A child of the body, so the flight's target has to be converted to the body's space below.
    auto* bomb = _body->addChild(Sprite::create("bomba_animacion_0.png"), Z::Bomb, Tag::Bomb);
    bomb->place(anchor::kBottomLeft, _body->getCentre());
    bomb->run(forever(animate(pictures().getAnimation("bomba_animacion_%d.png", 0.08f))));
    // The landing spot is read before removeSelf takes the bomb away, which also ends its endless
    // spin.
    bomb->run(sequence(jumpTo(0.8f, _body->toLocal(screenCentre()), kBombArc, 1),
                       call([this, bomb] { explode(bomb->getPosition()); }), removeSelf()));
}

void Avatar::explode(Vec2 place) {
    SoundUtils::playEffect(SoundEffect::Explosion);
    // Shares the bomb's tag so that dropBomb clears away a blast as well.
    auto* blast = _body->addChild(Sprite::create("explosion_0.png", place), Z::Explosion, Tag::Bomb);
    blast->setScale(2);
    blast->run(sequence(animate(pictures().getAnimation("explosion_%d.png", 0.06f)), removeSelf()));

    const auto recover = [this] {
        _spellRunning = false;
        performThenIdle(frames("bomba", 0.1f, 0, 2).reversed());
    };
    // The observer hears of the explosion 0.18 s into the blast, and the spell ends at 0.6 s, when
    // the arm comes down.
    after(
        0.18f, [this] { report(SpellStatus::BombExploded); }, Tag::Bomb);
    after(0.6f, recover, Tag::Bomb);
}

void Avatar::dropBomb() {
    // A bomb removed in flight takes its pending call of explode with it. The spell flag is left
    // as it was.
    stopActionByTag(Tag::Bomb);
    while (Node* piece = _body->getChildByTag(Tag::Bomb)) piece->removeFromParent();
}

void Avatar::viewContentSpell() {
    const Action putOn = frames("xray", 0.1f, 0, 4);
    const Action scan = frames("xray", 0.1f, 5, 8);
    // Fits the pose to the clock: if one scan lasts 0.4 s, 6 / 0.4 gives 15 scans. Rounding keeps
    // a quotient of 14.99 from losing one.
    const int scans = static_cast<int>(std::lround(kXRaySeconds / scan.getDuration()));
    cast(sequence(putOn, call([this] { viewContentSpellAction(); }), repeat(scans, scan), putOn.reversed(),
                  call([this] { lookFrontAction(); })));
}

// A spell that is cast again lasts its whole time from then.
void Avatar::viewContentSpellAction() {
    report(SpellStatus::XRayOn);
    _hum = SoundUtils::playLoop(SoundEffect::XRayHum);
    // Without this the older clock would end the new spell early: begun at 0 s and again at 4 s,
    // it must end at 10 s, not at 6 s.
    stopActionByTag(Tag::XRay);
    after(
        kXRaySeconds, [this] { viewContentSpellEnd(); }, Tag::XRay);
}

void Avatar::viewContentSpellEnd() {
    // This can also be called before the time is up, and then the clock must not report the end a
    // second time.
    stopActionByTag(Tag::XRay);
    _spellRunning = false;
    _hum.reset();
    report(SpellStatus::XRayOff);
}

void Avatar::freezeTimeSpell() {
    cast(sequence(frames("tiempo_0", 0.1f), call([this] { freezeTimeSpellAction(); }), frames("tiempo_1", 1),
                  frames("tiempo_2", 0.1f), call([this] { lookFrontAction(); })));
}

void Avatar::freezeTimeSpellAction() {
    report(SpellStatus::TimeStopOn);
    const Action beep = call([] { SoundUtils::playEffect(SoundEffect::TimeBeep); });
    stopActionByTag(Tag::TimeStop);
    // Beeps at 0, 1, 2, 3 and 4 s and once more at 5 s, when the spell ends: six beeps for five
    // seconds.
    run(sequence(repeat(kTimeStopSeconds, sequence(beep, delay(1))), beep, call([this] { freezeTimeSpellEnd(); })),
        Tag::TimeStop);
}

void Avatar::freezeTimeSpellEnd() {
    _spellRunning = false;
    report(SpellStatus::TimeStopOff);
}

// At any time

void Avatar::lookAtPoint(Vec2 point) {
    // Only a pose counts as busy; the idle breathing may be interrupted.
    if (_body->hasAction(Tag::Pose)) return;
    const Vec2 local = toLocal(point);
    if (_body->getBoundingBox().contains(local)) return lookFrontAction();
    perform(frames(glanceAt(local, getContentSize()), 0.2f, {0, 1, 0}));
}

void Avatar::lookFrontAction() {
    const Action breath = animate(pictures().getAnimation("Avatar_%d.png", 0.1f, 0, 5));
    // Keeps repeated calls from stacking several idles on the body.
    _body->stopActionByTag(Tag::Idle);
    // The breathing is finite: with six frames each way a round takes 1.2 s, so the body falls
    // still after 240 s.
    _body->run(repeat(kIdleRounds, thereAndBack(breath)), Tag::Idle);
}

void Avatar::cleanAnimation() {
    perform(forever(frames("limpiando", 0.1f)));
}

void Avatar::startEndLevelAnimation() {
    _hum.reset();
    dropBomb();
    // Also stops the untagged scaling, which would work against the growth started below.
    _body->stopAllActions();
    _shadow->setVisible(false);
    const Vec2 sky{_body->getX(), screenHeight() / 2 - getHeight()};
    // Cast as a spell so that the raised flag holds reactions back. The fade is over at 1.3 s,
    // before the rise ends at 1.5 s.
    cast(
        together(frames("victoria", 0.07f), scaleTo(1, 1.5f), moveTo(1.5f, sky), sequence(delay(0.8f), fadeOut(0.5f))));
}

void Avatar::startGameOverAnimation() {
    dropBomb();
    SoundUtils::playEffect(SoundEffect::CompanionGameOver);
    _shadow->setVisible(false);
    perform(frames("derrota", 0.1f));
}

void Avatar::repeatForeverHack() {
    // With the flag down, a later reaction can replace the endless joy.
    _spellRunning = false;
    perform(forever(frames("alegre", 0.15f)));
}

void Avatar::reset() {
    _spellRunning = false;
    _hum.reset();
    SoundUtils::stopAllEffect();
    dropBomb();
    _shadow->setVisible(true);
    // Must come before the values are restored, since running actions would overwrite them, and
    // before the idle starts, since it would be stopped too.
    _body->stopAllActions();
    _body->setScale(1);
    _body->setOpacity(kOpaque);
    _body->setPosition({0, -getHeight() / 2});
    lookFrontAction();
}
