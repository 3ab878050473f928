#include "engine/text/BitmapFont.h"

#include "engine/graphics/Pictures.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Files.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// The value of the first `key=value` or `key="value"` in the text.
std::string_view textOf(std::string_view text, const std::string& key) {
    const auto place = text.find(" " + key + "=");
    if (place == text.npos) return {};
    text.remove_prefix(place + key.size() + 2);
    if (text.starts_with('"')) return text.substr(1, text.find('"', 1) - 1);
    return text.substr(0, text.find_first_of(" \r\n"));
}

int numberOf(std::string_view text, const std::string& key) {
    const std::string_view digits = textOf(text, key);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace

BitmapFont::BitmapFont(std::string_view file) {
    const std::string text = files().read(file).value_or("");
    const std::string_view pageName = textOf(text, "file");
    if (pageName.empty()) {
        files().reportBroken(file);
        return;
    }
    const auto page = pictures().getTexture(std::filesystem::path(file).replace_filename(pageName).string());
    if (!page) return;

    _lineHeight = numberOf(text, "lineHeight") / page->getPixelsPerPoint();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("char ")) addGlyph(line, page);
        if (line.starts_with("kerning ")) {
            _kernings[{numberOf(line, "first"), numberOf(line, "second")}] =
                numberOf(line, "amount") / page->getPixelsPerPoint();
        }
    }
}

void BitmapFont::addGlyph(std::string_view line, const std::shared_ptr<Texture>& page) {
    const auto pixels = [&](const char* key) { return static_cast<float>(numberOf(line, key)); };
    const auto points = [&](const char* key) { return pixels(key) / page->getPixelsPerPoint(); };
    const Size size{points("width"), points("height")};
    const SpriteFrame frame{.texture = page,
                            .source = {pixels("x"), pixels("y"), pixels("width"), pixels("height")},
                            .size = size,
                            .trimmed = Rect::of(size)};
    _glyphs[numberOf(line, "id")] = {
        std::make_shared<SpriteFrame>(frame), {points("xoffset"), -points("yoffset")}, points("xadvance")};
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t letter) const {
    const auto entry = _glyphs.find(letter);
    return entry == _glyphs.end() ? nullptr : &entry->second;
}

float BitmapFont::getAdvance(char32_t letter) const {
    const Glyph* glyph = findGlyph(letter);
    return glyph ? glyph->advance : 0;
}

float BitmapFont::getKerning(char32_t left, char32_t right) const {
    const auto entry = _kernings.find({left, right});
    return entry == _kernings.end() ? 0 : entry->second;
}

} // namespace engine
