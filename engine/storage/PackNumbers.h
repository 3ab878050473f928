#pragma once

#include "engine/storage/PropertyList.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The values that the game can use for one number of the pack, both ends included. None holds what is not finite.
struct Bounds {
    float least;
    float most;

    bool hold(double number) const { return std::isfinite(number) && number >= least && number <= most; }
    /// The bounds of a variance, which strays either way: as far from zero as the value itself may lie.
    Bounds eitherWay() const;
};

/// Reads the numbers of one file of the pack, each against its bounds. The first that is no number, or lies outside
/// its bounds, reports the file as damaged under the key that holds it, and only that one, since one line is enough to
/// find the fault by. A refused number never reaches its target, and the loader drops what it belongs to, so the game
/// is never handed a value that it cannot draw or simulate.
class PackNumbers {
public:
    explicit PackNumbers(std::string_view file) : _file(file) {}

    /// Leaves `number` as it was when the entry is absent. False, and reported, when it is damaged.
    bool read(const PropertyList& entry, std::string_view key, Bounds bounds, float& number);
    /// The same for a number written in the file's own text, where nothing is an absent one.
    bool read(std::optional<std::string_view> text, std::string_view key, Bounds bounds, float& number);
    /// A string of exactly as many numbers as there is room for; an absent one leaves them as they were.
    bool read(const PropertyList& entry, std::string_view key, Bounds bounds, std::span<float> numbers);
    /// A string of any count of numbers; an absent one gives none.
    bool read(const PropertyList& entry, std::string_view key, Bounds bounds, std::vector<float>& numbers);

    /// Reports the file, with the key and the reason, unless `intact`. Gives `intact`.
    bool check(bool intact, std::string_view key, std::string_view why);

private:
    bool checkNumber(double number, std::string_view key, Bounds bounds);
    std::optional<std::vector<double>> readList(const PropertyList& entry, std::string_view key, Bounds bounds);

    std::string _file;
    bool _intact = true;
};

} // namespace engine
