#pragma once

#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine {

/// What setting text needs to know of a font. Lengths are in the font's own unit.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float getAdvance(char32_t letter) const = 0;
    virtual float getKerning(char32_t left, char32_t right) const = 0;
};

/// A text broken into lines, with a place for each of its letters. Spaces and line breaks take room but are not listed.
struct TextLayout {
    struct Letter {
        char32_t code;
        int index; ///< Its place among the text's characters.
        int line;
        float x; ///< In points from the left of the box.
    };

    /// `scale` is the size of the font's unit in points. Lines wrap between words at `boxWidth` and are aligned in it;
    /// at 0 they do not wrap and are aligned with the longest. Only a word too long for any line is split.
    static TextLayout of(std::string_view text, const FontMetrics& font, float scale, float boxWidth, TextAlign align);

    std::vector<Letter> letters;
    int lineCount = 0;
    float width = 0; ///< Of the longest line.
};

} // namespace engine
