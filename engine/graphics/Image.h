#pragma once

#include "engine/base/Color.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// What the first bytes of a picture file tell without decoding it.
struct ImageHeader {
    /// Nothing when the bytes start neither a PNG nor a JPEG, or claim an absurd size.
    static std::optional<ImageHeader> read(std::string_view bytes);

    int width = 0;
    int height = 0;
    float pixelsPerPoint = 1;
};

/// Pixels in memory, top row first.
struct Image {
    static Image blank(int width, int height);
    /// Reads a PNG or a JPEG; nothing when the bytes are neither, or claim an absurd size.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::filesystem::path& path) const;

    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

} // namespace engine
