/*
 * Keeps the shadow as part of the label's text style, and changes it by writing a whole new shadow
 * back.
 */
#include "Classes/ui/CCLabelTTFShadowed.h"

using namespace engine;

CCLabelTTFShadowed::CCLabelTTFShadowed(std::string_view text, TextStyle style, Vec2 shadowOffset)
    : Label(text, std::move(style)) {
    setShadow(TextShadow{.offset = shadowOffset});
    setCascadeOpacity(true);
}

// Copies the shadow, sets the one field that the member pointer names and hands the copy back; an
// empty shadow stays empty.
template <class Value>
void CCLabelTTFShadowed::changeShadow(Value TextShadow::*field, Value value) {
    auto shadow = getStyle().shadow;
    if (shadow) (*shadow).*field = value;
    setShadow(shadow);
}

void CCLabelTTFShadowed::setShadowColor(Color color) {
    changeShadow(&TextShadow::color, color);
}

void CCLabelTTFShadowed::setShadowOpacity(int opacity) {
    changeShadow(&TextShadow::opacity, opacity);
}

void CCLabelTTFShadowed::setShadowPos(Vec2 offset) {
    changeShadow(&TextShadow::offset, offset);
}
