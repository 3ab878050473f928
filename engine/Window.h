#pragma once

#include <memory>
#include <string>

namespace engine {

class Application;
class Device;

struct WindowOptions {
    std::string title;
    std::string icon = {}; ///< A picture of the pack.
    bool fullscreen = false;
};

/// The desktop window and its frame loop. It shows the design area whole, as large as fits.
class Window {
public:
    /// Null, with the reason in `error`, when there is no display or no OpenGL. It needs no engine yet.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    Window(std::shared_ptr<Device> device, WindowOptions options)
        : _device(std::move(device)), _options(std::move(options)) {}

    /// Launches the application on the current engine, steps it until it quits or the window is closed, and closes
    /// its scenes. False when the launch failed.
    bool run(Application& application);

private:
    std::shared_ptr<Device> _device;
    WindowOptions _options;
};

/// The two-letter code of the language that the player's locale asks for; "en" when it names none.
std::string preferredLanguage();

} // namespace engine
