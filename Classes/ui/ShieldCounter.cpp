/*
 * Fades a shield icon and its number when the count changes. The number is a child of the icon and
 * opacity cascades, so it shows only with the icon.
 */
#include "Classes/ui/ShieldCounter.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr float kIconFadeSeconds = 0.2f;
constexpr float kNumberFadeSeconds = 0.5f;

} // namespace

ShieldCounter::ShieldCounter()
    : _icon(addChild(Sprite::create("escudo_barra_vida.png"))), _number(_icon->addChild(labels::plain("", 10))) {
    setContentSize(_icon->getContentSize());
    setCascadeOpacity(true);
    _icon->setCascadeOpacity(true);
    _icon->setOpacity(kTransparent);
    _number->setPosition(_icon->getCentre());
    _number->setColor(kBlack);
    _number->setOpacity(kTransparent);
}

void ShieldCounter::setCount(int count) {
    if (count == _count) return;
    const bool wasNumbered = _count > 1;
    _count = count;
    _icon->stopAllActions();
    _icon->run(fadeTo(kIconFadeSeconds, count > 0 ? kOpaque : kTransparent));

    // A number not on show takes no time to hide: from 1 to 2 the new text is set at once, from 2
    // to 3 the old one fades for 0.5 s first.
    const Action hideNumber = fadeOut(wasNumbered ? kNumberFadeSeconds : 0);
    const Action reletter = call([this] { _number->setString(format("%d", _count)); });
    _number->stopAllActions();
    _number->run(count > 1 ? sequence(hideNumber, reletter, fadeIn(kNumberFadeSeconds)) : hideNumber);
}
