#pragma once

/// How hard the adventure is. The values are ordered, so `difficulty > Difficulty::VeryEasy` means what it says.
enum class Difficulty { Zen = 0, VeryEasy = 1, Easy = 2, Normal = 3, Hard = 4, VeryHard = 5 };

inline constexpr int kDifficultyCount = 6;
