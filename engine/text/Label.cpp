/*
 * Draws styled text from glyphs in the shared atlas. Changes of text or style run `layOut`, which
 * places the letters in points and sets the node's size. Pixels wait until `draw`, which works out
 * the density that the screen and the label's scale call for, and has `rasterise` fetch the glyphs
 * anew when that differs from the last one. `drawGlyphs` then scales them back to points, once for
 * the shadow and once for the text.
 */
#include "engine/text/Label.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Tint.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSmallestFontSize = 5;
constexpr float kShrinkStep = 0.5f;
constexpr float kLeastMagnification = 0.5f;
constexpr float kMostMagnification = 4;

/// How much a label is enlarged, in steps of half an octave: one that pulses or pops up is not rasterised each frame.
float magnificationOf(const Transform& transform) {
    const float scale = std::max(transform.xAxis.length(), transform.yAxis.length());
    // A scale of 1.3 is 0.38 octaves, which rounds to 0.5 and gives 1.41. The clamp also keeps a
    // scale of 0 out of the logarithm.
    return std::exp2(std::round(2 * std::log2(std::clamp(scale, kLeastMagnification, kMostMagnification))) / 2);
}

} // namespace

Label::Label(std::string_view text, TextStyle style) : _text(text) {
    setAnchor(anchor::kCentre);
    setStyle(std::move(style));
}

Label::~Label() = default;

void Label::setString(std::string_view text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void Label::setStyle(TextStyle style) {
    _style = std::move(style);
    _font = fonts().getFont(_style.font);
    layOut();
}

void Label::setFontName(std::string_view font) {
    _style.font = font;
    // Goes through `setStyle` because a new name needs its font fetched before the layout; the
    // other setters keep the font.
    setStyle(_style);
}

void Label::setFontSize(float size) {
    _style.size = size;
    layOut();
}

void Label::setDimensions(Size box) {
    _style.box = box;
    layOut();
}

void Label::setHorizontalAlignment(TextAlign align) {
    _style.align = align;
    layOut();
}

void Label::setVerticalAlignment(VerticalAlign align) {
    _style.verticalAlign = align;
    layOut();
}

// Each step lays the text out again, since a smaller size can also change where lines wrap. A room
// side of 0 sets no limit, and text still too large once the smallest size is reached is left
// overflowing.
void Label::shrinkToFit(Size room) {
    const auto overflows = [room](Size text) {
        return (room.width > 0 && text.width > room.width) || (room.height > 0 && text.height > room.height);
    };
    while (overflows(getTextSize()) && _style.size > kSmallestFontSize) setFontSize(_style.size - kShrinkStep);
}

int Label::getLineCount() const {
    return _layout.lineCount;
}

float Label::getLineHeight() const {
    return _font->getLineHeight() * _style.size;
}

Size Label::getTextSize() const {
    return {_layout.width, getLineCount() * getLineHeight()};
}

void Label::layOut() {
    const Size box = _style.box;
    _layout = TextLayout::of(_text, *_font, _style.size, box.width, _style.align);
    const Size text = getTextSize();
    Node::setContentSize({box.width > 0 ? box.width : text.width, box.height > 0 ? box.height : text.height});
    // Marks the glyphs as out of date, so that the next draw fetches them. Several changes between
    // two draws cost several layouts but one rasterising.
    _glyphDensity = 0;
}

void Label::rasterise(float pixelsPerPoint) {
    const VerticalAlign align = _style.verticalAlign;
    const float shareAbove = align == VerticalAlign::Top ? 0 : align == VerticalAlign::Centre ? 0.5f : 1;
    const float height = Node::getContentSize().height;
    // With a box 100 high, text 40 high and an ascent of 16, the first baseline is at 84 for the
    // top, 54 for the centre and 24 for the bottom.
    const float firstBaseline =
        height - (height - getTextSize().height) * shareAbove - _font->getAscent() * _style.size;

    _glyphs.clear();
    _glyphDensity = pixelsPerPoint;
    for (const TextLayout::Letter& letter : _layout.letters) {
        // The atlas may start a new page during this loop; glyphs fetched earlier keep the old
        // page through their frames.
        const auto [frame, corner] = fonts().getAtlas().get(*_font, letter.code, _style.size * pixelsPerPoint);
        const Vec2 pen = Vec2{letter.x, firstBaseline - letter.line * getLineHeight()} * pixelsPerPoint;
        // Only the pen is rounded to whole pixels. The corner keeps its half pixel, which matches
        // the half pixel that the atlas trims off the picture's border.
        if (frame) _glyphs.push_back({frame, Vec2{std::round(pen.x), std::round(pen.y)} + corner});
    }
}

void Label::draw(DrawList& list, const Transform& transform) {
    const Rgba tint = tintOf(*this);
    if (tint.a == kTransparent || _style.size <= 0) return;

    // Text of size 100 is held to 2 pixels per point, as 200 is the largest letter. The check
    // above keeps a size of 0 out of this division.
    const float density =
        std::min(list.getPixelsPerPoint() * magnificationOf(transform), GlyphAtlas::kLargestPixelSize / _style.size);
    if (density != _glyphDensity) rasterise(density);

    // Drawn first, so that it lies under the text. Its opacity is multiplied by the label's own,
    // so both fade together.
    if (const auto& shadow = _style.shadow) {
        drawGlyphs(list, transform * Transform{.origin = shadow->offset},
                   premultiply(shadow->color, shadow->opacity * tint.a / kOpaque));
    }
    drawGlyphs(list, transform, tint);
}

void Label::drawGlyphs(DrawList& list, Transform transform, Rgba tint) const {
    // Text at its own size is sharpest with its pixels on those of the screen.
    if (transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1}) transform.origin = list.snap(transform.origin);
    // The glyphs are measured in pixels: at a density of 2, a picture 30 wide covers 15 points.
    // This comes after the snapping, whose test needs the axes still unscaled.
    transform = transform * Transform{{1 / _glyphDensity, 0}, {0, 1 / _glyphDensity}};
    for (const auto& [frame, corner] : _glyphs) {
        list.drawFrame(transform, *frame, {corner.x, corner.y, frame->size.width, frame->size.height}, tint);
    }
}

} // namespace engine
