#include "engine/Window.h"

#include "engine/Engine.h"
#include "engine/base/StepClock.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

// Last: X's own header defines names that would clash with ours.
#include <SDL_syswm.h>

namespace engine {
namespace {

constexpr Input::Finger kMouse = -1;
constexpr float kShareOfDesktop = 0.88f;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestFirstScale = 2;
/// A border and title bar take no more than this share of the desktop's width or height, both sides together.
constexpr float kLargestFrameShare = 0.15f;
/// A signal does not always wake the wait for events, so the background looks up this often.
constexpr int kBackgroundWaitMilliseconds = 500;
/// Where a click lands while the window shows nothing: off the screen, so that nothing takes it.
constexpr Vec2 kOffScreen{-1, -1};

/// The design point at a place given in the same terms as where the design area shows.
Vec2 designPointAt(Size design, const Rect& shown, Vec2 place) {
    if (shown.width <= 0 || shown.height <= 0) return kOffScreen;
    return design.at({(place.x - shown.x) / shown.width, 1 - (place.y - shown.y) / shown.height});
}

#if defined(SDL_VIDEO_DRIVER_X11)
struct XWindow {
    Display* display = nullptr;
    ::Window window = 0;
};

/// The X window behind SDL's, when the window is on X.
std::optional<XWindow> xWindowOf(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return XWindow{system.info.x11.display, system.info.x11.window};
}

/// An X window's place within its parent, its size without its border, and that border, as the server has them.
struct XGeometry {
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
};

std::optional<XGeometry> geometryOf(Display* display, ::Window window) {
    ::Window root = 0;
    unsigned int depth = 0;
    XGeometry geometry;
    if (!XGetGeometry(display, window, &root, &geometry.x, &geometry.y, &geometry.width, &geometry.height,
                      &geometry.border, &depth)) {
        return std::nullopt;
    }
    return geometry;
}
#endif

/// What the window and its drawable really measure, the window's size as SDL believes it, which it reports fingers by,
/// and the drawable's height as SDL believes it, which its renderer counts rows from. SDL trusts that the desktop
/// grants what it asked for, full screen above all; a display without a window manager never does, so on X the server
/// itself is asked.
struct Measures {
    Size window;
    Size drawable;
    Size believed;
    float believedHeight = 0;
};

Measures measure(SDL_Window* window) {
    int width = 0;
    int height = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    Measures measures{{static_cast<float>(width), static_cast<float>(height)},
                      {static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)},
                      {static_cast<float>(width), static_cast<float>(height)},
                      static_cast<float>(pixelsHigh)};
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto x11 = xWindowOf(window);
    if (const auto real = x11 ? geometryOf(x11->display, x11->window) : std::nullopt) {
        // X has one pixel to each unit of a window's coordinates.
        measures.window = measures.drawable = {static_cast<float>(real->width), static_cast<float>(real->height)};
    }
#endif
    return measures;
}

Key toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return Key::Other;
    }
}

void setIcon(SDL_Window* window, std::string_view picture) {
    const auto bytes = files().read(picture);
    const auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) return files().reportBroken(picture);
    SDL_SetWindowIcon(window, surfaceOf(*image).get());
}

#if defined(SDL_VIDEO_DRIVER_X11)
/// The topmost window below the root that holds ours, which may be ours itself, and that root.
std::optional<std::pair<::Window, ::Window>> outermostOf(Display* display, ::Window ours) {
    ::Window outermost = ours;
    for (::Window root = 0;;) {
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, outermost, &root, &parent, &children, &count)) return std::nullopt;
        if (children) XFree(children);
        if (parent == root || parent == 0) return std::pair{outermost, root};
        outermost = parent;
    }
}

/// How far the outer window reaches beyond ours on each side.
std::optional<WindowFrame> frameBetween(Display* display, ::Window ours, ::Window outer, ::Window root) {
    const auto inner = geometryOf(display, ours);
    const auto around = geometryOf(display, outer);
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (!inner || !around || !XTranslateCoordinates(display, ours, root, 0, 0, &x, &y, &child)) return std::nullopt;
    const int right = around->x + static_cast<int>(around->width + 2 * around->border);
    const int bottom = around->y + static_cast<int>(around->height + 2 * around->border);
    return WindowFrame{static_cast<float>(y - around->y), static_cast<float>(x - around->x),
                       static_cast<float>(bottom - y - static_cast<int>(inner->height)),
                       static_cast<float>(right - x - static_cast<int>(inner->width))};
}
#endif

