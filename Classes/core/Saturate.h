#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Gold, score and experience stop at nothing and at the most that can be stored; they never wrap round.
constexpr int saturate(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}
