#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

/// Gives each of SDL's resources back through its own function.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

struct Blend;
struct Image;

/// The blend as SDL's renderer mixes it, alpha included.
SDL_BlendMode toSdl(Blend blend);

/// A surface on the image's own memory.
SdlPointer<SDL_Surface> surfaceOf(const Image& image);

} // namespace engine
