/*
 * Moves a shown number towards its target by one stride per tick of a timer, in count. The tick
 * that finds the two equal stops the timer and reports the end, so every jump or format change
 * sets value and target together.
 */
#include "Classes/ui/IncrementableScore.h"

#include "Classes/core/Text.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace {

constexpr std::string_view kCountTimer = "count";
constexpr float kEveryFrame = 0.0005f;
/// A count takes about this many frames, however far it goes.
constexpr int kStridesPerCount = 50;
constexpr int kMarkZ = 2;
constexpr int kMarkTag = 2;

} // namespace

IncrementableScore::IncrementableScore(int value, std::string_view pattern, std::string_view font, float size)
    : CCLabelTTFShadowed("", {.font = std::string(font), .size = size}, {1, 0}), _value(value) {
    setFormatString(pattern.empty() ? "%d" : pattern);
}

void IncrementableScore::setScore(int value) {
    _value = _target = value;
    refreshScore(value);
}

void IncrementableScore::refreshScore(int value) {
    setString(format(_pattern, value));
}

void IncrementableScore::setFormatString(std::string_view pattern) {
    _pattern = pattern;
    setScore(_value);
}

void IncrementableScore::addScoreVariation(int change) {
    // Added in 64 bits, so a huge change stops at the limits of int instead of overflowing.
    _target = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{_value} + change, INT_MIN, INT_MAX));
    _strideBase = std::abs((_target - _value) / kStridesPerCount);
    schedule(kCountTimer, kEveryFrame, [this] { count(); });
}

void IncrementableScore::count() {
    if (_value == _target) {
        unschedule(kCountTimer);
        if (_listener) _listener->endVariation(_target, this);
        return;
    }
    const bool upwards = _value < _target;
    const int stride = drawStride(upwards);
    // Clamped so as not to overshoot: at 98 of 100, a stride of 5 adds 2.
    _value += std::clamp(_target - _value, -stride, stride);
    passMarks(upwards);
    refreshScore(_value);
}

int IncrementableScore::drawStride(bool upwards) const {
    const int chance = randomBelow(_strideBase);
    // With a base of 40 and a draw of 20, the stride is 30 + 5 = 35 upwards and 21 downwards. It
    // is at least 1 upwards, or a short count with a base of 0 would never arrive.
    return upwards ? std::max(1, 3 * _strideBase / 4 + chance / 4) : chance + 1;
}

void IncrementableScore::passMarks(bool upwards) {
    // Loops over a copy, because marks are erased on the way and the listener may add new ones.
    for (const int mark : std::vector(_marks)) {
        if (upwards ? _value < mark : _value > mark) continue;
        _marks.erase(std::ranges::find(_marks, mark));
        triggerMark(mark);
    }
}

void IncrementableScore::triggerMark(int mark) {
    if (_listener) _listener->markReached(mark, this);

    auto* number =
        CCLabelTTFShadowed::create(format("%d", mark), {.font = getStyle().font, .size = getStyle().size}, {2, -2});
    number->setColor(kRed);
    number->setScale(1.2f);
    number->place(anchor::kRight, getContentSize().at(anchor::kRight));
    addChild(number, kMarkZ, kMarkTag);
    number->run(sequence(moveBy(0.3f, {0, number->getHeight()}), fadeOut(0.5f)));
}
