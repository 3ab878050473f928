/*
 * Lays out a word between two arrows around the node's own origin and turns a touch into a step.
 * It keeps no choice of its own: the owner applies the step and passes the new text to setText.
 */
#include "Classes/tester/Picker.h"

#include "Classes/ui/Labels.h"

using namespace engine;

namespace {

constexpr float kWordSize = 25;
constexpr float kArrowSize = 35;
constexpr float kArrowGap = 30;
constexpr float kPinnedArrowGap = 16;
constexpr float kTouchMargin = 5;

} // namespace

Picker::Picker(std::string_view text, float room)
    : _room(room),
      _text(addChild(createWord(text))),
      _previous(addChild(labels::shadowed("<", kArrowSize))),
      _next(addChild(labels::shadowed(">", kArrowSize))) {
    setText(text);
}

void Picker::setText(std::string_view text) {
    _text->setString(text);
    // The full size is restored first; otherwise a short text would keep the small size of a long
    // one before it.
    _text->setFontSize(kWordSize);
    _text->shrinkToFit({_room, 0});
    // A text 100 wide puts the arrows 80 from the centre.
    if (!_pinned) placeArrows(_text->getWidth() / 2 + kArrowGap);
}

void Picker::pinArrows() {
    _pinned = true;
    placeArrows(_room / 2 + kPinnedArrowGap);
}

void Picker::placeArrows(float distance) {
    _previous->setX(-distance);
    _next->setX(distance);
}

std::optional<int> Picker::stepAt(const Touch& touch) const {
    // The arrows are tested before the word, so they win where the touch margins overlap.
    if (isHit(_next, touch)) return 1;
    if (isHit(_previous, touch)) return -1;
    if (isHit(_text, touch)) return 0;
    return std::nullopt;
}

// The shadow keeps it legible against a pale sky.
Label* Picker::createWord(std::string_view text) {
    return labels::shadowed(text, kWordSize);
}

bool Picker::isHit(const Node* control, const Touch& touch) {
    return StaticUtils::isBeenTouched(control, touch, kTouchMargin);
}
