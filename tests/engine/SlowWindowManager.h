#pragma once

#include "engine/Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <thread>

/// A window manager of the test's own for an X display, as busy or as particular as a real one can be. It frames a
/// window where the window stands when it is first shown, and carries out any later move or resize only after a delay.
/// It tells nobody how wide its frame is, so a window has to find its frame in the tree of windows.
class SlowWindowManager {
public:
    using Clock = std::chrono::steady_clock;

    /// How it treats the windows it frames.
    struct Manners {
        engine::WindowFrame frame;
        Clock::duration delay{}; ///< Before a move or resize of a framed window is carried out.
        /// Whether a move puts the frame, rather than the window itself, at the point that the window asked for.
        bool placesFrame = false;
        /// Above zero, a window is first framed by its border alone, and the title bar is laid out this much later.
        Clock::duration titleLate{};
        /// Above zero, the frame shows this much later than the window inside it, as when the manager is itself still
        /// starting: until then X does not show the window either.
        Clock::duration frameShownLate{};
        /// Published as the desktop's usable part. Every frame is kept inside it, all but its bottom border, which may
        /// lie under a panel.
        std::optional<engine::Rect> workArea;
    };

    SlowWindowManager(const std::string& display, Manners manners)
        : _display(XOpenDisplay(display.c_str())), _manners(manners) {
        if (!_display) return;
        // A window can go while one of its moves waits; what the server then says of it is no failure of the test.
        _previousHandler = XSetErrorHandler(ignoreOwnErrors);
        instance() = this;
        XSelectInput(_display, DefaultRootWindow(_display), SubstructureRedirectMask | SubstructureNotifyMask);
        if (_manners.workArea) publish(*_manners.workArea);
        XSync(_display, False);
        _thread = std::thread([this] { run(); });
    }

    SlowWindowManager(const SlowWindowManager&) = delete;
    SlowWindowManager& operator=(const SlowWindowManager&) = delete;

    ~SlowWindowManager() {
        if (!_display) return;
        _stopping = true;
        _thread.join();
        XCloseDisplay(_display);
        instance() = nullptr;
        XSetErrorHandler(_previousHandler);
    }

    explicit operator bool() const { return _display != nullptr; }

private:
    /// A move or resize that waits, or the title bar or the frame that is still to come.
    struct Pending {
        enum class Kind { Configure, Title, Frame };
        Clock::time_point due;
        XConfigureRequestEvent request;
        Kind kind = Kind::Configure;
    };

    struct Framed {
        ::Window frame = 0;
        int top = 0; ///< How far the frame reaches above the window now.
    };

    void run() {
        while (!_stopping) {
            while (XPending(_display)) {
                XEvent event;
                XNextEvent(_display, &event);
                if (event.type == MapRequest) frame(event.xmaprequest.window);
                if (event.type == ConfigureRequest) receive(event.xconfigurerequest);
                if (event.type == DestroyNotify) forget(event.xdestroywindow.window);
            }
            for (const auto now = Clock::now();;) {
                const auto due =
                    std::ranges::find_if(_pending, [now](const Pending& pending) { return pending.due <= now; });
                if (due == _pending.end()) break;
                const Pending pending = *due;
                _pending.erase(due);
                switch (pending.kind) {
                    case Pending::Kind::Configure: configure(pending.request); break;
                    case Pending::Kind::Title: layOutTitle(pending.request.window); break;
                    case Pending::Kind::Frame: showFrame(pending.request.window); break;
                }
            }
            XFlush(_display);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    /// Holds the window where it stands, inside a frame that reaches beyond it on every side, and inside the work area.
    void frame(::Window window) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(_display, window, &attributes)) return;
        const bool titleLate = _manners.titleLate > Clock::duration{};
        const int top = titleLate ? int(_manners.frame.bottom) : int(_manners.frame.top);
        const auto [x, y] = keptInside(attributes.x - int(_manners.frame.left), attributes.y - top,
                                       outerWidth(attributes.width), attributes.height + top);
        const ::Window frame =
            XCreateSimpleWindow(_display, DefaultRootWindow(_display), x, y, outerWidth(attributes.width),
                                outerHeight(attributes.height, top), 0, 0, 0x808080);
        // What the window then asks of its size and place comes here, as it did while the root held it.
        XSelectInput(_display, frame, SubstructureRedirectMask | SubstructureNotifyMask);
        XReparentWindow(_display, window, frame, int(_manners.frame.left), top);
        // Should this go before the window does, the window goes back to the root and lives on.
        XAddToSaveSet(_display, window);
        XMapWindow(_display, window);
        _framed[window] = {frame, top};
        if (_manners.frameShownLate > Clock::duration{}) {
            _pending.push_back({Clock::now() + _manners.frameShownLate, {.window = window}, Pending::Kind::Frame});
        } else {
            XMapWindow(_display, frame);
        }
        if (titleLate)
            _pending.push_back({Clock::now() + _manners.titleLate, {.window = window}, Pending::Kind::Title});
    }

    void showFrame(::Window window) {
        if (const auto framed = _framed.find(window); framed != _framed.end())
            XMapWindow(_display, framed->second.frame);
    }

