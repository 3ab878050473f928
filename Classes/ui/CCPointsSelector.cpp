/*
 * Lays out a row of slots, each with a coloured light behind it, and turns touches into a selected
 * index. Taps, drags, a cancelled touch and outside callers all go through `setValue`, which
 * redraws the points and the title and then tells the listener.
 */
#include "Classes/ui/CCPointsSelector.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kEmptyPoint = "item_dificultad_hueco.png";
constexpr const char* kLitPoint = "item_dificultad_brillo.png";
constexpr float kPointGap = 5;
constexpr float kTitleGap = 4;
constexpr float kTitleScale = 0.7f;
constexpr float kTouchMargin = 4;
constexpr int kBehindSlot = -1;

// Steps each channel by a whole number, so the remainder is lost and the last point stops short of
// `last`. From 0 to 255 over 5 points the step is 51, which gives 0, 51, 102, 153 and 204. `count`
// must not be zero.
Color colorOfPoint(int index, int count, Color first, Color last) {
    const auto channel = [=](int from, int to) {
        return static_cast<std::uint8_t>(from + index * ((to - from) / count));
    };
    return {channel(first.r, last.r), channel(first.g, last.g), channel(first.b, last.b)};
}

} // namespace

CCPointsSelector::CCPointsSelector(std::string title, int count, Color first, Color last, bool difficultyNames,
                                   CCPointSelectorListener* listener)
    : _title(std::move(title)),
      _difficultyNames(difficultyNames),
      _listener(listener),
      _label(addChild(BitmapLabel::create(_title, "ventanas.fnt"))) {
    _label->place(anchor::kBottom, {_label->getWidth() / 2, 2});
    _label->setScale(kTitleScale);
    // A count of zero or less still makes one point, because `_points.back()` below needs one.
    for (int index = 0; index < std::max(count, 1); ++index)
        addPoint(colorOfPoint(index, std::max(count, 1), first, last));

    const Node* lastSlot = _points.back().slot;
    setContentSize({lastSlot->getX() + lastSlot->getWidth(), _label->getHeight() + kTitleGap + lastSlot->getHeight()});
    _touches = listenToTouches({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchMoved(touch); },
        .cancelled = [this](const Touch&) { setValue(_valueBeforeTouch); },
    });
}

void CCPointsSelector::addPoint(Color color) {
    auto* slot = addChild(Sprite::create(kEmptyPoint));
    // The number of points so far sets x, so this must come before `push_back`. Slots 30 wide
    // stand at 0, 35 and 70.
    slot->setPosition({(kPointGap + slot->getWidth()) * countPoints(), -slot->getHeight() / 2 - kTitleGap});
    auto* light = slot->addChild(Sprite::create("item_dificultad.png"), kBehindSlot);
    light->setAnchor(anchor::kBottomLeft);
    light->setColor(color);
    light->setVisible(false);
    _points.push_back({slot, light});
}

void CCPointsSelector::setValue(int value) {
    // With difficulty names the value is also an index into `kDifficultyNames`, so points beyond
    // the last name cannot be chosen.
    const int onOffer = _difficultyNames ? std::min(countPoints(), kDifficultyCount) : countPoints();
    _value = value >= 0 && value < onOffer ? value : 0;
    for (int index = 0; index < countPoints(); ++index) {
        _points[index].slot->setFrame(index <= _value ? kLitPoint : kEmptyPoint);
        _points[index].light->setVisible(index <= _value);
    }
    // The number shown is one more than the index: value 2 lights three points and shows 3.
    _label->setString(_difficultyNames ? format("%s - %s", _title, translate(kDifficultyNames[_value]))
                                       : format("%s - %d", _title, _value + 1));
    if (_listener) _listener->pointSelectorValueChanged(_value);
}

std::optional<int> CCPointsSelector::pointAt(const Touch& touch) const {
    for (int index = 0; index < countPoints(); ++index) {
        if (StaticUtils::isBeenTouched(_points[index].slot, touch, kTouchMargin)) return index;
    }
    return std::nullopt;
}

bool CCPointsSelector::touchBegan(const Touch& touch) {
    const auto point = pointAt(touch);
    if (!point && !StaticUtils::isBeenTouched(_label, touch, 0, false)) return false;
    // Kept before `setValue` overwrites it, so that a cancelled touch can put it back.
    _valueBeforeTouch = _value;
    // A touch on the title steps to the next point and wraps round: at index 4 of 5, (4 + 1) % 5
    // gives 0.
    setValue(point.value_or((_value + 1) % countPoints()));
    return true;
}

void CCPointsSelector::touchMoved(const Touch& touch) {
    // Away from the points the value stays as it is. A drag within one point reports the same
    // index again.
    if (const auto point = pointAt(touch)) setValue(*point);
}
