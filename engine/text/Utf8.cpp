/*
 * Converts between UTF-8 and whole characters. Decoding takes one character at a time off the
 * front and checks it strictly, so a malformed byte costs itself and not the valid text after it.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;
/// The first character that needs two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0x80, 0x800, 0x10000};

int encodedLength(char32_t letter) {
    int length = 1;
    for (const char32_t first : kFirstOfLength) length += letter >= first;
    return length;
}

std::optional<char32_t> firstCharacter(std::string_view text) {
    const unsigned char lead = text.front();
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > std::ssize(text)) return {};

    // Drops the length bits of the lead byte. For C3 A9 the length is 2, the lead leaves 3, and 3
    // << 6 | 0x29 gives U+00E9.
    char32_t letter = lead & (0x7f >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return {};
        letter = letter << 6 | (byte & 0x3f);
    }
    const bool surrogate = letter >= 0xd800 && letter <= 0xdfff;
    // Comparing lengths refuses characters written with more bytes than they need, such as C0 80
    // for 0, and leads that announce five bytes or more.
    if (surrogate || letter > kLastCharacter || encodedLength(letter) != length) return {};
    return letter;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        const auto letter = firstCharacter(text);
        letters.push_back(letter.value_or(kReplacement));
        text.remove_prefix(letter ? encodedLength(*letter) : 1);
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const int length = encodedLength(letter);
        // The cast to char below keeps the low byte: for length 2, 0x3fc0 becomes 0xc0.
        const int lengthMark = length == 1 ? 0 : 0xff00 >> length;
        text.push_back(static_cast<char>(lengthMark | letter >> 6 * (length - 1)));
        for (int rest = length - 2; rest >= 0; --rest)
            text.push_back(static_cast<char>(0x80 | (letter >> 6 * rest & 0x3f)));
    }
    return text;
}

} // namespace engine
