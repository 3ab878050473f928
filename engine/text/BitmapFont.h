#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/text/TextLayout.h"

#include <map>

namespace engine {

/// A font of ready-drawn letters, read from a text ".fnt" file with one page. Its measures are in points.
class BitmapFont final : public FontMetrics {
public:
    struct Glyph {
        Frame frame;
        Vec2 corner; ///< The picture's upper left, from the pen at the top of the line.
        float advance = 0;
    };

    /// A file that is missing or damaged is reported, and gives a font without letters. A letter or a kerning with a
    /// damaged value is reported, and left out.
    explicit BitmapFont(std::string_view file);

    /// Null when the font lacks the letter.
    const Glyph* findGlyph(char32_t letter) const;
    float getAdvance(char32_t letter) const override;
    float getKerning(char32_t left, char32_t right) const override;
    float getLineHeight() const { return _lineHeight; }

private:
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
    float _lineHeight = 0;
};

} // namespace engine
