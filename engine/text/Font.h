#pragma once

#include "engine/graphics/Image.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A TrueType font. Its measures are those of its outlines, in font sizes, so they hold at every window scale.
class Font final : public FontMetrics {
public:
    /// A white letter with a clear pixel all round it.
    struct Glyph {
        Image image;
        Vec2 corner; ///< The image's lower left, in pixels from the pen on the baseline.
    };

    /// A file that is missing or damaged is reported, and gives a font whose letters take room but show nothing.
    explicit Font(std::string_view file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() override;

    float getAdvance(char32_t letter) const override { return measure(letter).advance; }
    float getKerning(char32_t left, char32_t right) const override;
    /// From the top of a line down to its baseline.
    float getAscent() const { return _ascent; }
    float getLineHeight() const { return _lineHeight; }

    /// Nothing for a letter without ink.
    std::optional<Glyph> rasterise(char32_t letter, float pixelSize) const;

private:
    struct Measure {
        unsigned glyph = 0;
        float advance = 0.5f;
    };

    bool open(std::string_view file);
    const Measure& measure(char32_t letter) const;
    float toFontSizes(long units) const;

    std::string _bytes;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _ascent = 1;
    float _lineHeight = 1.25f;
    mutable std::unordered_map<char32_t, Measure> _measures;
};

} // namespace engine
