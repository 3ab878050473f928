#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Blend.h"
#include "engine/graphics/SpriteFrame.h"

#include <span>
#include <vector>

namespace engine {

/// What one frame shows, gathered from the nodes and sorted into as few draw calls as leave the picture unchanged.
/// Building one needs no renderer. Tints are premultiplied.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Rgba tint;
        Vec2 uv = {}; ///< Fractions of the texture, from its upper left.
    };

    /// One draw call. Everything here is in the target's pixels, from its upper left.
    struct Batch {
        std::shared_ptr<Texture> texture; ///< Null for plain colour.
        Blend blend;
        Rect clip;
        Rect bounds;
        std::vector<Rect> shapes; ///< The bounds of each shape, which a later shape may overtake if it misses them.
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Rgba* probe = nullptr; ///< When set, the batch draws nothing and reads the pixel at the corner of `bounds`.
    };

    DrawList() = default;
    DrawList(Size area, float pixelsPerPoint) { reset(area, pixelsPerPoint); }

    /// Empties the list, keeping its memory, for a target of this many points.
    void reset(Size area, float pixelsPerPoint);
    Size getArea() const { return _area; }
    float getPixelsPerPoint() const { return _pixelsPerPoint; }
    /// The nearest point that lies on a corner of the target's pixels.
    Vec2 snap(Vec2 point) const;

    // Drawing. Whatever is out of view or wholly transparent is left out.

    void fillRect(const Transform& transform, Rect rect, Color color, int opacity);
    /// Stretches a whole picture over `place`.
    void drawFrame(const Transform& transform, const SpriteFrame& frame, Rect place, Rgba tint, Blend blend = {});
    /// Stretches a part of a picture, given in points from its lower left, over `place`.
    void drawPart(const Transform& transform, const SpriteFrame& frame, Rect part, Rect place, Rgba tint,
                  Blend blend = {});
    /// A convex outline, in the target's points.
    void drawPolygon(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, Blend blend = {});
    /// Has the renderer store the pixel at this point, as it is when everything listed so far has been drawn.
    /// `result` must last until the end of the frame.
    void readPixel(Vec2 point, Rgba& result);

    /// Until the matching pop, nothing is drawn outside this rectangle of the target.
    void pushClip(Rect area);
    void popClip() { _clips.pop_back(); }

    // For the renderer

    std::span<const Batch> getBatches() const { return {_batches.data(), _batchCount}; }
    int getQuadCount() const { return _quadCount; }

private:
    Vec2 toPixels(Vec2 point) const { return Vec2{point.x, _area.height - point.y} * _pixelsPerPoint; }
    void drawQuad(const std::shared_ptr<Texture>& texture, const Transform& transform, Rect place, Rect uv, Rgba tint,
                  Blend blend);
    Batch& batchFor(const std::shared_ptr<Texture>& texture, Blend blend, Rect bounds);
    Batch& startBatch(const std::shared_ptr<Texture>& texture, Blend blend, Rect bounds);

    Size _area;
    float _pixelsPerPoint = 1;
    std::vector<Rect> _clips;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    int _quadCount = 0;
};

} // namespace engine
