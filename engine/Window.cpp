#include "engine/Window.h"
#include "engine/WindowPlacer.h"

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
#if defined(SDL_VIDEO_DRIVER_X11)
#include "engine/XProperties.h"

#include <X11/Xatom.h>
#endif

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

/// Asks for the window's top left to go there and for its size, each where the request changes it. On X the request
/// goes out as it stands, for the manager to count as it does, and nothing waits to see what comes of it: SDL waits up
/// to a tenth of a second for the manager on each change that it asks for, and the game would draw nothing meanwhile.
void ask(SDL_Window* window, const WindowPlacer::Request& request) {
    const auto x = [&] { return static_cast<int>(request.origin->x); };
    const auto y = [&] { return static_cast<int>(request.origin->y); };
    const auto width = [&] { return static_cast<int>(request.size->width); };
    const auto height = [&] { return static_cast<int>(request.size->height); };
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x11 = xWindowOf(window)) {
        XWindowChanges changes{};
        unsigned int mask = 0;
        if (request.origin) {
            changes.x = x();
            changes.y = y();
            mask |= CWX | CWY;
        }
        if (request.size) {
            changes.width = width();
            changes.height = height();
            mask |= CWWidth | CWHeight;
        }
        XConfigureWindow(x11->display, x11->window, mask, &changes);
        XFlush(x11->display);
        return;
    }
#endif
    if (request.size) SDL_SetWindowSize(window, width(), height());
    if (request.origin) SDL_SetWindowPosition(window, x(), y());
}

#if defined(SDL_VIDEO_DRIVER_X11)
/// Takes the X errors of the game's own connection while it lives, where Xlib would end the program: around the
/// game's queries of windows that are not its own, which their owner may destroy between two calls. Errors of what
/// was asked before it are left to whoever handled them.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display) : _display(display) {
        settle();
        _previous = XSetErrorHandler(take);
        _outer = std::exchange(current(), this);
    }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;
    ~XErrorTrap() {
        settle();
        XSetErrorHandler(_previous);
        current() = _outer;
    }

    /// Whether X refused anything asked since the trap was set, which it has said once every request has come back.
    bool failed() {
        settle();
        return _failed;
    }

private:
    /// Waits until X has answered every request sent, and so told of any error: a round trip, where one is left.
    void settle() {
        if (NextRequest(_display) - 1 != LastKnownRequestProcessed(_display)) XSync(_display, False);
    }

    static XErrorTrap*& current() {
        static XErrorTrap* trap = nullptr;
        return trap;
    }
    static int take(Display* display, XErrorEvent* error) {
        XErrorTrap* trap = current();
        if (!trap) return 0;
        if (display != trap->_display) return trap->_previous ? trap->_previous(display, error) : 0;
        trap->_failed = true;
        return 0;
    }

    Display* _display;
    XErrorHandler _previous = nullptr;
    XErrorTrap* _outer = nullptr;
    bool _failed = false;
};

/// While it lives, an X error that SDL's own handling of events meets on a window that is not the game's, such as a
/// manager's frame destroyed between two of SDL's calls, is no reason to end the game. Any other goes on to the handler
/// that was there before.
class ForeignWindowErrors {
public:
    explicit ForeignWindowErrors(SDL_Window* window) {
        const auto x11 = xWindowOf(window);
        if (!x11) return;
        _display = x11->display;
        _ours = x11->window;
        current() = this;
        _previous = XSetErrorHandler(take);
    }
    ForeignWindowErrors(const ForeignWindowErrors&) = delete;
    ForeignWindowErrors& operator=(const ForeignWindowErrors&) = delete;
    ~ForeignWindowErrors() {
        if (!_display) return;
        XSync(_display, False);
        XSetErrorHandler(_previous);
        current() = nullptr;
    }

private:
    static ForeignWindowErrors*& current() {
        static ForeignWindowErrors* errors = nullptr;
        return errors;
    }
    static int take(Display* display, XErrorEvent* error) {
        const ForeignWindowErrors* errors = current();
        if (!errors) return 0;
        const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
        if (display == errors->_display && gone && error->resourceid != errors->_ours) return 0;
        return errors->_previous ? errors->_previous(display, error) : 0;
    }

