#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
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
    /// its scenes. False when the launch failed. A pack that proves to lack a file or to hold a damaged one ends the
    /// run at the end of that frame, since the game cannot go on without it.
    bool run(Application& application);

private:
    std::shared_ptr<Device> _device;
    WindowOptions _options;
};

/// Where the design area shows in a window: the largest rectangle of its shape, in the middle of the drawable's whole
/// pixels, and the same rectangle in the desktop's coordinates of the window, which on a dense display are not pixels.
struct WindowLayout {
    Size design;
    Rect inPixels;   ///< From the drawable's top left.
    Rect inWindow;   ///< From the window's top left, where clicks are read.
    Rect forFingers; ///< As shares of the window's size that SDL believes in, which it reports fingers by.

    /// From the sizes that the window and its drawable really have, and the window's size as SDL believes it, which
    /// differs when the desktop refused what SDL asked for. Nothing shows while either real size has no area.
    static WindowLayout of(Size design, Size window, Size drawable, Size believed);
    /// The design point under a click at this place in the window, off the design area while nothing shows.
    Vec2 atClick(Vec2 place) const;
    /// The design point under a finger at these shares of the window.
    Vec2 atFinger(Vec2 shares) const;
    constexpr bool operator==(const WindowLayout&) const = default;
};

/// The frame that the desktop draws around a window, title bar included, in the desktop's coordinates.
struct WindowFrame {
    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;
    constexpr bool operator==(const WindowFrame&) const = default;
};

/// What SDL can tell of the display that a window opens on, in the desktop's coordinates. Either part is unknown
/// where SDL cannot say.
struct DisplayBounds {
    std::optional<Rect> usable; ///< Without the panels and docks.
    std::optional<Rect> whole;

    /// Where windows may go: the usable part, or else the whole display.
    std::optional<Rect> desktop() const { return usable ? usable : whole; }
};

/// Where a window first opens: its size, and its top left without its frame, from the top left of the desktop's
/// coordinates. It has no top left where nothing is known of the display: SDL would centre it from what it cannot tell,
/// so the window manager places it.
struct FirstWindowPlace {
    Size size;
    std::optional<Vec2> origin;
    bool operator==(const FirstWindowPlace&) const = default;
};

/// Where the window first opens. It takes a share of the desktop's height, at least one unit to a point, but never more
/// room than the desktop has inside the frame, down to the smallest size that the window allows. It is centred in that
/// room, and when even the smallest size does not fit, it keeps to the room's top left, so that the title bar stays on
/// the desktop. Where SDL knows no desktop, it opens at the design's size, where the window manager puts it.
FirstWindowPlace firstWindowPlace(Size design, const DisplayBounds& display, WindowFrame frame);

/// Whether what the desktop reports around a window can be its border and title bar. Where a window manager has a
/// virtual root, the window that holds ours can be as large as the desktop, and is no frame to fit.
bool isPlausibleFrame(WindowFrame frame, Size desktop);

/// The two-letter code of the language that the player's locale asks for; "en" when it names none.
std::string preferredLanguage();

} // namespace engine
