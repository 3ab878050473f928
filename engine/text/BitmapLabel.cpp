/*
 * Shows text as one child sprite for each letter that the font can draw. The constructor and
 * `setString` both end in `layOut`, which drops the sprites of the last text and builds new ones.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Fonts.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view font, TextAlign align, float width)
    : _text(text), _font(fonts().getBitmapFont(font)), _align(align), _wrapWidth(width) {
    setAnchor(anchor::kCentre);
    setCascadeOpacity(true);
    setCascadeColor(true);
    layOut();
}

void BitmapLabel::setString(std::string_view text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void BitmapLabel::shrinkToWidth(float width) {
    // `setScale` replaces the scale: a label 200 wide that is given 150 gets 0.75. A label without
    // width never reaches the division.
    if (getWidth() > 0 && getWidth() * getScaleX() > width) setScale(width / getWidth());
}

void BitmapLabel::layOut() {
    // Whatever else was added to the label stays.
    for (Node* letter : std::exchange(_letters, {})) {
        if (letter->getParent() == this) letter->removeFromParent();
    }

    const TextLayout layout = TextLayout::of(_text, *_font, 1, _wrapWidth, _align);
    const float lineHeight = _font->getLineHeight();
    Node::setContentSize({_wrapWidth > 0 ? _wrapWidth : layout.width, layout.lineCount * lineHeight});

    for (const TextLayout::Letter& letter : layout.letters) {
        const BitmapFont::Glyph* glyph = _font->findGlyph(letter.code);
        if (!glyph) continue;
        const Vec2 pen{letter.x, (layout.lineCount - letter.line) * lineHeight};
        Sprite* sprite = addChild(Sprite::create(glyph->frame), 0, letter.index);
        // Half the width to the right and half the height down from the upper left is the
        // picture's centre.
        sprite->setPosition(pen + glyph->corner + glyph->frame->size.at({0.5f, -0.5f}));
        _letters.emplace_back(sprite);
    }
}

} // namespace engine