    Display* _display = nullptr;
    ::Window _ours = 0;
    XErrorHandler _previous = nullptr;
};

/// Whether the window manager holds the window full screen, or maximised both ways, as the window's state says.
bool isHeld(Display* display, ::Window window) {
    constexpr long kMostStates = 32;
    const auto states = readListProperty(display, window, "_NET_WM_STATE", XA_ATOM, kMostStates);
    const auto has = [&](const char* name) { return std::ranges::count(states, XInternAtom(display, name, True)) > 0; };
    return has("_NET_WM_STATE_FULLSCREEN") ||
           (has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ"));
}
#endif

#if !defined(SDL_VIDEO_DRIVER_X11)
struct ForeignWindowErrors {
    explicit ForeignWindowErrors(SDL_Window*) {}
};
#endif

/// What the window manager has made of the window, or nothing where X could not tell it all: a frame went while it
/// was read. On X it also asks to hear when the frame that now holds the window changes.
std::optional<WindowSighting> sight(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x11 = xWindowOf(window)) {
        XErrorTrap trap(x11->display);
        WindowSighting seen{originOf(window), measure(window).window, frameOf(window),
                            isHeld(x11->display, x11->window)};
        const auto outermost = outermostOf(x11->display, x11->window);
        if (outermost && outermost->first != x11->window) {
            XSelectInput(x11->display, outermost->first, StructureNotifyMask);
        }
        if (trap.failed()) return std::nullopt;
        return seen;
    }
#endif
    const bool held = SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN);
    return WindowSighting{originOf(window), measure(window).window, frameOf(window), held};
}

/// Whether an event says that the window or its frame may have changed.
bool tellsOfAChange(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        switch (event.syswm.msg->msg.x11.event.type) {
            case ConfigureNotify:
            case ReparentNotify:
            case MapNotify:
            case UnmapNotify:
            case DestroyNotify:
            case PropertyNotify: return true;
        }
    }
#endif
    return false;
}

/// The placer at work on the shown window: it carries out the placer's requests and tells it what X shows, once X
/// says that the window or its frame changed. Looking costs several round trips to X, which on a remote display add up
/// to a frame's time.
class PlacingWindow {
public:
    PlacingWindow(SDL_Window* window, WindowPlacer placer) : _window(window), _placer(placer) {
        // What X says of the frame, which is not SDL's window, comes only this way.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
    PlacingWindow(const PlacingWindow&) = delete;
    PlacingWindow& operator=(const PlacingWindow&) = delete;
    ~PlacingWindow() { SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE); }

    void hear(const SDL_Event& event) { _look = _look || tellsOfAChange(event); }

    /// Looks where X said something changed, and asks what the placer decides. False once the window is placed.
    bool watch(WindowPlacer::Clock::time_point now) {
        if (std::exchange(_look, false)) {
            const auto seen = sight(_window);
            // What could not be read is read again next frame.
            _look = !seen;
            if (seen) _placer.saw(*seen, now);
        }
        if (const auto request = _placer.step(now)) ask(_window, *request);
        return _placer.phase() != WindowPlacer::Phase::Done;
    }

private:
    SDL_Window* _window;
    WindowPlacer _placer;
    bool _look = true;
};

/// Where the window was first asked to go, on which display, and whether it still waits for the keyboard's focus.
struct Shown {
    DisplayBounds display;
    FirstWindowPlace place;
    bool focusOwed = false;
};

/// Runs `call`, and tells whether X refused any of what it asked. Without a window manager that says it runs, SDL
/// gives the shown window the focus itself, which a manager that is still starting may not have let X show yet.
template <class Call>
bool refusedDuring(SDL_Window* window, Call call) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x11 = xWindowOf(window)) {
        XErrorTrap trap(x11->display);
        call();
        return trap.failed();
    }
