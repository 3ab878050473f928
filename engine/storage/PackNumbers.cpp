/*
 * Turns property list entries and plain text into floats, letting a value through only after it
 * has parsed and passed its bounds. The read overloads share checkNumber for the range and
 * readList for strings of several numbers. Every refusal ends in check, which reports the first
 * one for the file and hands false back to the caller.
 */
#include "engine/storage/PackNumbers.h"

#include "engine/base/Numbers.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {

// Bounds of -10 to 40 become -40 to 40.
Bounds Bounds::eitherWay() const {
    const float farthest = std::max(std::abs(least), std::abs(most));
    return {-farthest, farthest};
}

bool PackNumbers::read(const PropertyList& entry, std::string_view key, Bounds bounds, float& number) {
    if (!entry) return true;
    if (entry.getType() != PropertyList::Type::Number) return check(false, key, "it is not a number");
    // Checked as a double, before narrowing. Text that did not parse arrives here as not-a-number,
    // which no bounds hold.
    if (!checkNumber(entry.asDouble(), key, bounds)) return false;
    number = static_cast<float>(entry.asDouble());
    return true;
}

bool PackNumbers::read(std::optional<std::string_view> text, std::string_view key, Bounds bounds, float& number) {
    if (!text) return true;
    const auto read = parseNumber(*text);
    if (!read) return check(false, key, fmt::format("\"{}\" is not a number", *text));
    if (!checkNumber(*read, key, bounds)) return false;
    number = static_cast<float>(*read);
    return true;
}

bool PackNumbers::read(const PropertyList& entry, std::string_view key, Bounds bounds, std::span<float> numbers) {
    if (!entry) return true;
    const auto read = readList(entry, key, bounds);
    if (!read) return false;
    if (read->size() != numbers.size()) {
        return check(false, key, fmt::format("\"{}\" is not {} numbers", entry.asString(), numbers.size()));
    }
    // Copied only once the count and every number have passed, so a refusal never leaves the
    // target half filled.
    std::ranges::copy(*read, numbers.begin());
    return true;
}

bool PackNumbers::read(const PropertyList& entry, std::string_view key, Bounds bounds, std::vector<float>& numbers) {
    // Unlike the fixed-size overload, an absent entry empties the target; a damaged one leaves it
    // untouched.
    const auto read = entry ? readList(entry, key, bounds) : std::vector<double>{};
    if (read) numbers.assign(read->begin(), read->end());
    return read.has_value();
}

std::optional<std::vector<double>> PackNumbers::readList(const PropertyList& entry, std::string_view key,
                                                         Bounds bounds) {
    // A list must be a string: a lone number entry is refused too, and is quoted as empty text in
    // the report.
    const auto read = entry.getType() == PropertyList::Type::String ? parseNumbers(entry.asString()) : std::nullopt;
    if (!read) {
        check(false, key, fmt::format("\"{}\" is not a string of numbers", entry.asString()));
        return std::nullopt;
    }
    for (const double number : *read) {
        if (!checkNumber(number, key, bounds)) return std::nullopt;
    }
    return read;
}

bool PackNumbers::checkNumber(double number, std::string_view key, Bounds bounds) {
    return bounds.hold(number) ||
           check(false, key, fmt::format("{} is not within {} to {}", number, bounds.least, bounds.most));
}

bool PackNumbers::check(bool intact, std::string_view key, std::string_view why) {
    // The flag falls only on a failure, since the exchange runs after the first test. Later
    // failures still return false but stay silent; Files would not merge them, because each
    // reported name carries its own key and reason.
    if (!intact && std::exchange(_intact, false)) files().reportBroken(fmt::format("{} ({}: {})", _file, key, why));
    return intact;
}

} // namespace engine
