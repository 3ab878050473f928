/*
 * Writes prefixed lines to standard error; the environment is read once, at the first trace()
 * call.
 */
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

void log(std::string_view line) {
    std::fputs(fmt::format("quillmoor: {}\n", line).c_str(), stderr);
}

void trace(std::string_view line) {
    static const bool wanted = std::getenv("QUILLMOOR_TRACE") != nullptr;
    if (wanted) log(line);
}

} // namespace engine
