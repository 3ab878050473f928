#include "Classes/frontend/DiscountSign.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PointingFinger.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr Color kTextColor{0, 166, 235};
constexpr float kOffstage = 10;
constexpr int kSways = 100;
constexpr float kWithdrawalSeconds = 0.5f;

} // namespace

DiscountSign::DiscountSign(int percent, std::function<void()> onTouched)
    : _onTouched(std::move(onTouched)),
      _sign(addChild(Sprite::create("Tabla_descuento.png"))),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }})) {
    letter(percent);
    const float width = _sign->getWidth();
    _sign->place(anchor::kLeft, {getWidth() + kOffstage, getHeight() * 4 / 5});
    const Action sway = sequence(moveBy(1, {-4, 0}), moveBy(1, {4, 0}));
    _sign->run(sequence(delay(1), moveBy(1, {-width, 0}), repeat(kSways, sway), moveBy(1, {width + 20, 0})));
    _finger = addChild(makePointingFinger(_sign->getPosition() - Vec2{width / 2, 0}, 3));
}

void DiscountSign::letter(int percent) {
    const float middle = _sign->getHeight() / 2;
    auto* disc = _sign->addChild(Sprite::create("round_ad_icon.png"));
    disc->place(anchor::kLeft, {10, middle});
    disc->addChild(Sprite::create("ad_icon.png", disc->getCentre()));

    auto* text =
        _sign->addChild(labels::shadowed(format("-%d%%", percent), 23, StaticUtils::restTextFontNameForLabel()));
    text->setColor(kTextColor);
    text->setShadowColor(kWhite);
    text->place(anchor::kLeft, {disc->getBoundingBox().right(), middle});

    auto* coin = _sign->addChild(Sprite::create("moneda_descuento.png"));
    coin->setScale(0.8f);
    coin->place(anchor::kLeft, {text->getBoundingBox().right() + 2, middle});
}

bool DiscountSign::touchBegan(const Touch& touch) {
    if (!_sign->contains(touch.location)) return false;
    SoundUtils::playEffect(SoundEffect::ButtonClick);
    _onTouched();
    return true;
}

void DiscountSign::withdraw() {
    _touches.reset();
    _sign->stopAllActions();
    _sign->run(moveBy(kWithdrawalSeconds, {_sign->getWidth() + kOffstage, 0}));
    if (_finger) {
        _finger->stopAllActions();
        _finger->run(fadeOut(0.2f));
    }
    run(sequence(delay(kWithdrawalSeconds), removeSelf()));
}
