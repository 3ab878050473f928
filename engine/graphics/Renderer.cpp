/*
 * Replays draw lists through SDL, into the window or into a canvas texture that can be read back.
 * The director fills a frame's list, then each batch becomes one geometry call or, for a probe,
 * reads one pixel back. Canvas work goes through aimAt, which gets the device and sets the render
 * target. That target is shared state, so it must be set before fill or submit, which also use the
 * device unchecked.
 */
#include "engine/graphics/Renderer.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Rgba kBackdrop{0, 0, 0, kOpaque};

SDL_BlendFactor toSdl(Blend::Factor factor) {
    constexpr SDL_BlendFactor kFactors[] = {SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_SRC_ALPHA,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

} // namespace

SDL_BlendMode toSdl(Blend blend) {
    const SDL_BlendFactor source = toSdl(blend.source);
    const SDL_BlendFactor destination = toSdl(blend.destination);
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

Device* Renderer::getDevice() {
    if (!_device && !_deviceFailed) {
        std::string error;
        _device = Device::openOffscreen(error);
        _deviceFailed = !_device;
        if (_deviceFailed) log(error);
    }
    return _device.get();
}

const DrawList& Renderer::buildFrame(float pixelsPerPoint) {
    _frame.reset(screenSize(), pixelsPerPoint);
    director().draw(_frame);
    // Counted after the scenes have drawn, because a snapshot may be taken while they do. Above
    // one, something besides this renderer holds the canvas; otherwise its memory is let go.
    const bool snapshotShown = _snapshot.use_count() > 1;
    if (!snapshotShown) _snapshot.reset();
    return _frame;
}

void Renderer::present(Rect viewport) {
    if (!getDevice()) return;
    // The list is built before the window becomes the target, as a snapshot taken meanwhile would
    // leave the target on its own canvas.
    buildFrame(viewport.height / screenHeight());

    SDL_Renderer* sdl = _device->getRenderer();
    const SDL_Rect area = toSdl(viewport);
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetViewport(sdl, &area);
    // SDL clears the whole target whatever the viewport, which is what blackens the borders.
    fill(kBackdrop);
    submit(_frame, viewport.origin());
    SDL_RenderPresent(sdl);
}

Image Renderer::capture(float pixelsPerPoint) {
    const auto canvas = createCanvas(screenSize(), pixelsPerPoint);
    clear(*canvas, kBackdrop);
    draw(buildFrame(pixelsPerPoint), *canvas);
    Image image = read(*canvas);
    // A window shows no transparency, whatever a blend has left in the alpha channel.
    for (Rgba& pixel : image.pixels) pixel.a = kOpaque;
    return image;
}

std::shared_ptr<Texture> Renderer::createCanvas(Size size, float pixelsPerPoint) {
    // A side that rounds to nothing still gets one pixel: 0.2 points at density 2 are 0.4 pixels,
    // rounded to 0 and raised to 1.
    const auto pixels = [&](float points) { return std::max<int>(1, std::lround(points * pixelsPerPoint)); };
    return std::make_shared<Texture>(ImageHeader{pixels(size.width), pixels(size.height), pixelsPerPoint},
                                     Texture::Use::Canvas);
}

void Renderer::clear(Texture& canvas, Rgba color) {
    if (aimAt(canvas)) fill(color);
}

void Renderer::draw(const DrawList& list, Texture& canvas) {
    if (aimAt(canvas)) submit(list);
}

Image Renderer::read(Texture& canvas) {
    Image image = Image::blank(canvas.getWidth(), canvas.getHeight());
    if (aimAt(canvas)) {
        SDL_RenderReadPixels(_device->getRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.width * sizeof(Rgba));
    }
    return image;
}

std::shared_ptr<Texture> Renderer::snapshot(Node& node, const DrawList& target) {
    DrawList list(target.getArea(), target.getPixelsPerPoint());
    node.visit(list, {});
    if (!_snapshot || _snapshot->getPixelsPerPoint() != list.getPixelsPerPoint()) {
        _snapshot = createCanvas(list.getArea(), list.getPixelsPerPoint());
    }
    clear(*_snapshot, kBackdrop);
    draw(list, *_snapshot);
    return _snapshot;
}

bool Renderer::aimAt(Texture& canvas) {
    SDL_Texture* target = getDevice() ? canvas.upload(*_device) : nullptr;
    return target && SDL_SetRenderTarget(_device->getRenderer(), target) == 0;
}

void Renderer::fill(Rgba color) {
    SDL_SetRenderDrawColor(_device->getRenderer(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(_device->getRenderer());
}

void Renderer::submit(const DrawList& list, Vec2 viewportCorner) {
    // Everything is uploaded before the first draw, so the upload calls further down only fetch
    // the finished texture, or null again after a failure.
    for (const DrawList::Batch& batch : list.getBatches()) {
        if (batch.texture) batch.texture->upload(*_device);
    }
    // The driver finishes setting itself up when it first draws.
    [[maybe_unused]] const DriverSetUp setUp;
    for (const DrawList::Batch& batch : list.getBatches()) {
        if (batch.probe) {
            // SDL reads relative to the whole target, not the viewport, so the corner is added: a
            // probe at 10, 20 in a viewport at 100, 50 reads pixel 110, 70. It sees only the
            // batches before it.
            const SDL_Rect pixel = toSdl({viewportCorner.x + batch.bounds.x, viewportCorner.y + batch.bounds.y, 1, 1});
            SDL_RenderReadPixels(_device->getRenderer(), &pixel, SDL_PIXELFORMAT_RGBA32, batch.probe, sizeof(Rgba));
        } else {
            submit(batch);
        }
    }
    // SDL queues draw calls; flushing runs them while setUp still exists.
    SDL_RenderFlush(_device->getRenderer());
}

void Renderer::submit(const DrawList::Batch& batch) {
    SDL_Renderer* sdl = _device->getRenderer();
    SDL_Texture* texture = batch.texture ? batch.texture->upload(*_device) : nullptr;
    if (batch.texture && !texture) return;

    const SDL_Rect clip = toSdl(batch.clip);
    SDL_RenderSetClipRect(sdl, &clip);
    // SDL takes the blend from the texture for textured geometry and from the renderer otherwise.
    texture ? SDL_SetTextureBlendMode(texture, toSdl(batch.blend))
            : SDL_SetRenderDrawBlendMode(sdl, toSdl(batch.blend));

    // The vertices are interleaved, so SDL gets three starting addresses and one stride. The batch
    // must have a vertex, and the tint must be laid out like the four bytes of SDL_Color.
    const DrawList::Vertex& first = batch.vertices.front();
    constexpr int kStride = sizeof(first);
    SDL_RenderGeometryRaw(sdl, texture, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.tint),
                          kStride, &first.uv.x, kStride, batch.vertices.size(), batch.indices.data(),
                          batch.indices.size(), sizeof(int));
}

} // namespace engine
