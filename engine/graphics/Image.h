#pragma once

#include "engine/base/Color.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, top row first.
struct Image {
    /// Reads a PNG or a JPEG; nothing when the bytes are neither, or claim an absurd size.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::filesystem::path& path) const;

    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

} // namespace engine
