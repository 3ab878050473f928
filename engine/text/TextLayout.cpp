/*
 * Breaks a text into lines and gives each visible letter an x along its line. The text is decoded
 * once; a first pass finds and measures the lines, and a second walks the same characters to place
 * them. Both take advances and kerning from the same two helpers, so letters land where the
 * measuring assumed.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps rounding from wrapping a text in a box that was made to its measure.
constexpr float kSlack = 0.01f;

/// The characters from `begin` up to `end`. The line after it starts at `next`.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
    float width;
};

class Typesetter {
public:
    Typesetter(std::string_view text, const FontMetrics& font, float scale)
        : _text(decodeUtf8(text)), _font(font), _scale(scale) {}

    std::vector<Line> breakLines(float boxWidth) const {
        std::vector<Line> lines;
        // The last line's `next` is one past the end of the text, which stops the loop. A final
        // line break adds an empty line: for "a\n", `begin` goes 0, 2, 3.
        for (std::size_t begin = 0; !_text.empty() && begin <= _text.size(); begin = lines.back().next) {
            lines.push_back(lineFrom(begin, boxWidth));
        }
        return lines;
    }

    void place(const Line& line, int number, float x, std::vector<TextLayout::Letter>& letters) const {
        for (std::size_t i = line.begin; i < line.end; ++i) {
            x += kerningBefore(i, line.begin);
            if (_text[i] > U' ') letters.push_back({_text[i], static_cast<int>(i), number, x});
            x += advanceOf(i);
        }
    }

private:
    float advanceOf(std::size_t i) const { return _text[i] < U' ' ? 0 : _font.getAdvance(_text[i]) * _scale; }

    float kerningBefore(std::size_t i, std::size_t lineBegin) const {
        return i > lineBegin ? _font.getKerning(_text[i - 1], _text[i]) * _scale : 0;
    }

    Line lineFrom(std::size_t begin, float boxWidth) const {
        Line line{begin, begin, begin, 0};
        std::optional<Line> toLastWord;
        for (; line.end < _text.size() && _text[line.end] != U'\n'; ++line.end) {
            const std::size_t i = line.end;
            const bool isSpace = _text[i] == U' ';
            // Remembers the line as it was before a run of spaces, and moves `next` past the run.
            // With advances of 10, no kerning and a box of 35, "ab cd" overflows at "c" (40), so
            // the line ends after "ab" with width 20 and the next begins at "c".
            if (isSpace && i > begin && _text[i - 1] != U' ') toLastWord = line;
            if (isSpace && toLastWord) toLastWord->next = i + 1;

            const float width = line.width + kerningBefore(i, begin) + advanceOf(i);
            // A line takes its first character even if that is wider than the box; otherwise
            // `next` would equal `begin` and breakLines would not end.
            const bool overflows = boxWidth > 0 && width > boxWidth + kSlack && !isSpace && i > begin;
            if (overflows) return toLastWord.value_or(Line{begin, i, i, line.width});
            line.width = width;
        }
        // Spaces at the end count, unless they hang out of the box.
        if (boxWidth > 0 && line.width > boxWidth + kSlack && toLastWord) line.width = toLastWord->width;
        line.next = line.end + 1;
        return line;
    }

    std::u32string _text;
    const FontMetrics& _font;
    float _scale;
};

} // namespace

TextLayout TextLayout::of(std::string_view text, const FontMetrics& font, float scale, float boxWidth,
                          TextAlign align) {
    const Typesetter typesetter(text, font, scale);
    const std::vector<Line> lines = typesetter.breakLines(boxWidth);

    TextLayout layout;
    for (const Line& line : lines) layout.width = std::max(layout.width, line.width);
    const float shareBefore = align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
    for (const Line& line : lines) {
        // In a box of 100, a line of 60 leaves 40 spare, so centred text starts at x = 20.
        const float spare = (boxWidth > 0 ? boxWidth : layout.width) - line.width;
        typesetter.place(line, layout.lineCount++, spare * shareBefore, layout.letters);
    }
    return layout;
}

} // namespace engine