/// The frame that the desktop has drawn around the window, or none when it has not framed it (yet).
WindowFrame frameOf(SDL_Window* window) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0) {
        return {static_cast<float>(top), static_cast<float>(left), static_cast<float>(bottom),
                static_cast<float>(right)};
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    // Some window managers never say how wide their frame is, but still draw it as a window that holds ours: the
    // topmost window below the root.
    const auto x11 = xWindowOf(window);
    const auto outermost = x11 ? outermostOf(x11->display, x11->window) : std::nullopt;
    if (!outermost || outermost->first == x11->window) return {};
    return frameBetween(x11->display, x11->window, outermost->first, outermost->second).value_or(WindowFrame{});
#else
    return {};
#endif
}

/// Where the window's top left lies on the desktop, as the desktop has it.
Vec2 originOf(SDL_Window* window) {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x11 = xWindowOf(window)) {
        ::Window child = 0;
        XTranslateCoordinates(x11->display, x11->window, DefaultRootWindow(x11->display), 0, 0, &x, &y, &child);
    }
#endif
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// A display's bounds as one of SDL's calls gives them, or none where it cannot.
std::optional<Rect> rectOf(int (*bounds)(int, SDL_Rect*), int display) {
    SDL_Rect rect{};
    if (bounds(display, &rect) != 0 || rect.w <= 0 || rect.h <= 0) return std::nullopt;
    return Rect{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                static_cast<float>(rect.h)};
}

/// What SDL knows of the display that the window is on, or of the first display where it cannot say which.
DisplayBounds displayOf(SDL_Window* window) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    return {rectOf(SDL_GetDisplayUsableBounds, display), rectOf(SDL_GetDisplayBounds, display)};
}

/// Asks for the place's size, and for its top left where it has one. Where it has none, nothing is known of the
/// display, and SDL would centre the window from the same bounds that it could not tell: the window manager places it.
void moveTo(SDL_Window* window, const FirstWindowPlace& place) {
    SDL_SetWindowSize(window, static_cast<int>(place.size.width), static_cast<int>(place.size.height));
    if (place.origin) {
        SDL_SetWindowPosition(window, static_cast<int>(place.origin->x), static_cast<int>(place.origin->y));
    }
}

/// Asks for the window's top left to go there. On X the request goes out as it stands, for the manager to count as
/// it does, and nothing waits to see what comes of it.
void moveWindow(SDL_Window* window, Vec2 origin) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x11 = xWindowOf(window)) {
        XMoveWindow(x11->display, x11->window, static_cast<int>(origin.x), static_cast<int>(origin.y));
        XFlush(x11->display);
        return;
    }
#endif
    SDL_SetWindowPosition(window, static_cast<int>(origin.x), static_cast<int>(origin.y));
}

/// What the window manager has made of the window so far.
struct WindowSighting {
    Vec2 origin;
    Size size;
    WindowFrame frame;
    bool operator==(const WindowSighting&) const = default;
};

WindowSighting sight(SDL_Window* window) {
    return {originOf(window), measure(window).window, frameOf(window)};
}

/// Places the shown window again until its frame fits too. Window managers differ in whether the place asked for counts
/// the frame, in when they draw the frame and how often, in how late they carry out a move, and in whether they keep
/// a frame inside the desktop themselves. So it watches what the manager does with each request, and once that has
/// settled, asks again for the place that the frame it sees leaves, shifted by what the last request still missed.
/// It looks once a frame and never waits, so that the game draws meanwhile.
class WindowPlacer {
public:
    using Clock = std::chrono::steady_clock;

    WindowPlacer(SDL_Window* window, DisplayBounds display, FirstWindowPlace place)
        : _window(window), _display(display), _place(place), _asked(Clock::now()) {
        // Until the manager acts, the window is as the game asked, with no frame.
        if (const auto origin = place.origin) _before = {*origin, place.size, {}};
        _seen = _before;
    }

