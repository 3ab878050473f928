#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Font;

/// UTF-8 text in a TrueType font, anchored at its centre. Its size is right as soon as its text is set.
class Label : public Node {
public:
    static Label* create(std::string_view text, TextStyle style) { return make<Label>(text, std::move(style)); }
    Label(std::string_view text, TextStyle style);
    ~Label() override;

    const std::string& getString() const { return _text; }
    void setString(std::string_view text);

    const TextStyle& getStyle() const { return _style; }
    void setStyle(TextStyle style);
    void setFontName(std::string_view font);
    void setFontSize(float size);
    void setDimensions(Size box);
    void setHorizontalAlignment(TextAlign align);
    void setVerticalAlignment(VerticalAlign align);
    void setShadow(std::optional<TextShadow> shadow) { _style.shadow = shadow; }
    /// Lowers the font size until the text takes no more room than this; a side of 0 is no limit.
    void shrinkToFit(Size room);

    int getLineCount() const;
    float getLineHeight() const;

protected:
    void draw(DrawList& list, const Transform& transform) override;

private:
    /// A letter's picture and where its lower-left corner lies, in the pixels it was rasterised for.
    struct PlacedGlyph {
        Frame frame;
        Vec2 corner;
    };

    void layOut();
    Size getTextSize() const;
    void rasterise(float pixelsPerPoint);
    void drawGlyphs(DrawList& list, Transform transform, Rgba tint) const;

    std::string _text;
    TextStyle _style;
    std::shared_ptr<Font> _font;
    TextLayout _layout;
    std::vector<PlacedGlyph> _glyphs;
    float _glyphDensity = 0; ///< Pixels per point of `_glyphs`; 0 while they are out of date.
};

} // namespace engine
