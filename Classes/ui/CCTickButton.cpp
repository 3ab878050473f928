/*
 * Shows a tick and a text that follow `_on`, and flips them when either is touched. `toggle` calls
 * `setOn` before it tells the listener, so the listener already finds the new state.
 */
#include "Classes/ui/CCTickButton.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

CCTickButton::CCTickButton(CCTickButtonListener* listener, std::string onText, std::string offText)
    : _listener(listener),
      _onText(std::move(onText)),
      _offText(std::move(offText)),
      _tick(addChild(Sprite::create())),
      _status(addChild(labels::plain("", 18))),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return toggle(touch); }})) {
    // The tick is created without a frame; this gives it one before its width and size are read
    // below.
    setOn(false);
    _tick->setScale(0.8f);
    _status->place(anchor::kLeft, {_tick->getWidth() / 2, 0});
    setContentSize(_tick->getContentSize());
}

void CCTickButton::setOn(bool on) {
    _on = on;
    _tick->setFrame(on ? "tick_on.png" : "tick_off.png");
    _status->setString(on ? _onText : _offText);
}

bool CCTickButton::toggle(const Touch& touch) {
    const bool hit = StaticUtils::isBeenTouched(_tick, touch) || StaticUtils::isBeenTouched(_status, touch, 4);
    if (!isVisible() || !hit) return false;
    setOn(!_on);
    if (_listener) _listener->tickButtonChange(this);
    return true;
}
