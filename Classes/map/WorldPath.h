#pragma once

#include "Classes/core/CCProfile.h"
#include "engine/base/Geometry.h"

#include <iterator>

/// The road through the eight worlds, from the start to the castle door. The landscape is painted along it.
namespace worldPath {

constexpr float kColumns = 20;
constexpr float kRows = 44;

constexpr int kNoWorld = -1;
/// The castle door counts as the only stop of a ninth world.
constexpr int kCastleWorld = CCProfile::kWorldCount;
constexpr int kLock = CCProfile::kLockSlot;
/// The start takes the first world's first slot.
constexpr int kStartSlot = 0;
constexpr int kFirstLevelSlot = 1;

struct Position {
    engine::Vec2 square;
    int world = kNoWorld; ///< A mere bend has none.
    int slot = 0;
};

// One world to a line.
// clang-format off
constexpr Position kPositions[] = {
    {{6, 4}, 0, kStartSlot}, {{12, 4}, 0, 1}, {{14, 4}}, {{14, 6}, 0, 2}, {{6, 6}, 0, 3}, {{5, 7}, 0, kLock},
    {{4, 8}, 1, 0}, {{3, 10}, 1, 1}, {{6, 10}, 1, 2}, {{10, 9}, 1, 3}, {{12, 10}, 1, kLock},
    {{12, 12}, 2, 0}, {{16, 12}, 2, 1}, {{16, 14}}, {{14, 14}, 2, 2}, {{8, 14}, 2, 3}, {{4, 14}}, {{4, 16}, 2, kLock},
    {{4, 18}, 3, 0}, {{6, 20}, 3, 1}, {{10, 18}, 3, 2}, {{12, 20}, 3, 3}, {{14, 20}, 3, kLock}, {{16, 20}},
    {{16, 22}, 4, 0}, {{10, 22}}, {{10, 23}, 4, 1}, {{6, 24}, 4, 2}, {{10, 25}, 4, 3}, {{10, 24}}, {{13, 24}, 4, kLock},
    {{16, 24}, 5, 0}, {{16, 28}}, {{14, 28}, 5, 1}, {{6, 28}, 5, 2}, {{6, 30}}, {{8, 29}}, {{12, 30}, 5, 3},
        {{15, 30}, 5, kLock}, {{16, 30}},
    {{16, 32}, 6, 0}, {{12, 32}}, {{12, 33}, 6, 1}, {{8, 32}, 6, 2}, {{4, 32}}, {{4, 34}, 6, 3}, {{5, 35}, 6, kLock},
    {{6, 36}, 7, 0}, {{6, 38}}, {{8, 38}, 7, 1}, {{8, 36}}, {{12, 36}, 7, 2}, {{14, 38}, 7, 3}, {{12, 38}, 7, kLock},
    {{10, 38}}, {{10, 40}, kCastleWorld, 0},
};
// clang-format on

/// Where the hero stands when he comes out of the castle.
constexpr int kDoorIndex = static_cast<int>(std::size(kPositions)) - 1;

} // namespace worldPath
