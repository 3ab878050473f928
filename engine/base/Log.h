#pragma once

#include <string_view>

namespace engine {

/// Writes one line to the platform's log, which on the desktop is the standard error stream.
void log(std::string_view line);

} // namespace engine
