// The fighter as an actor: its gestures in the story and in the tutorial.

#include "Classes/ui/CCSequenceListener.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/action/Actions.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kShroudZ = 1;
constexpr int kArrowZ = 4;
constexpr int kShadowGoneStep = 1;

constexpr float kAppearSeconds = 0.3f;
// Used once tutorialBebePocion has set _hurriedGestures.
constexpr float kHurriedSeconds = 0.02f;

} // namespace

// Holds one sequence at a time; a new gesture replaces the id and listener of the last. Call it
// before running the gesture, because endSequence reads both fields only when it fires.
void VersusAvatar::beginGesture(int id, CCSequenceListener* listener) {
    _sequence = id;
    _sequenceListener = listener;
}

// The report is the last step of the action itself, so a gesture stopped halfway never reports its
// end.
Action VersusAvatar::thenEndSequence(const Action& gesture) {
    return sequence(gesture, call(this, &VersusAvatar::endSequence));
}

void VersusAvatar::endSequence() {
    if (_sequenceListener) _sequenceListener->sequenceEnded(_sequence, CCSequenceListener::kFinished);
}

// Driving the shadow out

void VersusAvatar::empezarHechizoQuitarSombra(int id, CCSequenceListener* listener) {
    beginGesture(id, listener);
    stopActions();
    _body->run(concentrationWithFlashes());
    // Runs beside the concentration, so the end is reported after 1.2 s however long the flashes
    // go on. terminarHechizoQuitarSombra later stops whatever is left.
    _body->run(thenEndSequence(delay(1.2f)));
}

void VersusAvatar::terminarHechizoQuitarSombra(int id, CCSequenceListener* listener) {
    beginGesture(id, listener);
    _body->stopAllActions();
    _tired = false;
    // The fighter opens out of its concentration backwards and resumes its base animation; the
    // listener hears of it 0.4 s later.
    _body->run(thenEndSequence(sequence(_animations.concentrationOpening.reversed(),
                                        call(this, &VersusAvatar::runBaseAnimation), delay(0.4f))));
}

void VersusAvatar::quitarSombraAnimation(int id, CCSequenceListener* listener) {
    beginGesture(id, listener);
    _body->stopAllActions();
    // A fighter without a dark side still reports the end, through an empty gesture, so a waiting
    // listener can go on.
    if (!_animations.darkSide) return _body->run(thenEndSequence({}));

    const FighterAnimations::DarkSide& dark = *_animations.darkSide;
    Sprite* shroud = _body->addChild(Sprite::create(dark.shroud), kShroudZ);
    shroud->place(anchor::kBottom, {getWidth() / 2, -10});
    // Covers the body with a margin but never shrinks: a body of 150 over a shroud of 100 gives
    // 1.6, while a body of 80 would give 0.9 and is held at 1.
    shroud->setScale(std::max(getWidth() / shroud->getWidth() + 0.1f, 1.0f));

    // Swaps sheet and frame between the shroud's rise and its leaving, so the change happens
    // behind it.
    const Action turnLight = call([this] {
        _sheet->setShadow(false);
        _body->setFrame(_animations.darkSide->lightDefeatFrame);
    });
    shroud->run(
        sequence(dark.shroudRises, turnLight, dark.shroudLeaves, call(this, &VersusAvatar::riseFreed), removeSelf()));
}

// Sends a separate signal, kShadowGone, ahead of the gesture's own end, which follows after the
// light side has risen and celebrated. Reads darkSide unchecked, since quitarSombraAnimation,
// which leads here, has already checked it.
void VersusAvatar::riseFreed() {
    if (_sequenceListener) _sequenceListener->sequenceEnded(kShadowGone, kShadowGoneStep);
    const FighterAnimations::DarkSide& dark = *_animations.darkSide;
    _body->run(thenEndSequence(sequence(delay(0.9f), dark.lightRises, dark.lightCelebration, delay(2.9f),
                                        dark.lightCelebration.reversed(), delay(0.8f))));
}

// The castle

void VersusAvatar::castleDisappear(int id, CCSequenceListener* listener) {
    beginGesture(id, listener);
    _shadow->run(fadeOut(0.3f));

    const Action& taunt = _animations.celebration;
    const Action gleam = call([this] {
        if (_animations.darkSide) _body->setFrame(_animations.darkSide->lightAppearFrame);
    });
    // Starts from the end of the defeat, played backwards to get the fighter up. At the close the
    // body is drawn thin and tall, then wide with no height, and stays invisible at that scale.
    _body->run(thenEndSequence(sequence(_animations.defeat.reversed(), _animations.hurt.reversed(), taunt, delay(0.3f),
                                        taunt.reversed(), gleam, delay(0.08f), scaleTo(0.12f, 0.3f, 1.5f),
                                        scaleTo(0.12f, 2.2f, 0))));
}

// The duration lets the caller time what follows. Without a dark side the action is empty.
float VersusAvatar::ziroruMorfingAnimation() {
    const Action morph = _animations.darkSide ? _animations.darkSide->morph : Action();
    _body->stopAllActions();
    _body->run(morph);
    return morph.getDuration();
}