#endif
    call();
    return false;
}

/// Gives the window the keyboard's focus once X shows it. False while it cannot.
bool focus(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x11 = xWindowOf(window)) {
        XErrorTrap trap(x11->display);
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(x11->display, x11->window, &attributes) || attributes.map_state != IsViewable) {
            return false;
        }
        XSetInputFocus(x11->display, x11->window, RevertToParent, CurrentTime);
        return !trap.failed();
    }
#endif
    SDL_RaiseWindow(window);
    return true;
}

/// Sizes the window to the desktop, places it there, and shows it, in full screen at once where asked. Placing it
/// again once it has a frame is left to a placer that watches it.
Shown show(SDL_Window* window, bool fullscreen) {
    SDL_SetWindowMinimumSize(window, screenWidth() * kSmallestScale, screenHeight() * kSmallestScale);
    const DisplayBounds display = displayOf(window);
    const FirstWindowPlace place = firstWindowPlace(screenSize(), display, {});
    moveTo(window, place);
    const bool refused = refusedDuring(window, [&] {
        SDL_ShowWindow(window);
        if (fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    });
    return {display, place, refused};
}

/// Passes the desktop's events on to the engine, steps it and shows the result.
class FrameLoop {
public:
    FrameLoop(Device& device, Application& application, Shown shown, bool fullscreen)
        : _device(device),
          _application(application),
          _shown(shown),
          _windowed{static_cast<int>(shown.place.size.width), static_cast<int>(shown.place.size.height)},
          _placeOnLeaving(fullscreen),
          _focusOwed(shown.focusOwed) {
        if (!fullscreen) place(false);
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
        if (_placing && !_placing->watch(WindowPlacer::Clock::now())) _placing.reset();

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

    /// Hands the window to a placer, which watches it from the next frame on. Where the manager comes first, it places
    /// the window as it likes before the placer corrects what it sees.
    void place(bool managerFirst) {
        _placing.emplace(_device.getWindow(), WindowPlacer(screenSize(), _shown.display, _shown.place,
                                                           WindowPlacer::Clock::now(), managerFirst));
    }

    void toggleFullscreen() {
        SDL_Window* window = _device.getWindow();
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
            // A manager whose focus follows the mouse may hand the focus to the desktop when the window shrinks away
            // from under the pointer; the next F11 would then go nowhere.
            if (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) _keepFocusUntil = FocusClock::now() + kKeepFocus;
            SDL_SetWindowFullscreen(window, 0);
            comeBack(window);
            // A window that started in full screen is placed only now that it needs a place.
            if (std::exchange(_placeOnLeaving, false)) place(true);
        } else {
            // The player has taken the window in hand.
            _placing.reset();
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
        if (_placing) _placing->hear(event);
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
        if (_focusOwed) _focusOwed = !focus(_device.getWindow());
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && FocusClock::now() < _keepFocusUntil) {
            _keepFocusUntil = {};
            _focusOwed = !focus(_device.getWindow());
        }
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
    Shown _shown;
    std::optional<PlacingWindow> _placing;
    SDL_Point _windowed;  ///< The size to come back to from full screen.
    bool _placeOnLeaving; ///< It started in full screen, and has had no place of its own yet.
    bool _focusOwed;      ///< X refused the focus when the window was shown, or when it was taken back.
    using FocusClock = std::chrono::steady_clock;
    /// How long after leaving full screen the window takes back the focus that it loses, once.
    static constexpr auto kKeepFocus = std::chrono::seconds(1);
    FocusClock::time_point _keepFocusUntil;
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
    // From the start: another program may frame the window anew as soon as it exists.
    const ForeignWindowErrors foreignErrors(_device->getWindow());
    renderer().attach(_device);
    const bool launched = application.didFinishLaunching();
    if (launched) {
        if (!_options.icon.empty()) setIcon(_device->getWindow(), _options.icon);
        FrameLoop(*_device, application, show(_device->getWindow(), _options.fullscreen), _options.fullscreen).run();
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
