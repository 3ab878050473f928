#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

#include <memory>

namespace engine {

class Device;
class Node;

/// Turns draw lists into pixels. Without a window it starts OpenGL off screen, the first time something is drawn.
class Renderer {
public:
    /// Draws on a window's device from now on. Call it before anything has been drawn.
    void attach(std::shared_ptr<Device> device) { _device = std::move(device); }
    /// Null, and logged once, when OpenGL cannot be had; nothing is drawn then.
    Device* getDevice();

    // The screen

    /// Lists what the scenes show now, without drawing it. The list lasts until the next frame is built.
    const DrawList& buildFrame(float pixelsPerPoint);
    /// The list built last. Each of its batches is one draw call.
    const DrawList& getFrame() const { return _frame; }
    /// Draws the scenes into a part of the window, given in pixels from its upper left, with black around it.
    void present(Rect viewport);
    /// Draws the scenes and reads them back.
    Image capture(float pixelsPerPoint);

    // Canvases

    /// A canvas for a picture of this many points.
    static std::shared_ptr<Texture> createCanvas(Size size, float pixelsPerPoint);
    void clear(Texture& canvas, Rgba color);
    void draw(const DrawList& list, Texture& canvas);
    /// The canvas's own, premultiplied pixels.
    Image read(Texture& canvas);
    /// Draws a node over black, as it would look in the list's target. The canvas is used again by the next snapshot.
    std::shared_ptr<Texture> snapshot(Node& node, const DrawList& target);

private:
    bool aimAt(Texture& canvas);
    void fill(Rgba color);
    void submit(const DrawList& list, Vec2 viewportCorner = {});
    void submit(const DrawList::Batch& batch);

    std::shared_ptr<Device> _device;
    bool _deviceFailed = false;
    DrawList _frame;
    std::shared_ptr<Texture> _snapshot;
};

Renderer& renderer();

} // namespace engine
