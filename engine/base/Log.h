#pragma once

#include <string_view>

namespace engine {

/// Writes one line to the platform's log, which on the desktop is the standard error stream.
void log(std::string_view line);
/// A debug message, which is logged only when the environment has QUILLMOOR_TRACE.
void trace(std::string_view line);

} // namespace engine
