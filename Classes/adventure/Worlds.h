#pragma once

/// The worlds whose boxes, traps or ingredients have rules of their own, by their number on the map.
namespace worlds {

constexpr int kForest = 2;
constexpr int kSea = 4;
constexpr int kMoor = 5;
constexpr int kDesert = 6;

} // namespace worlds
