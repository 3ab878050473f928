#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The number that the whole text writes, spaces aside. Nothing when it writes anything else, or a number too large
/// for a double; "inf" and "nan" are numbers here, for whoever reads them to refuse.
std::optional<double> parseNumber(std::string_view text);

/// The numbers of a string such as "0 -40.5", separated by spaces or commas. Nothing when a word is no number.
std::optional<std::vector<double>> parseNumbers(std::string_view text);

} // namespace engine
