#pragma once

#include "engine/Window.h"

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <thread>

/// A window manager of the test's own for an X display, as busy as a real one can be. It frames a window where the
/// window stands when it is first shown, and carries out any later move or resize only after a delay. A move puts the
/// window itself, not its frame, where it was asked to go. It tells nobody how wide its frame is, so a window has to
/// find its frame in the tree of windows.
class SlowWindowManager {
public:
    using Clock = std::chrono::steady_clock;

    SlowWindowManager(const std::string& display, engine::WindowFrame frame, Clock::duration delay)
        : _display(XOpenDisplay(display.c_str())), _frame(frame), _delay(delay) {
        if (!_display) return;
        XSelectInput(_display, DefaultRootWindow(_display), SubstructureRedirectMask | SubstructureNotifyMask);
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
    }

    explicit operator bool() const { return _display != nullptr; }

private:
    struct Pending {
        Clock::time_point due;
        XConfigureRequestEvent request;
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
            while (!_pending.empty() && _pending.front().due <= Clock::now()) {
                configure(_pending.front().request);
                _pending.pop_front();
            }
            XFlush(_display);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    /// Holds the window where it stands, inside a frame that reaches beyond it on every side.
    void frame(::Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(_display, window, &attributes);
        const ::Window frame = XCreateSimpleWindow(
            _display, DefaultRootWindow(_display), attributes.x - int(_frame.left), attributes.y - int(_frame.top),
            outerWidth(attributes.width), outerHeight(attributes.height), 0, 0, 0x808080);
        // What the window then asks of its size and place comes here, as it did while the root held it.
        XSelectInput(_display, frame, SubstructureRedirectMask | SubstructureNotifyMask);
        XReparentWindow(_display, window, frame, int(_frame.left), int(_frame.top));
        // Should this go before the window does, the window goes back to the root and lives on.
        XAddToSaveSet(_display, window);
        XMapWindow(_display, window);
        XMapWindow(_display, frame);
        _frames[window] = frame;
    }

    /// A window that is not shown yet moves at once, a framed one later.
    void receive(const XConfigureRequestEvent& request) {
        if (_frames.contains(request.window)) {
            _pending.push_back({Clock::now() + _delay, request});
            return;
        }
        XWindowChanges changes{.x = request.x, .y = request.y, .width = request.width, .height = request.height};
        XConfigureWindow(_display, request.window, request.value_mask & (CWX | CWY | CWWidth | CWHeight), &changes);
    }

    /// A window that has gone takes its frame and its waiting moves with it.
    void forget(::Window window) {
        const auto frame = _frames.find(window);
        if (frame == _frames.end()) return;
        XDestroyWindow(_display, frame->second);
        _frames.erase(frame);
        std::erase_if(_pending, [window](const Pending& pending) { return pending.request.window == window; });
    }

    void configure(const XConfigureRequestEvent& request) {
        const ::Window frame = _frames.at(request.window);
        XWindowAttributes frameNow{};
        XWindowAttributes windowNow{};
        XGetWindowAttributes(_display, frame, &frameNow);
        XGetWindowAttributes(_display, request.window, &windowNow);
        const bool moves = request.value_mask & (CWX | CWY);
        const int x = request.value_mask & CWX ? request.x : frameNow.x + int(_frame.left);
        const int y = request.value_mask & CWY ? request.y : frameNow.y + int(_frame.top);
        const int width = request.value_mask & CWWidth ? request.width : windowNow.width;
        const int height = request.value_mask & CWHeight ? request.height : windowNow.height;
        if (moves) XMoveWindow(_display, frame, x - int(_frame.left), y - int(_frame.top));
        XResizeWindow(_display, frame, outerWidth(width), outerHeight(height));
        XResizeWindow(_display, request.window, width, height);
        tell(request.window, moves ? x : frameNow.x + int(_frame.left), moves ? y : frameNow.y + int(_frame.top), width,
             height);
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

    unsigned int outerWidth(int width) const { return unsigned(width + int(_frame.left + _frame.right)); }
    unsigned int outerHeight(int height) const { return unsigned(height + int(_frame.top + _frame.bottom)); }

    Display* _display;
    engine::WindowFrame _frame;
    Clock::duration _delay;
    std::map<::Window, ::Window> _frames;
    std::deque<Pending> _pending;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};
