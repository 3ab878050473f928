/*
 * Reads a scalable font through FreeType, measures its letters in font sizes and renders them as
 * white pictures whose alpha is the ink. Advances, kerning and rendering share `measure`, which
 * remembers the index and advance of each letter. When the file cannot be opened `_face` is null,
 * and the methods fall back to default measures and no pictures.
 */
#include "engine/text/Font.h"

#include "engine/storage/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {
namespace {

// FreeType takes sizes in 64ths: 12.5 pixels are passed as 800.
constexpr int kSubpixels = 64;

Image framed(const FT_Bitmap& coverage) {
    Image image = Image::blank(coverage.width + 2, coverage.rows + 2);
    for (unsigned y = 0; y < coverage.rows; ++y) {
        const unsigned char* row = coverage.buffer + y * coverage.pitch;
        for (unsigned x = 0; x < coverage.width; ++x) image.at(x + 1, y + 1) = {255, 255, 255, row[x]};
    }
    return image;
}

} // namespace

Font::Font(std::string_view file) {
    if (!open(file)) {
        _face = nullptr;
        files().reportBroken(file);
        return;
    }
    // Half the line gap goes above the letters: an ascender of 900, a descender of -250 and a
    // height of 1200 leave 50, so the baseline lies 925 units down.
    const long gap = _face->height - (_face->ascender - _face->descender);
    _ascent = toFontSizes(_face->ascender + gap / 2);
    _lineHeight = toFontSizes(_face->height);
}

// The library takes its faces with it.
Font::~Font() {
    if (_library) FT_Done_FreeType(_library);
}

bool Font::open(std::string_view file) {
    // FreeType goes on reading from these bytes while the face lives, so they are kept in a
    // member.
    _bytes = files().read(file).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_bytes.data());
    return FT_Init_FreeType(&_library) == 0 && FT_New_Memory_Face(_library, bytes, _bytes.size(), 0, &_face) == 0 &&
           FT_IS_SCALABLE(_face);
}

float Font::getKerning(char32_t left, char32_t right) const {
    if (!_face || !FT_HAS_KERNING(_face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(_face, measure(left).glyph, measure(right).glyph, FT_KERNING_UNSCALED, &kerning);
    return toFontSizes(kerning.x);
}

std::optional<Font::Glyph> Font::rasterise(char32_t letter, float pixelSize) const {
    // Looked up before the load below, since measuring a new letter overwrites the glyph slot that
    // is read afterwards.
    const unsigned glyph = measure(letter).glyph;
    if (!_face || FT_Set_Char_Size(_face, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0) return {};
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlotRec& slot = *_face->glyph;
    if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};
    // With the ink's top at 10 and 12 rows of it, the ink ends at -2 and the clear border at -3.
    return Glyph{framed(slot.bitmap), {slot.bitmap_left - 1.0f, slot.bitmap_top - 1.0f - slot.bitmap.rows}};
}

const Font::Measure& Font::measure(char32_t letter) const {
    // A new entry starts with the defaults, so without a face each letter is half a font size
    // wide.
    const auto [entry, isNew] = _measures.try_emplace(letter);
    Measure& measure = entry->second;
    if (isNew && _face) {
        measure.glyph = FT_Get_Char_Index(_face, letter);
        if (FT_Load_Glyph(_face, measure.glyph, FT_LOAD_NO_SCALE) == 0)
            measure.advance = toFontSizes(_face->glyph->advance.x);
    }
    return measure;
}

float Font::toFontSizes(long units) const {
    return static_cast<float>(units) / _face->units_per_EM;
}

} // namespace engine
