/*
 * Fills printf-style patterns through fmt, lists their placeholders and cuts UTF-8 text by
 * characters. Translation is passed on to StaticOptions, which uses placeholdersOf() to admit only
 * texts that can be filled with the same values as their English.
 */
#include "Classes/core/Text.h"

#include "Classes/core/StaticOptions.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include <algorithm>

namespace {

constexpr std::string_view kPlaceholderModifiers = "+-#.0123456789lh";
constexpr std::string_view kPlaceholderTypes = "diufgxXcs%";

bool startsCharacter(char byte) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx. Of the two bytes of "é", C3 A9, only C3
    // counts.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t bytesOfCharacters(std::string_view text, std::size_t count) {
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        // `count` goes down only at the start of a character. In "aéb" a count of 2 gives offset
        // 3, where "b" starts; a count beyond the end gives the size.
        if (startsCharacter(text[offset]) && count-- == 0) return offset;
    }
    return text.size();
}

} // namespace

std::string translate(std::string_view english) {
    return StaticOptions::instance().translate(english);
}

std::string TextFormatter::fill(std::string_view pattern, std::initializer_list<Argument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const Argument& argument : arguments) {
        std::visit([&store](auto value) { store.push_back(value); }, argument);
    }
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

std::vector<std::string_view> placeholdersOf(std::string_view pattern) {
    std::vector<std::string_view> placeholders;
    for (std::size_t start = pattern.find('%'); start != pattern.npos;) {
        const std::size_t type = pattern.find_first_not_of(kPlaceholderModifiers, start + 1);
        const bool complete = type != pattern.npos && kPlaceholderTypes.find(pattern[type]) != pattern.npos;
        // After a stray percent sign the search resumes directly behind it, so "100% %d" yields
        // "%" and then "%d".
        const std::size_t end = complete ? type + 1 : start + 1;
        placeholders.push_back(pattern.substr(start, end - start));
        start = pattern.find('%', end);
    }
    return placeholders;
}

std::size_t utf8::length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string utf8::substr(std::string_view text, std::size_t first, std::size_t count) {
    text.remove_prefix(bytesOfCharacters(text, first));
    return std::string(text.substr(0, bytesOfCharacters(text, count)));
}
