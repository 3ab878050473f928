#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Translation

/// The text to show for an English literal, in the player's language. Translate a pattern before filling it.
std::string translate(std::string_view english);

/// Marks a literal that is kept in a table and translated later, so that the check of the Spanish texts finds it.
constexpr const char* translatable(const char* english) {
    return english;
}

// Formatting

/// The type of `format`.
class TextFormatter {
public:
    template <class... Values>
    std::string operator()(std::string_view pattern, const Values&... values) const {
        return fill(pattern, {toArgument(values)...});
    }

private:
    using Argument = std::variant<long long, double, std::string_view>;

    static Argument toArgument(std::integral auto value) { return static_cast<long long>(value); }
    static Argument toArgument(std::floating_point auto value) { return static_cast<double>(value); }
    static Argument toArgument(std::string_view value) { return value; }

    static std::string fill(std::string_view pattern, std::initializer_list<Argument> arguments);
};

/// Fills a printf-style pattern with numbers and texts: `format(translate("Level %d"), level)`. A pattern that does
/// not suit its values comes back unfilled. It is an object so that a string argument never selects `std::format`.
inline constexpr TextFormatter format;

/// The placeholders of a pattern in order, such as "%d", "%.1f" and "%%". A stray percent sign counts as "%".
std::vector<std::string_view> placeholdersOf(std::string_view pattern);

/// Measuring and cutting by characters, so that an accented letter is never split.
namespace utf8 {

std::size_t length(std::string_view text);

/// At most `count` characters from character `first` on; empty when `first` lies past the end.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

} // namespace utf8