    /// Looks at the window, and asks again once the manager has done with the last request. False once the window is
    /// placed, or no request could bring it nearer.
    bool watch(Clock::time_point now) {
        if (_done) return false;
        // Where nothing is known of the display the place is the manager's, and a window maximised or full screen is
        // the player's.
        if (!_place.origin || (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) {
            return !(_done = true);
        }
        if (const WindowSighting seen = sight(_window); seen != _seen) {
            _seen = seen;
            _changed = now;
        }
        const bool settled = _seen != _before && now - _changed >= kSettling;
        if (!settled && now - _asked < kPatience) return true;
        return !(_done = !askAgain(now));
    }

    /// Watches until the window is placed, for a caller that must not go on before.
    void finish() {
        while (watch(Clock::now())) std::this_thread::sleep_for(kLookEvery);
    }

    /// The size that the window was last asked to take.
    Size size() const { return _place.size; }

private:
    /// The manager has carried out the last request as far as it will. False when nothing is left to ask.
    bool askAgain(Clock::time_point now) {
        const auto desktop = _display.desktop();
        if (!desktop) return false;
        const WindowFrame frame = isPlausibleFrame(_seen.frame, desktop->size()) ? _seen.frame : WindowFrame{};
        const FirstWindowPlace wanted = firstWindowPlace(screenSize(), _display, frame);
        const Vec2 left = *wanted.origin - _seen.origin;
        const float distance = std::abs(left.x) + std::abs(left.y) + std::abs(wanted.size.width - _seen.size.width) +
                               std::abs(wanted.size.height - _seen.size.height);
        // The first request after the window was framed shows how this manager counts a place; each later one must
        // bring the window nearer.
        if (distance == 0 || _requests >= kMostRequests || (_requests > 1 && distance >= _distance)) return false;
        _place = {wanted.size, *_place.origin + left};
        _distance = distance;
        ++_requests;
        _before = _seen;
        _asked = _changed = now;
        // SDL waits a little for each change that it asks for: only what is still wrong is asked again.
        if (wanted.size != _seen.size) {
            SDL_SetWindowSize(_window, static_cast<int>(wanted.size.width), static_cast<int>(wanted.size.height));
        }
        moveWindow(_window, *_place.origin);
        return true;
    }

    /// How long the window must show no change before the manager is taken to have done with a request: some lay out
    /// their title bar a little after framing the window.
    static constexpr auto kSettling = std::chrono::milliseconds(150);
    /// How long a manager may take to carry out a request; one that does nothing by then will not.
    static constexpr auto kPatience = std::chrono::seconds(1);
    static constexpr auto kLookEvery = std::chrono::milliseconds(10);
    static constexpr int kMostRequests = 4;

    SDL_Window* _window;
    DisplayBounds _display;
    FirstWindowPlace _place; ///< As last asked for.
    WindowSighting _before;  ///< The window as it was when last asked.
    WindowSighting _seen;    ///< As last seen.
    Clock::time_point _asked;
    Clock::time_point _changed;
    float _distance = 0;
    int _requests = 0;
    bool _done = false;
};

/// Sizes the window to the desktop, places it there, and shows it. Placing it again once it has a frame is left to the
/// placer that it hands back, but full screen waits for that, so that leaving it gives back a window that fits.
WindowPlacer show(SDL_Window* window, bool fullscreen) {
    SDL_SetWindowMinimumSize(window, screenWidth() * kSmallestScale, screenHeight() * kSmallestScale);
    const DisplayBounds display = displayOf(window);
    const FirstWindowPlace place = firstWindowPlace(screenSize(), display, {});
    moveTo(window, place);
    SDL_ShowWindow(window);
    WindowPlacer placer(window, display, place);
    if (fullscreen) {
        placer.finish();
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return placer;
}

/// Passes the desktop's events on to the engine, steps it and shows the result.
class FrameLoop {
public:
    FrameLoop(Device& device, Application& application, WindowPlacer placer)
        : _device(device),
          _application(application),
          _placer(placer),
          _windowed{static_cast<int>(placer.size().width), static_cast<int>(placer.size().height)} {
        remeasure();
    }

    void run() {
        while (!director().isQuitting()) {
            _inBackground ? awaitEvent() : runFrame();
        }
    }

private:
    void awaitEvent() {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, kBackgroundWaitMilliseconds)) handle(event);
    }

