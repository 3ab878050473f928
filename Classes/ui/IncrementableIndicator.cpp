/*
 * Builds a pill from a score label, up to two buttons and, for the Buy type, a coin and a price,
 * then turns touches into requests to a listener. A touch goes through buttonAt to press, which
 * records the button held down and has refreshButtons redraw what depends on it. Lifting the
 * finger reports a change or a purchase, or opens the price, but leaves the value alone. Parts
 * that a type lacks stay null, so shared methods test for them first.
 */
#include "Classes/ui/IncrementableIndicator.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

struct ButtonLook {
    const char* normal;
    const char* pressed;
};

constexpr ButtonLook kMinusLook{"n_i_c_s_np.png", "n_i_c_s_p.png"};
constexpr ButtonLook kPlusLook{"n_i_c_p_np.png", "n_i_c_p_p.png"};
constexpr ButtonLook kBuyLook{"n_i_c_np.png", "n_i_c_p.png"};

constexpr Color kNumberColor{61, 61, 61};
constexpr Color kPriceColor{255, 127, 0};
constexpr float kTouchMargin = 2;

// Puts a plus before the placeholder: "x%d" becomes "x+%d". A pattern without "%d" comes back
// unchanged.
std::string withPlusSign(std::string pattern) {
    const std::size_t number = pattern.find("%d");
    return number == pattern.npos ? pattern : pattern.insert(number, "+");
}

void setLook(NineSlice* button, const ButtonLook& look, bool pressed) {
    if (button) button->setFrame(pictures().getFrame(pressed ? look.pressed : look.normal));
}

} // namespace

