#include "engine/graphics/RenderTexture.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Tint.h"

#include <algorithm>

namespace engine {
namespace {

/// As fine as the pack's pictures. It does not follow the window, so that what is read back does not either.
constexpr int kPixelsPerPoint = 2;

Rgba unmultiply(Rgba pixel) {
    if (pixel.a == kTransparent) return {};
    const auto restore = [&](int channel) -> std::uint8_t { return std::min(kOpaque, channel * kOpaque / pixel.a); };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

} // namespace

RenderTexture::RenderTexture(int width, int height) {
    const Size size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    _frame = SpriteFrame::whole("", Renderer::createCanvas(size, kPixelsPerPoint));
    setContentSize(size);
    setAnchor(anchor::kCentre);
}

void RenderTexture::clear(Color color, int opacity) {
    _pendingClear = premultiply(color, opacity);
}

void RenderTexture::paint(Node& node) {
    DrawList list(_frame->size, kPixelsPerPoint);
    node.visit(list, {});
    renderer().draw(list, canvas());
}

Image RenderTexture::readPixels() const {
    const Image fine = renderer().read(canvas());
    Image image = Image::blank(fine.width / kPixelsPerPoint, fine.height / kPixelsPerPoint);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.at(x, y) = unmultiply(fine.at(x * kPixelsPerPoint, y * kPixelsPerPoint));
        }
    }
    return image;
}

void RenderTexture::draw(DrawList& list, const Transform& transform) {
    canvas();
    list.drawFrame(transform, *_frame, Rect::of(_frame->size), tintOf(*this));
}

// Clearing waits until the picture is needed, so that merely making one does not start OpenGL.
Texture& RenderTexture::canvas() const {
    if (const auto color = std::exchange(_pendingClear, std::nullopt)) renderer().clear(*_frame->texture, *color);
    return *_frame->texture;
}

} // namespace engine
