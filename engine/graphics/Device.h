#pragma once

#include "engine/graphics/Sdl.h"

#include <string>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

/// The OpenGL driver never frees some of what it sets up. While one of these lives, the leak checker looks away.
#ifdef __SANITIZE_ADDRESS__
using DriverSetUp = __lsan::ScopedDisabler;
#else
struct DriverSetUp {};
#endif

/// An SDL window with the OpenGL renderer behind it. Every texture made on it goes when it does.
class Device : public std::enable_shared_from_this<Device> {
public:
    /// A window on the player's display, still hidden. Null, with the reason in `error`, when there is none.
    static std::shared_ptr<Device> openOnDisplay(const std::string& title, std::string& error);
    /// Needs no display: it draws into textures only.
    static std::shared_ptr<Device> openOffscreen(std::string& error);
    ~Device();

    SDL_Window* getWindow() const { return _window.get(); }
    SDL_Renderer* getRenderer() const { return _renderer.get(); }

private:
    bool startVideo();
    bool createRenderer(const char* title, Uint32 windowFlags, Uint32 rendererFlags);

    bool _videoStarted = false;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Renderer> _renderer;
};

} // namespace engine
