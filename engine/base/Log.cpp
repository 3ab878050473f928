#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cstdio>

namespace engine {

void log(std::string_view line) {
    std::fputs(fmt::format("quillmoor: {}\n", line).c_str(), stderr);
}

} // namespace engine
