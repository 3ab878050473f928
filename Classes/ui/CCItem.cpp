/*
 * Pops a picture out of smoke when the layer enters the screen, and fades it when it is tapped or
 * told to go. The listener hears of the going, with the sequence number it was registered under,
 * but the faded layer stays in its parent until `autoremove`.
 */
#include "Classes/ui/CCItem.h"

#include "Classes/core/ItemData.h"
#include "Classes/core/StaticUtils.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr Vec2 kSmokePlace{1, 7};
constexpr Vec2 kArrowBob{0, 3};

} // namespace

CCItem::CCItem(const ItemData& item)
    : _sheet(pictures().loadSheet("items.plist")),
      _picture(addChild(Sprite::create(ItemData::getItemSpriteName(item.getType())))),
      _smoke(addChild(Sprite::create("humo_0.png", kSmokePlace))),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }})) {
    setContentSize(_picture->getContentSize());
    _picture->setScale(0);
    // Lets the arrow, a child of the picture, fade out with it.
    _picture->setCascadeOpacity(true);
}

void CCItem::appear() {
    _smoke->run(sequence(animate(pictures().getAnimation("humo_%d.png", 0.1f)), fadeOut(0.01f)));
    // Waits until the smoke, 0.1 seconds a frame, has begun to cover the spot.
    _picture->run(sequence(delay(0.2f), elasticOut(scaleTo(1.2f, 1))));
}

void CCItem::dissapear() {
    _picture->run(together(tintTo(0.2f, kWhite), fadeOut(0.25f)));
    // Sent while the fade is still running, so a listener that removes the item at once cuts it
    // short.
    sequenceSignal();
}

void CCItem::showArrowIndicator() {
    auto* arrow = _picture->addChild(Sprite::create("flecha.png"));
    const Vec2 place{_picture->getWidth() / 2 + 2, _picture->getHeight() + arrow->getHeight() / 2 + 6};
    arrow->setPosition(place);
    arrow->setRotation(-180);
    arrow->run(forever(sequence(moveTo(0.3f, place + kArrowBob), moveTo(0.3f, place - kArrowBob))));
}

void CCItem::setSequenceListener(Id sequence, CCSequenceListener* listener) {
    _sequence = sequence.value();
    _listener = listener;
}

void CCItem::sequenceSignal() {
    if (_listener) _listener->sequenceEnded(_sequence, CCSequenceListener::kFinished);
}

bool CCItem::touchBegan(const Touch& touch) {
    if (!StaticUtils::isBeenTouched(_picture, touch)) return false;
    // Touches go off first, so that a second tap during the fade cannot report again.
    setListenCLick(false);
    dissapear();
    return true;
}
