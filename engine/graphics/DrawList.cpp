/*
 * Gathers shapes into batches of triangles, in pixels counted from the upper left, so that shapes
 * with the same texture, blend and clip can share one. reset() has to come first, as it lays down
 * the clip that all later ones are cut to. Rectangles and sprite frames pass through drawQuad() to
 * drawPolygon(), which drops what lies outside the clip and has batchFor() choose the batch to
 * append to. Batches from _batchCount on are leftovers, kept for their storage.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

#include <algorithm>

namespace engine {
namespace {

/// How many batches back a shape looks for one that it can join.
constexpr std::size_t kLookBack = 12;

// Strict comparisons: shapes that merely share an edge do not overlap, so neighbouring tiles can
// still be reordered.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

Rect between(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect around(const Rect& a, const Rect& b) {
    return between({std::min(a.x, b.x), std::min(a.y, b.y)},
                   {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

/// Whether the shape would show above or below something of the batch, were the two drawn the other way round.
bool touches(const DrawList::Batch& batch, const Rect& bounds) {
    if (!overlap(batch.bounds, bounds)) return false;
    // The batch's box may span gaps between its shapes, so a hit on it is checked against each
    // shape.
    return std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return overlap(shape, bounds); });
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Where `inner` lands when `from` is stretched over `to`.
Rect carry(const Rect& inner, const Rect& from, const Rect& to) {
    // `from` must have a size both ways; the callers return early when it would not.
    const Vec2 stretch{to.width / from.width, to.height / from.height};
    return {to.x + (inner.x - from.x) * stretch.x, to.y + (inner.y - from.y) * stretch.y, inner.width * stretch.x,
            inner.height * stretch.y};
}

/// The frame's place in its texture, upside down so that its first corner is the picture's lower left.
Rect uvOf(const SpriteFrame& frame) {
    const float width = frame.texture->getWidth();
    const float height = frame.texture->getHeight();
    const Rect& source = frame.source;
    // The height is negative: in a texture 100 high, a source from 20 to 50 starts at 0.5 and runs
    // by -0.3 to 0.2.
    return {source.x / width, source.top() / height, source.width / width, -source.height / height};
}

} // namespace

void DrawList::reset(Size area, float pixelsPerPoint) {
    _area = area;
    _pixelsPerPoint = pixelsPerPoint;
    _clips.assign(1, between({}, rounded(toPixels({area.width, 0}))));
    // Unused batches would otherwise keep their textures alive.
    for (Batch& batch : _batches) batch.texture.reset();
    _batchCount = 0;
    _quadCount = 0;
}

Vec2 DrawList::snap(Vec2 point) const {
    // With 2 pixels per point and an area 100 high, a y of 10.3 lies 179.4 pixels down, rounds to
    // 179 and comes back as 10.5.
    const Vec2 fromUpperLeft = rounded(toPixels(point)) / _pixelsPerPoint;
    return {fromUpperLeft.x, _area.height - fromUpperLeft.y};
}

void DrawList::fillRect(const Transform& transform, Rect rect, Color color, int opacity) {
    drawQuad(nullptr, transform, rect, {}, premultiply(color, opacity), kNormalBlend);
}

void DrawList::drawFrame(const Transform& transform, const SpriteFrame& frame, Rect place, Rgba tint, Blend blend) {
    if (frame.trimmed.width <= 0 || frame.trimmed.height <= 0) return;
    drawQuad(frame.texture, transform, carry(frame.trimmed, Rect::of(frame.size), place), uvOf(frame), tint, blend);
}

void DrawList::drawPart(const Transform& transform, const SpriteFrame& frame, Rect part, Rect place, Rgba tint,
                        Blend blend) {
    // Trimmed-away margins hold no picture, so only the rest of the part is drawn, at its own
    // share of `place`.
    const Rect shown = part.intersection(frame.trimmed);
    if (shown.width <= 0 || shown.height <= 0) return;
    drawQuad(frame.texture, transform, carry(shown, part, place), carry(shown, frame.trimmed, uvOf(frame)), tint,
             blend);
}

void DrawList::drawQuad(const std::shared_ptr<Texture>& texture, const Transform& transform, Rect place, Rect uv,
                        Rgba tint, Blend blend) {
    if (tint.a == kTransparent) return;
    const Vertex corners[] = {
        {transform({place.x, place.y}), tint, {uv.x, uv.y}},
        {transform({place.right(), place.y}), tint, {uv.right(), uv.y}},
        {transform({place.right(), place.top()}), tint, {uv.right(), uv.top()}},
        {transform({place.x, place.top()}), tint, {uv.x, uv.top()}},
    };
    drawPolygon(texture, corners, blend);
}

void DrawList::drawPolygon(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, Blend blend) {
    if (corners.size() < 3) return;
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    // The y axis flips, so the highest point gives the upper edge. Only these bounds are cut to
    // the clip; the vertices stay whole.
    const Rect bounds = between(toPixels({low.x, high.y}), toPixels({high.x, low.y})).intersection(_clips.back());
    if (!(bounds.width > 0 && bounds.height > 0)) return;

    Batch& batch = batchFor(texture, blend, bounds);
    const int first = batch.vertices.size();
    for (const Vertex& corner : corners) batch.vertices.push_back({toPixels(corner.position), corner.tint, corner.uv});
    // A fan around the first corner, which suits convex outlines: four corners from index 8 on
    // give 8, 9, 10 and 8, 10, 11.
    for (int last = first + 2; last < std::ssize(batch.vertices); ++last) {
        for (const int index : {first, last - 1, last}) batch.indices.push_back(index);
    }
    ++_quadCount;
}

void DrawList::readPixel(Vec2 point, Rgba& result) {
    const Vec2 pixel = toPixels(point);
    // The pixel is the one up and right of the point: a y of exactly 10 pixels down picks row 9.
    // The batch keeps the address of `result`, which must stay valid until the list is done with.
    startBatch(nullptr, kNormalBlend, {std::floor(pixel.x), std::ceil(pixel.y) - 1, 1, 1}).probe = &result;
}

void DrawList::pushClip(Rect area) {
    // Cut to the clip around it, a nested clip can only shrink. If nothing remains, drawPolygon()
    // drops every shape until the pop.
    const Rect pixels = between(rounded(toPixels({area.x, area.top()})), rounded(toPixels({area.right(), area.y})));
    _clips.push_back(pixels.intersection(_clips.back()));
}

// A shape may be drawn earlier than it was listed, as long as it touches nothing that it overtakes.
DrawList::Batch& DrawList::batchFor(const std::shared_ptr<Texture>& texture, Blend blend, Rect bounds) {
    for (std::size_t back = 1; back <= std::min(_batchCount, kLookBack); ++back) {
        Batch& batch = _batches[_batchCount - back];
        // Joining is tried before touches(), because a shape may cover others in its own batch: it
        // is appended after them. A probe's batch takes no shapes.
        if (batch.texture == texture && batch.blend == blend && batch.clip == _clips.back() && !batch.probe) {
            batch.bounds = around(batch.bounds, bounds);
            batch.shapes.push_back(bounds);
            return batch;
        }
        // Going further back would put the shape beneath something it should cover, or ahead of a
        // probe that should not see it.
        if (touches(batch, bounds)) break;
    }
    return startBatch(texture, blend, bounds);
}

DrawList::Batch& DrawList::startBatch(const std::shared_ptr<Texture>& texture, Blend blend, Rect bounds) {
    // A leftover batch is taken if there is one, so every field has to be set anew below; clearing
    // the lists keeps their memory.
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = _clips.back();
    batch.bounds = bounds;
    batch.shapes.assign(1, bounds);
    batch.vertices.clear();
    batch.indices.clear();
    batch.probe = nullptr;
    return batch;
}

} // namespace engine
