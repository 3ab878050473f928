#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sdl.h"

#include <vector>

namespace engine {
class Device;
}

/// The shapes of one frame, handed to SDL one at a time as a program without our draw list would hand them: the
/// yardstick against which a whole frame of ours is measured.
class DirectReplay {
public:
    /// Takes the shapes of a frame whose textures have all been uploaded. Nothing is drawn yet.
    void record(const engine::DrawList& list, engine::Device& device);
    /// Draws them into SDL's current target.
    void play(SDL_Renderer* renderer) const;

private:
    struct Shape {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Rect clip;
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
    };

    void recordBatch(const engine::DrawList::Batch& batch, SDL_Texture* texture);

    std::vector<Shape> _shapes;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};
