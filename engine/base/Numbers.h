#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// The numbers of a string such as "0 -40.5", up to the first word that is none.
std::vector<float> parseNumbers(std::string_view text);

} // namespace engine
