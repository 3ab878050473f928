#pragma once

#include <cstdint>

namespace engine {

constexpr int kTransparent = 0;
constexpr int kOpaque = 255;

/// A tint. Opacity travels beside it, as a whole number from kTransparent to kOpaque.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kYellow{255, 255, 0};

/// A colour with its opacity, as one pixel holds it.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

/// The colour as textures and vertices hold it: multiplied by its opacity.
constexpr Rgba premultiply(Color color, int opacity) {
    const auto dim = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / kOpaque); };
    return {dim(color.r), dim(color.g), dim(color.b), static_cast<std::uint8_t>(opacity)};
}

} // namespace engine