    /// A window that is not shown yet moves at once, a framed one later.
    void receive(const XConfigureRequestEvent& request) {
        if (_framed.contains(request.window)) {
            _pending.push_back({Clock::now() + _manners.delay, request});
            return;
        }
        XWindowChanges changes{.x = request.x, .y = request.y, .width = request.width, .height = request.height};
        XConfigureWindow(_display, request.window, request.value_mask & (CWX | CWY | CWWidth | CWHeight), &changes);
    }

    /// A window that has gone takes its frame and all that waits for it with it.
    void forget(::Window window) {
        const auto framed = _framed.find(window);
        if (framed == _framed.end()) return;
        XDestroyWindow(_display, framed->second.frame);
        _framed.erase(framed);
        std::erase_if(_pending, [window](const Pending& pending) { return pending.request.window == window; });
    }

    void configure(const XConfigureRequestEvent& request) {
        const auto framed = _framed.find(request.window);
        XWindowAttributes frameNow{};
        XWindowAttributes windowNow{};
        if (framed == _framed.end() || !XGetWindowAttributes(_display, framed->second.frame, &frameNow) ||
            !XGetWindowAttributes(_display, request.window, &windowNow)) {
            return;
        }
        const int top = framed->second.top;
        const int left = int(_manners.frame.left);
        // Where the frame goes: at the asked point, or as far above and to the left of it as it reaches.
        const int shiftX = _manners.placesFrame ? 0 : left;
        const int shiftY = _manners.placesFrame ? 0 : top;
        const int width = request.value_mask & CWWidth ? request.width : windowNow.width;
        const int height = request.value_mask & CWHeight ? request.height : windowNow.height;
        const auto [x, y] =
            keptInside(request.value_mask & CWX ? request.x - shiftX : frameNow.x,
                       request.value_mask & CWY ? request.y - shiftY : frameNow.y, outerWidth(width), height + top);
        XMoveResizeWindow(_display, framed->second.frame, x, y, outerWidth(width), outerHeight(height, top));
        XResizeWindow(_display, request.window, width, height);
        tell(request.window, x + left, y + top, width, height);
    }

    /// The title bar, a step after the frame: the frame grows upwards inside itself, and the window moves down in it.
    void layOutTitle(::Window window) {
        const auto framed = _framed.find(window);
        XWindowAttributes frameNow{};
        XWindowAttributes windowNow{};
        if (framed == _framed.end() || !XGetWindowAttributes(_display, framed->second.frame, &frameNow) ||
            !XGetWindowAttributes(_display, window, &windowNow)) {
            return;
        }
        const int top = framed->second.top = int(_manners.frame.top);
        XResizeWindow(_display, framed->second.frame, outerWidth(windowNow.width), outerHeight(windowNow.height, top));
        XMoveWindow(_display, window, int(_manners.frame.left), top);
        tell(window, frameNow.x + int(_manners.frame.left), frameNow.y + top, windowNow.width, windowNow.height);
    }

    /// A window whose frame moves hears of it from the window manager, as the desktop's conventions ask.
    void tell(::Window window, int x, int y, int width, int height) {
        XEvent event{};
        event.xconfigure = {.type = ConfigureNotify,
                            .display = _display,
                            .event = window,
                            .window = window,
                            .x = x,
                            .y = y,
                            .width = width,
                            .height = height};
        XSendEvent(_display, window, False, StructureNotifyMask, &event);
    }

    /// Where a frame this wide, and this high down to its bottom border, may lie nearest to the place given: inside
    /// the work area, or at its top left where it is larger.
    std::pair<int, int> keptInside(int x, int y, unsigned int width, int height) const {
        if (!_manners.workArea) return {x, y};
        const engine::Rect& area = *_manners.workArea;
        const auto within = [](int at, float start, float room, int size) {
            return std::max(int(start), std::min(at, int(start + room) - size));
        };
        return {within(x, area.x, area.width, int(width)), within(y, area.y, area.height, height)};
    }

    /// The usable part of the desktop, as a window manager tells its programs.
    void publish(const engine::Rect& area) {
        const long values[] = {long(area.x), long(area.y), long(area.width), long(area.height)};
        XChangeProperty(_display, DefaultRootWindow(_display), XInternAtom(_display, "_NET_WORKAREA", False),
                        XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(values), 4);
    }

    unsigned int outerWidth(int width) const {
        return unsigned(width + int(_manners.frame.left + _manners.frame.right));
    }
    unsigned int outerHeight(int height, int top) const { return unsigned(height + top + int(_manners.frame.bottom)); }

    static SlowWindowManager*& instance() {
        static SlowWindowManager* running = nullptr;
        return running;
    }
    static int ignoreOwnErrors(Display* display, XErrorEvent* error) {
        SlowWindowManager* running = instance();
        if (running && display == running->_display) return 0;
        return running && running->_previousHandler ? running->_previousHandler(display, error) : 0;
    }

    Display* _display;
    Manners _manners;
    XErrorHandler _previousHandler = nullptr;
    std::map<::Window, Framed> _framed;
    std::deque<Pending> _pending;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};