float VersusAvatar::reverseCelebration() {
    _body->run(sequence(_animations.celebration.reversed(), call(this, &VersusAvatar::reset)));
    // Covers the celebration alone; reset comes right after it.
    return _animations.celebration.getDuration();
}

// The tutorial

void VersusAvatar::beginTutorialGesture(int id, CCSequenceListener* listener) {
    // Tested before beginGesture overwrites _sequence, which still names the previous gesture
    // here. After a face-off the body's actions are left running.
    if (_sequence != kFaceOff) _body->stopAllActions();
    beginGesture(id, listener);
}

float VersusAvatar::appearSeconds() const {
    return _hurriedGestures ? kHurriedSeconds : kAppearSeconds;
}

Action VersusAvatar::faceOff() const {
    const Action& guard = _animations.faceOff;
    // Speeds the guard up to fit kHurriedSeconds: one of 0.5 s runs 25 times as fast and takes
    // 0.02 s.
    return _hurriedGestures ? speed(guard.getDuration() / kHurriedSeconds, guard) : guard;
}

void VersusAvatar::tutorialAparece(int id, CCSequenceListener* listener) {
    beginTutorialGesture(id, listener);
    _body->setScale(0);
    _body->setOpacity(kTransparent);
    // The fade is over while the body still has no size, so the player sees only the growth.
    // Unhurried, the whole takes 1 + 0.2 + 0.3 = 1.5 s.
    _body->run(thenEndSequence(sequence(delay(1), fadeIn(0.2f), backOut(scaleTo(appearSeconds(), 1)))));
    _shadow->setOpacity(kTransparent);
    // Waits 1.2 s, the body's delay and fade together, so the shadow comes as the body grows.
    _shadow->run(sequence(delay(1.2f), fadeIn(appearSeconds())));
}

void VersusAvatar::tutorialDesaparece(int id, CCSequenceListener* listener) {
    beginGesture(id, listener);
    // Stops the body even after a face-off, unlike beginTutorialGesture.
    _body->stopAllActions();
    _body->run(thenEndSequence(sequence(delay(1), backIn(scaleTo(appearSeconds(), 0)))));
    _shadow->run(sequence(delay(1), fadeOut(appearSeconds() / 2)));
}

void VersusAvatar::tutorialEnfrenta(int id, CCSequenceListener* listener) {
    beginTutorialGesture(id, listener);
    _body->run(thenEndSequence(faceOff()));
}

void VersusAvatar::tutorialSonrie(int id, CCSequenceListener* listener) {
    beginTutorialGesture(id, listener);
    _body->run(thenEndSequence(_animations.smile));
}

void VersusAvatar::tutorialBebePocion(int id, CCSequenceListener* listener) {
    beginTutorialGesture(id, listener);
    // Set before faceOff() is called below, so the guard already drops at the hurried pace. It
    // stays set for later gestures.
    _hurriedGestures = true;
    const Action& raiseFlask = _animations.drink;
    const Action drink = sequence(raiseFlask, delay(0.2f), raiseFlask.reversed(), faceOff().reversed());
    _body->run(thenEndSequence(sequence(drink, scaleTo(appearSeconds(), 0), fadeOut(0.01f))));
    // The shadow waits for the drink to end and goes as the body shrinks. With a flask raised in
    // 0.6 s that is 0.6 + 0.2 + 0.6 + 0.02 = 1.42 s.
    _shadow->run(sequence(delay(drink.getDuration()), fadeOut(appearSeconds())));
}

void VersusAvatar::celebracionEstrella(int id, CCSequenceListener* listener) {
    _body->stopAllActions();
    beginGesture(id, listener);
    const Action& cheer = _animations.celebration;
    // One hop of 16 that lasts as long as the cheer and lands on the base position, wherever the
    // body was.
    _body->run(thenEndSequence(together(cheer, jumpTo(cheer.getDuration(), basePosition(), 16, 1))));
}

void VersusAvatar::tutorialShowIndicator() {
    constexpr Vec2 kNudge{3, 3};
    const Vec2 place = _body->getPosition() + Vec2{getWidth() / 2, getHeight()};
    Sprite* arrow = addChild(Sprite::create("flecha.png", place), kArrowZ, Tag::Arrow);
    arrow->setRotation(-135);
    // Sways 3 points either way until tutorialRemoveIndicator finds the arrow by its tag.
    arrow->run(forever(sequence(moveTo(0.3f, place + kNudge), moveTo(0.3f, place - kNudge))));
}

void VersusAvatar::tutorialRemoveIndicator() {
    removeChildByTag(Tag::Arrow);
}

void VersusAvatar::addLove() {
    ++_loveCount;
    tutorialRemoveIndicator();
}

// Any love taken brings the arrow back, even when some is left, as from 2 to 1. The tag check
// keeps a second loss from adding another arrow, and a count of 0 stays as it is.
void VersusAvatar::subLove() {
    if (_loveCount == 0) return;
    --_loveCount;
    if (!getChildByTag(Tag::Arrow)) tutorialShowIndicator();
}
