#include "engine/text/BitmapFont.h"

#include "engine/base/Numbers.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/PackNumbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

/// As long as any picture that the engine decodes: no measure of a letter reaches farther than its page could.
constexpr float kLongestSide = 8192;
constexpr Bounds kLineHeight{1, kLongestSide};
constexpr Bounds kAdvance{0, kLongestSide};
constexpr Bounds kOffset{-kLongestSide, kLongestSide};
/// Every letter that Unicode has room for.
constexpr Bounds kLetter{0, 0x10FFFF};

/// One line of the file, `kind key=value key="value" ...`, whose values are checked as they are read.
class FontLine {
public:
    FontLine(std::string_view text, int number, PackNumbers& numbers)
        : _text(text.substr(0, text.find_last_not_of('\r') + 1)), _number(number), _numbers(&numbers) {}

    bool is(std::string_view kind) const {
        return _text.starts_with(kind) && _text.substr(kind.size()).starts_with(' ');
    }
    /// False once a value of the line has been damaged.
    bool isIntact() const { return _intact; }

    /// Nothing when the line lacks the key, or when the quote that opens its value never closes.
    std::optional<std::string_view> textOf(std::string_view key) {
        const auto place = _text.find(fmt::format(" {}=", key));
        if (place == _text.npos) return std::nullopt;
        const std::string_view value = _text.substr(place + key.size() + 2);
        if (!value.starts_with('"')) return value.substr(0, value.find(' '));
        if (const auto end = value.find('"', 1); end != value.npos) return value.substr(1, end - 1);
        _intact = false;
        _numbers->check(false, placeOf(key), "the quote that opens its value never closes");
        return std::nullopt;
    }

    /// 0 when the line lacks the key, or its value is damaged.
    float numberOf(std::string_view key, Bounds bounds) {
        const auto text = textOf(key);
        if (!text) return 0;
        // Fonts have thousands of numbers, so only a damaged one has its place spelled out.
        if (const auto number = parseNumber(*text); number && bounds.hold(*number)) return static_cast<float>(*number);
        float refused = 0;
        _intact = false;
        _numbers->read(text, placeOf(key), bounds, refused);
        return 0;
    }

private:
    std::string placeOf(std::string_view key) const { return fmt::format("line {}, {}", _number, key); }

    std::string_view _text;
    int _number;
    PackNumbers* _numbers;
    bool _intact = true;
};

std::vector<FontLine> linesOf(std::string_view text, PackNumbers& numbers) {
    std::vector<FontLine> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start), static_cast<int>(lines.size()) + 1, numbers);
        start = end + 1;
    }
    return lines;
}

std::shared_ptr<Texture> readPage(std::string_view file, std::vector<FontLine>& lines, PackNumbers& numbers) {
    const auto line = std::ranges::find_if(lines, [](const FontLine& line) { return line.is("page"); });
    const std::string_view name = line == lines.end() ? "" : line->textOf("file").value_or("");
    if (!numbers.check(!name.empty(), "page", "no line names the picture of the letters")) return nullptr;
    return pictures().getTexture(std::filesystem::path(file).replace_filename(name).string());
}

/// The letter stays out of the font when any of its values is damaged. Its picture lies within the page.
std::optional<std::pair<char32_t, BitmapFont::Glyph>> readGlyph(FontLine& line, const std::shared_ptr<Texture>& page) {
    const auto width = static_cast<float>(page->getWidth());
    const auto height = static_cast<float>(page->getHeight());
    const float density = page->getPixelsPerPoint();
    Rect source{line.numberOf("x", {0, width}), line.numberOf("y", {0, height})};
    source.width = line.numberOf("width", {0, width - source.x});
    source.height = line.numberOf("height", {0, height - source.y});
    const auto letter = static_cast<char32_t>(line.numberOf("id", kLetter));
    const Vec2 corner{line.numberOf("xoffset", kOffset) / density, -line.numberOf("yoffset", kOffset) / density};
    const float advance = line.numberOf("xadvance", kAdvance) / density;
    if (!line.isIntact()) return std::nullopt;

    const Size size{source.width / density, source.height / density};
    const SpriteFrame frame{.texture = page, .source = source, .size = size, .trimmed = Rect::of(size)};
    return std::pair(letter, BitmapFont::Glyph{std::make_shared<SpriteFrame>(frame), corner, advance});
}

} // namespace

BitmapFont::BitmapFont(std::string_view file) {
    const auto text = files().read(file);
    if (!text) return;
    PackNumbers numbers(file);
    std::vector<FontLine> lines = linesOf(*text, numbers);
    const auto page = readPage(file, lines, numbers);
    if (!page) return;

    const float density = page->getPixelsPerPoint();
    for (FontLine& line : lines) {
        if (line.is("common")) _lineHeight = line.numberOf("lineHeight", kLineHeight) / density;
        if (line.is("char")) {
            if (auto glyph = readGlyph(line, page)) _glyphs.insert_or_assign(glyph->first, std::move(glyph->second));
        }
        if (line.is("kerning")) {
            const auto left = static_cast<char32_t>(line.numberOf("first", kLetter));
            const auto right = static_cast<char32_t>(line.numberOf("second", kLetter));
            const float amount = line.numberOf("amount", kOffset) / density;
            if (line.isIntact()) _kernings[{left, right}] = amount;
        }
    }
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
