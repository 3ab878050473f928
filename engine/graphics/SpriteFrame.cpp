/*
 * Wraps a whole texture in a frame, turning its pixels into points by the texture's density: 200
 * pixels at density 2 make 100 points.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/graphics/Texture.h"

namespace engine {

Frame SpriteFrame::whole(std::string_view name, std::shared_ptr<Texture> texture) {
    const Size pixels{static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight())};
    const Size points{pixels.width / texture->getPixelsPerPoint(), pixels.height / texture->getPixelsPerPoint()};
    return std::make_shared<SpriteFrame>(
        SpriteFrame{std::string(name), std::move(texture), Rect::of(pixels), points, Rect::of(points)});
}

} // namespace engine