    void runFrame() {
        std::this_thread::sleep_until(_clock.getNextStep());
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (_placer && !_placer->watch(WindowPlacer::Clock::now())) _placer.reset();

        int steps = _inBackground ? 0 : _clock.takeDueSteps(StepClock::Clock::now());
        while (steps-- > 0 && !director().isQuitting()) {
            Engine::current().step([&] {
                if (steps == 0) present();
            });
        }
    }

    void present() const {
        if (_layout.inPixels.width <= 0) return;
        // SDL's renderer counts rows from the bottom of the drawable that it believes in.
        Rect viewport = _layout.inPixels;
        viewport.y += _rowsBelieved - _rowsDrawn;
        renderer().present(viewport);
    }

    /// After every change to the window: what it shows and where clicks land follow the size that it really took.
    void remeasure() {
        const Measures measures = measure(_device.getWindow());
        _layout = WindowLayout::of(screenSize(), measures.window, measures.drawable, measures.believed);
        _rowsBelieved = measures.believedHeight;
        _rowsDrawn = measures.drawable.height;
        _windowSize = measures.window;
    }

    void toggleFullscreen() {
        SDL_Window* window = _device.getWindow();
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
            SDL_SetWindowFullscreen(window, 0);
            comeBack(window);
        } else {
            // A window manager may drop the maximised state while the window is full screen, and SDL drops it too.
            _wasMaximised = SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED;
            _windowed = {static_cast<int>(_windowSize.width), static_cast<int>(_windowSize.height)};
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        remeasure();
    }

    /// Out of full screen, the window is as it went in. A maximised one is maximised again and takes the size that
    /// the window manager gives it: asked for the size it had, it would stay that large, no longer maximised, with its
    /// frame beyond the screen. Any other goes back to the size it had, which SDL loses when the desktop never made
    /// the window full screen; on X this also makes SDL read the size back.
    void comeBack(SDL_Window* window) const {
        if (_wasMaximised) {
            SDL_MaximizeWindow(window);
        } else {
            SDL_SetWindowSize(window, _windowed.x, _windowed.y);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return director().quit();
            case SDL_WINDOWEVENT: return onWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return onButton(event.button);
            case SDL_MOUSEMOTION: return input().touchMoved(kMouse, toPoints(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return onWheel(event.wheel);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return onFinger(event.tfinger);
            case SDL_KEYDOWN: return onKeyDown(event.key);
            case SDL_KEYUP: return input().keyReleased(toKey(event.key.keysym.sym));
            case SDL_TEXTINPUT: return input().textTyped(event.text.text);
        }
    }

    void onWindow(const SDL_WindowEvent& event) {
        remeasure();
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
        }
    }

    void setInBackground(bool inBackground) {
        if (std::exchange(_inBackground, inBackground) == inBackground) return;
        if (inBackground) {
            input().cancelTouches();
            _application.didEnterBackground();
        } else {
            _application.willEnterForeground();
            _clock = startClock();
        }
    }

    void onButton(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 location = toPoints(event.x, event.y);
        event.state == SDL_PRESSED ? press(kMouse, location) : input().touchEnded(kMouse, location);
    }

    void onWheel(const SDL_MouseWheelEvent& event) const {
        if (event.preciseY == 0) return;
        input().wheel(toPoints(event.mouseX, event.mouseY), event.preciseY);
    }

    void onFinger(const SDL_TouchFingerEvent& event) const {
        // Fingers on a touchpad move the mouse instead.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const Vec2 location = _layout.atFinger({event.x, event.y});
        if (event.type == SDL_FINGERDOWN) press(event.fingerId, location);
        if (event.type == SDL_FINGERMOTION) input().touchMoved(event.fingerId, location);
        if (event.type == SDL_FINGERUP) input().touchEnded(event.fingerId, location);
    }

    // The black bars are not part of the game: what lies hidden behind them cannot be touched.
    static void press(Input::Finger finger, Vec2 location) {
        if (Rect::of(screenSize()).contains(location)) input().touchBegan(finger, location);
    }

    void onKeyDown(const SDL_KeyboardEvent& event) {
        const SDL_Keycode code = event.keysym.sym;
        if (event.repeat && code != SDLK_BACKSPACE) return;
        if (code == SDLK_F11) {
            toggleFullscreen();
        } else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
            if (const SdlPointer<char> text{SDL_GetClipboardText()}) input().textTyped(text.get());
        } else {
            input().keyPressed(toKey(code));
        }
    }

