/*
 * Counts down through a looping one-second action on the icon, which takes a second off the
 * remaining time. Starting, ticking and adding time all end in `refreshTime`, which keeps the time
 * from going below zero, redraws it, switches the hurry look and, at zero, tells the listener and
 * stops the clock.
 */
#include "Classes/ui/CCGameTimer.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kHurrySeconds = 10;
constexpr float kFontSize = 16;
constexpr float kIconGap = 8;
constexpr int kFloatingZ = 1;

std::string clockText(int seconds) {
    return format("%d:%02d", seconds / 60, seconds % 60);
}

} // namespace

// `_sheet` is declared before the icon and so loaded before it, which the icon's picture relies
// on.
CCGameTimer::CCGameTimer(float seconds, CCGameTimerListener* listener)
    : _sheet(pictures().loadSheet("game_hud.plist")),
      _listener(listener),
      _icon(addChild(Sprite::create("icono_reloj_hud.png"))),
      _number(addChild(labels::shadowed(clockText(static_cast<int>(seconds)), kFontSize))),
      _initial(seconds),
      _remaining(seconds) {
    _icon->setX(_icon->getWidth() / 2);
    _number->place(anchor::kLeft, {_icon->getWidth() + kIconGap, 0});
    setContentSize({_number->getX() + _number->getWidth(), _icon->getHeight()});
}

void CCGameTimer::myStart() {
    // Ends any ticking under way, or two loops would each take off a second.
    myStop();
    _remaining = _initial;
    startTicking();
    refreshTime();
}

void CCGameTimer::myStop() {
    _icon->stopAllActions();
    setHurry(false);
}

void CCGameTimer::myPause() {
    _icon->pauseActions();
}

void CCGameTimer::myResume() {
    _icon->resumeActions();
}

void CCGameTimer::addTime(int seconds) {
    modifierAnimation(seconds);
    // `refreshTime` clamps to exactly 0, so this test finds a clock that has run out. With 5
    // seconds left, -8 ends the time; a further -3 returns here without telling the listener
    // again, and +10 starts a new tick loop.
    if (_remaining == 0) {
        if (seconds <= 0) return;
        startTicking();
    }
    _remaining += static_cast<float>(seconds);
    refreshTime();
}

Vec2 CCGameTimer::getClockPos() const {
    return getPosition() + _icon->getPosition();
}

// The icon carries nothing but the tick, so that pausing its actions leaves the number pulsing.
void CCGameTimer::startTicking() {
    _icon->run(forever(sequence(delay(1), call([this] { timeTick(); }))));
}

void CCGameTimer::timeTick() {
    _remaining -= 1;
    refreshTime();
    // Played after the refresh, so it sounds first on reaching 10 and stays silent at 0, where
    // `myStop` has cleared `_hurry`.
    if (_hurry) SoundUtils::playEffect(SoundEffect::RunningOutOfTime);
}

void CCGameTimer::refreshTime() {
    _remaining = std::max(_remaining, 0.0f);
    _number->setString(clockText(getTime()));
    if (_remaining > 0) return setHurry(_remaining <= kHurrySeconds);
    if (_listener) _listener->timeEvent(0, _initial);
    myStop();
}

void CCGameTimer::setHurry(bool hurry) {
    // Every tick comes through here, and without this return each would add another pair of loops
    // to the number. Both loops last one second, so size and colour stay in step.
    if (hurry == _hurry) return;
    _hurry = hurry;
    if (hurry) {
        _number->run(forever(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1))));
        _number->run(forever(sequence(tintTo(0.5f, kRed), delay(0.4f), tintTo(0.1f, kWhite))));
    } else {
        _number->stopAllActions();
        _number->setScale(1);
        _number->setColor(kWhite);
    }
}

void CCGameTimer::modifierAnimation(int seconds) {
    const bool gain = seconds > 0;
    auto* label = addChild(labels::shadowed((gain ? "+" : "-") + clockText(std::abs(seconds)), kFontSize), kFloatingZ);
    label->setShadowPos({2, -2});
    label->setColor(gain ? kGreen : kRed);
    // The number is anchored at its left end, hence the shift by half the label's width.
    label->setPosition(_number->getPosition() + Vec2{label->getWidth() / 2, 0});
    label->run(sequence(together(moveBy(1, {0, -20}), scaleTo(1, 1.2f)), removeSelf()));
}