// The pill is measured around the largest number it will show.
IncrementableIndicator::IncrementableIndicator(const Setup& setup, IncrementableIndicatorListener* listener)
    : _listener(listener),
      _id(setup.id),
      _maximum(setup.maximum),
      _format(setup.format),
      _number(
          IncrementableScore::create(_maximum, withPlusSign(setup.format), StaticUtils::popupHeaderFontName(), 13)) {
    auto* pill = addChild(NineSlice::create(setup.background, setup.insets));
    pill->setContentSize(_number->getContentSize() + Size{10, 0});
    setContentSize(pill->getContentSize());
    addChild(_number)->place(anchor::kRight, {_number->getWidth() / 2, 0});
    if (setup.type != IndicatorType::NumberOnly) addButtons(*pill, setup.type);
    setValue(setup.value);
    // Comes after addButtons, because setPrice fills the price label and sizes the button, which
    // must exist by then.
    setPrice(setup.price);

    _touches = listenToTouches({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { press(buttonAt(touch)); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .cancelled = [this](const Touch&) { press(nullptr); },
    });
}

void IncrementableIndicator::addButtons(NineSlice& pill, IndicatorType type) {
    _plus = addChild(NineSlice::create(kPlusLook.normal));
    // The plus is placed before the pill grows, the minus after. A pill 60 wide puts the plus at
    // 28, grows to 62, makes the whole indicator 86 wide and puts the minus at -27.
    _plus->place(anchor::kLeft, {pill.getWidth() / 2 - 2, 0});
    pill.setContentSize(pill.getContentSize() + Size{2, 0});
    setContentSize(pill.getContentSize() + Size{24, 0});
    if (type == IndicatorType::Buy) addPriceTag();
    if (type != IndicatorType::PlusAndMinus) return;
    _minus = addChild(NineSlice::create(kMinusLook.normal));
    _minus->place(anchor::kRight, {-pill.getWidth() / 2 + 4, 0});
}

void IncrementableIndicator::addPriceTag() {
    _coin = addChild(Sprite::create("n_i_c_coin.png"));
    _coin->place(anchor::kLeft, {_number->getX() + 6, -0.5f});
    _coin->setOpacity(kTransparent);
    _priceLabel = addChild(labels::plain("", 14));
    _priceLabel->place(anchor::kLeft, {_coin->getX() + _coin->getWidth() + 4, 0});
    _priceLabel->setOpacity(kTransparent);
}

// Jumps without counting. With a maximum of 99, a value of 120 is kept in full but shown as 99 in
// the plus pattern.
void IncrementableIndicator::setValue(int value) {
    _value = value;
    _number->setFormatString(value > _maximum ? withPlusSign(_format) : _format);
    _number->setScore(std::min(value, _maximum));
    setTextToNormal();
}

void IncrementableIndicator::addValue(int change) {
    if (_value + change > _maximum) return setValue(_value + change);
    if (_value > _maximum) _number->setFormatString(_format);
    _value += change;
    // Measured from the number on show, as an earlier count may still be running: at 12 on the way
    // to 15, a change of 2 makes the value 17 and the variation 5.
    _number->addScoreVariation(_value - _number->getValue());
    setTextToNormal();
}

void IncrementableIndicator::addPoint(int change) {
    addValue(change);
    if (_value <= _maximum) StaticUtils::makeAddAnimation(0.6f, _number, change);
}

void IncrementableIndicator::setString(std::string_view text) {
    _number->setString(text);
}

void IncrementableIndicator::setTextToRed() {
    _number->setColor(kRed);
}

void IncrementableIndicator::setTextToNormal() {
    _number->setColor(kNumberColor);
}

void IncrementableIndicator::setPrice(int price) {
    _price = price;
    if (_priceLabel) _priceLabel->setString(format("%d", price));
    refreshButtons();
}

void IncrementableIndicator::changeCoinIcon(std::string_view picture) {
    if (_coin) _coin->setFrame(picture);
}

void IncrementableIndicator::expand(bool open) {
    if (open == _expanded || !_coin) return;
    _expanded = open;
    refreshButtons();
    for (Node* part : std::initializer_list<Node*>{_coin, _priceLabel}) {
        // A quick close can catch the fade-in still running, and the two would fight over the
        // opacity.
        part->stopAllActions();
        part->run(open ? fadeIn(0.2f) : fadeOut(0.1f));
    }
    if (open && _listener) _listener->incrementationHasBeenExpanded(this);
}

void IncrementableIndicator::maxLevelReached() {
    expand(false);
    // buttonAt skips a hidden button, so this ends its taps too.
    if (_plus) _plus->setVisible(false);
}

void IncrementableIndicator::showPressed(bool pressed, bool minusSide) {
    NineSlice* button = minusSide ? _minus : _plus;
    // A release counts only for the button held down, so it leaves a press on the other side as it
    // is.
    if (pressed || _pressed == button) press(pressed ? button : nullptr);
}

void IncrementableIndicator::press(NineSlice* button) {
    _pressed = button;
    refreshButtons();
}

void IncrementableIndicator::refreshButtons() {
    setLook(_minus, kMinusLook, _pressed == _minus);
    setLook(_plus, _expanded ? kBuyLook : kPlusLook, _pressed == _plus);
    if (!_coin) return;
    // The open button fits its contents: a coin 12 wide and a price 20 wide give 42. Closed, it
    // takes the width of the frame set just above.
    const float width = _expanded ? _coin->getWidth() + _priceLabel->getWidth() + 10 : _plus->getFrame()->size.width;
    _plus->setContentSize({width, _plus->getHeight()});
    _priceLabel->setColor(_pressed == _plus ? kRed : kPriceColor);
}

NineSlice* IncrementableIndicator::buttonAt(const Touch& touch) const {
    for (NineSlice* button : {_minus, _plus}) {
        if (button && button->isVisible() && StaticUtils::isBeenTouched(button, touch, kTouchMargin)) return button;
    }
    return nullptr;
}

bool IncrementableIndicator::touchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    press(buttonAt(touch));
    // A touch beside the buttons closes an open price.
    if (!_pressed) expand(false);
    return _pressed != nullptr;
}

void IncrementableIndicator::touchEnded(const Touch& touch) {
    // Read before press(nullptr) clears _pressed. A tap counts when the finger lifts on the button
    // last pressed, even if it slid there from the other one.
    const NineSlice* tapped = buttonAt(touch) == _pressed ? _pressed : nullptr;
    press(nullptr);
    if (!tapped || !_listener || !isVisible()) return;
    if (!_coin) {
        _listener->indicatorModificationHasBeenMade(this, tapped == _plus ? 1 : -1);
    } else if (_expanded) {
        _listener->purchaseIndicatorHasBeenMade(this, 1, _price);
    } else {
        expand(true);
    }
}
