#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text. Each byte that belongs to no valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

} // namespace engine
