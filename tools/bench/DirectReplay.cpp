/*
 * Turns the batches of a frame into separate shapes and draws each with its own SDL call. record
 * copies vertices and indices into flat arrays, which play walks without changing, so one
 * recording can be played repeatedly while its textures exist.
 */
#include "tools/bench/DirectReplay.h"

#include "engine/graphics/Texture.h"

#include <algorithm>

using namespace engine;

namespace {

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

SDL_Vertex toSdl(const DrawList::Vertex& vertex) {
    return {{vertex.position.x, vertex.position.y},
            {vertex.tint.r, vertex.tint.g, vertex.tint.b, vertex.tint.a},
            {vertex.uv.x, vertex.uv.y}};
}

} // namespace

void DirectReplay::record(const DrawList& list, Device& device) {
    _shapes.clear();
    _vertices.clear();
    _indices.clear();
    for (const DrawList::Batch& batch : list.getBatches()) {
        SDL_Texture* texture = batch.texture ? batch.texture->upload(device) : nullptr;
        // Untextured batches stay, with a null texture; one whose texture yields no SDL texture is
        // dropped.
        if (!batch.probe && (texture || !batch.texture)) recordBatch(batch, texture);
    }
}

// A batch holds its shapes as fans of triangles, each fan starting from the shape's first corner.
void DirectReplay::recordBatch(const DrawList::Batch& batch, SDL_Texture* texture) {
    const SDL_BlendMode blend = toSdl(batch.blend);
    const SDL_Rect clip = toSdl(batch.clip);
    // Indices 0 1 2 0 2 3 4 5 6 4 6 7 give two shapes: the second starts at 4, takes vertices 4 to
    // 7 and is stored as 0 1 2 0 2 3. Neighbouring shapes must start from different corners, or
    // they would merge into one.
    for (std::size_t triangle = 0; triangle + 2 < batch.indices.size();) {
        const int first = batch.indices[triangle];
        int last = first;
        Shape shape{texture, blend, clip, static_cast<int>(_vertices.size()), 0, static_cast<int>(_indices.size()), 0};
        for (; triangle + 2 < batch.indices.size() && batch.indices[triangle] == first; triangle += 3) {
            for (std::size_t corner = triangle; corner < triangle + 3; ++corner) {
                _indices.push_back(batch.indices[corner] - first);
                last = std::max(last, batch.indices[corner]);
            }
        }
        for (int vertex = first; vertex <= last; ++vertex) _vertices.push_back(toSdl(batch.vertices[vertex]));
        shape.vertexCount = last - first + 1;
        shape.indexCount = static_cast<int>(_indices.size()) - shape.firstIndex;
        _shapes.push_back(shape);
    }
}

void DirectReplay::play(SDL_Renderer* renderer) const {
    for (const Shape& shape : _shapes) {
        SDL_RenderSetClipRect(renderer, &shape.clip);
        // SDL takes the blend mode from the texture, or from the renderer when there is none.
        shape.texture ? SDL_SetTextureBlendMode(shape.texture, shape.blend)
                      : SDL_SetRenderDrawBlendMode(renderer, shape.blend);
        SDL_RenderGeometry(renderer, shape.texture, &_vertices[shape.firstVertex], shape.vertexCount,
                           &_indices[shape.firstIndex], shape.indexCount);
    }
    // SDL may queue the calls; flushing hands them over before play returns.
    SDL_RenderFlush(renderer);
}
