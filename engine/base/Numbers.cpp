/*
 * Turns text into doubles whatever the locale. parseNumbers() cuts out the words and leaves each
 * to parseNumber(); one bad word fails the whole list.
 */
#include "engine/base/Numbers.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::string_view kSeparators = " ,\t\r\n";

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover text, as in "12px", fails like an error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<std::vector<double>> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (auto start = text.find_first_not_of(kSeparators); start != text.npos;) {
        // The last word may have no separator after it, so npos is brought down to the text's
        // length.
        const auto end = std::min(text.find_first_of(kSeparators, start), text.size());
        const auto number = parseNumber(text.substr(start, end - start));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        start = text.find_first_not_of(kSeparators, end);
    }
    // Text without a word gives an empty list, not nothing.
    return numbers;
}

} // namespace engine