    /// From the desktop's coordinates in the window.
    Vec2 toPoints(float x, float y) const { return _layout.atClick({x, y}); }

    static StepClock startClock() { return {kStepSeconds, StepClock::Clock::now()}; }

    Device& _device;
    Application& _application;
    StepClock _clock = startClock();
    bool _inBackground = false;
    std::optional<WindowPlacer> _placer;
    SDL_Point _windowed; ///< The size to come back to from full screen.
    bool _wasMaximised = false;
    WindowLayout _layout;
    Size _windowSize;
    float _rowsBelieved = 0;
    float _rowsDrawn = 0;
};

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // A finger is reported as a finger only, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto device = Device::openOnDisplay(options.title, error);
    return device ? std::make_unique<Window>(std::move(device), options) : nullptr;
}

bool Window::run(Application& application) {
    renderer().attach(_device);
    const bool launched = application.didFinishLaunching();
    if (launched) {
        if (!_options.icon.empty()) setIcon(_device->getWindow(), _options.icon);
        FrameLoop(*_device, application, show(_device->getWindow(), _options.fullscreen)).run();
    }
    Engine::current().closeScenes();
    return launched;
}

WindowLayout WindowLayout::of(Size design, Size window, Size drawable, Size believed) {
    if (design.width <= 0 || design.height <= 0 || window.width <= 0 || window.height <= 0 || drawable.width < 1 ||
        drawable.height < 1) {
        return {};
    }
    const float scale = std::min(drawable.width / design.width, drawable.height / design.height);
    const Size shown{std::max(1.0f, std::round(design.width * scale)),
                     std::max(1.0f, std::round(design.height * scale))};
    const Rect inPixels{std::floor((drawable.width - shown.width) / 2),
                        std::floor((drawable.height - shown.height) / 2), shown.width, shown.height};
    const float across = window.width / drawable.width;
    const float down = window.height / drawable.height;
    const Rect inWindow{inPixels.x * across, inPixels.y * down, inPixels.width * across, inPixels.height * down};
    const Rect forFingers = believed.width > 0 && believed.height > 0
                                ? Rect{inWindow.x / believed.width, inWindow.y / believed.height,
                                       inWindow.width / believed.width, inWindow.height / believed.height}
                                : Rect{};
    return {.design = design, .inPixels = inPixels, .inWindow = inWindow, .forFingers = forFingers};
}

Vec2 WindowLayout::atClick(Vec2 place) const {
    return designPointAt(design, inWindow, place);
}

Vec2 WindowLayout::atFinger(Vec2 shares) const {
    return designPointAt(design, forFingers, shares);
}

FirstWindowPlace firstWindowPlace(Size design, const DisplayBounds& display, WindowFrame frame) {
    const auto desktop = display.desktop();
    if (!desktop) return {design, std::nullopt};
    const Rect room{desktop->x + frame.left, desktop->y + frame.top, desktop->width - frame.left - frame.right,
                    desktop->height - frame.top - frame.bottom};
    const float wanted = std::clamp(desktop->height * kShareOfDesktop / design.height, 1.0f, kLargestFirstScale);
    const float fits = std::min(room.width / design.width, room.height / design.height);
    const float scale = std::max(std::min(wanted, fits), kSmallestScale);
    // A hair more, so that a size that fits exactly is not lost to rounding.
    const Size size{std::floor(design.width * scale + 1e-3f), std::floor(design.height * scale + 1e-3f)};
    return {size, Vec2{room.x + std::max(0.0f, std::floor((room.width - size.width) / 2)),
                       room.y + std::max(0.0f, std::floor((room.height - size.height) / 2))}};
}

bool isPlausibleFrame(WindowFrame frame, Size desktop) {
    const bool outside = frame.top >= 0 && frame.left >= 0 && frame.bottom >= 0 && frame.right >= 0;
    return outside && frame.left + frame.right <= desktop.width * kLargestFrameShare &&
           frame.top + frame.bottom <= desktop.height * kLargestFrameShare;
}

std::string preferredLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of("_.@:-"));
        return language.size() == 2 ? language : "en";
    }
    return "en";
}

} // namespace engine
