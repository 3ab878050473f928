#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// One named picture: a part of a texture. It keeps the texture alive after its sheet has gone.
struct SpriteFrame {
    /// A picture of all of a texture.
    static std::shared_ptr<const SpriteFrame> whole(std::string_view name, std::shared_ptr<Texture> texture);

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect source;  ///< Where it lies in the texture, in pixels from the upper left.
    Size size;    ///< The whole picture, in points.
    Rect trimmed; ///< The part of the picture that is not empty, in points from its lower left.
};

using Frame = std::shared_ptr<const SpriteFrame>;

/// Frames that are shown one after another.
struct Animation {
    float getDuration() const { return static_cast<float>(frames.size()) * secondsPerFrame; }

    std::vector<Frame> frames;
    float secondsPerFrame = 0;
};

} // namespace engine
