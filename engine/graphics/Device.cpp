#include "engine/graphics/Device.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr int kFirstWindowSide = 64;

/// Left to itself, SDL falls back on a driver that shows nothing when there is no display. The player's own choice
/// holds over this one.
void preferDesktopDrivers() {
    const bool waylandPossible = std::getenv("XDG_RUNTIME_DIR");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, waylandPossible ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
}

} // namespace

std::shared_ptr<Device> Device::openOnDisplay(const std::string& title, std::string& error) {
    auto device = std::make_shared<Device>();
    preferDesktopDrivers();
    if (!device->startVideo()) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    if (!device->createRenderer(title.c_str(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                                SDL_RENDERER_PRESENTVSYNC)) {
        error = fmt::format("cannot open an OpenGL window: {}", SDL_GetError());
        return nullptr;
    }
    return device;
}

std::shared_ptr<Device> Device::openOffscreen(std::string& error) {
    // Nobody reads events here, so a signal must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    auto device = std::make_shared<Device>();
    const bool opened = device->startVideo() && device->createRenderer("", 0, 0);
    if (!opened) error = fmt::format("cannot start OpenGL: {}", SDL_GetError());
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    return opened ? device : nullptr;
}

Device::~Device() {
    _renderer.reset();
    _window.reset();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Device::startVideo() {
    [[maybe_unused]] const DriverSetUp setUp;
    _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return _videoStarted;
}

bool Device::createRenderer(const char* title, Uint32 windowFlags, Uint32 rendererFlags) {
    [[maybe_unused]] const DriverSetUp setUp;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstWindowSide,
                                   kFirstWindowSide, windowFlags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!_window) return false;

    // Asking for acceleration rules out SDL's software renderer, which knows none of our blends.
    rendererFlags |= SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, rendererFlags));
    return _renderer != nullptr;
}

} // namespace engine
