#include "engine/Window.h"

#include "engine/Engine.h"
#include "engine/base/StepClock.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <thread>

// Last: X's own header defines names that would clash with ours.
#include <SDL_syswm.h>

namespace engine {
namespace {

constexpr Input::Finger kMouse = -1;
constexpr float kShareOfDesktop = 0.88f;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestFirstScale = 2;
/// A signal does not always wake the wait for events, so the background looks up this often.
constexpr int kBackgroundWaitMilliseconds = 500;
/// Where a click lands while the window shows nothing: off the screen, so that nothing takes it.
constexpr Vec2 kOffScreen{-1, -1};

/// What the window and its drawable really measure, and the drawable's height as SDL believes it, which its renderer
/// counts rows from. SDL trusts that the desktop grants what it asked for, full screen above all; a display without a
/// window manager never does, so on X the server itself is asked.
struct Measures {
    Size window;
    Size drawable;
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
                      static_cast<float>(pixelsHigh)};
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
        ::Window root = 0;
        int x = 0;
        int y = 0;
        unsigned int border = 0;
        unsigned int depth = 0;
        unsigned int realWidth = 0;
        unsigned int realHeight = 0;
        if (XGetGeometry(system.info.x11.display, system.info.x11.window, &root, &x, &y, &realWidth, &realHeight,
                         &border, &depth)) {
            // X has one pixel to each unit of a window's coordinates.
            measures.window = measures.drawable = {static_cast<float>(realWidth), static_cast<float>(realHeight)};
        }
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
    const auto image = Image::decode(files().read(picture).value_or(""));
    if (image) SDL_SetWindowIcon(window, surfaceOf(*image).get());
}

/// Sizes the window to the desktop, centred, and hands back that size, which leaving full screen returns to.
SDL_Point show(SDL_Window* window, bool fullscreen) {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop);
    const float scale = std::clamp(desktop.h * kShareOfDesktop / screenHeight(), 1.0f, kLargestFirstScale);
    const SDL_Point windowed{static_cast<int>(screenWidth() * scale), static_cast<int>(screenHeight() * scale)};
    SDL_SetWindowSize(window, windowed.x, windowed.y);
    SDL_SetWindowMinimumSize(window, screenWidth() * kSmallestScale, screenHeight() * kSmallestScale);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(window);
    return windowed;
}

/// Passes the desktop's events on to the engine, steps it and shows the result.
class FrameLoop {
public:
    FrameLoop(Device& device, Application& application, SDL_Point windowed)
        : _device(device), _application(application), _windowed(windowed) {
        remeasure();
    }

    void run() {
        while (!director().isQuitting()) _inBackground ? awaitEvent() : runFrame();
    }

private:
    void awaitEvent() {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, kBackgroundWaitMilliseconds)) handle(event);
    }

    void runFrame() {
        std::this_thread::sleep_until(_clock.getNextStep());
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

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
        _layout = WindowLayout::of(screenSize(), measures.window, measures.drawable);
        _rowsBelieved = measures.believedHeight;
        _rowsDrawn = measures.drawable.height;
        _windowSize = measures.window;
    }

    void toggleFullscreen() {
        SDL_Window* window = _device.getWindow();
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
            SDL_SetWindowFullscreen(window, 0);
            // Back to the size it had, which SDL loses when the desktop never made the window full screen. On X
            // this also makes SDL read the size back.
            SDL_SetWindowSize(window, _windowed.x, _windowed.y);
        } else {
            _windowed = {static_cast<int>(_windowSize.width), static_cast<int>(_windowSize.height)};
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        remeasure();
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
        const Vec2 location = toPoints(event.x * _windowSize.width, event.y * _windowSize.height);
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
    Vec2 toPoints(float x, float y) const {
        const Rect& shown = _layout.inWindow;
        if (shown.width <= 0 || shown.height <= 0) return kOffScreen;
        return screenSize().at({(x - shown.x) / shown.width, 1 - (y - shown.y) / shown.height});
    }

    static StepClock startClock() { return {kStepSeconds, StepClock::Clock::now()}; }

    Device& _device;
    Application& _application;
    StepClock _clock = startClock();
    bool _inBackground = false;
    SDL_Point _windowed;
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
        const SDL_Point windowed = show(_device->getWindow(), _options.fullscreen);
        FrameLoop(*_device, application, windowed).run();
    }
    Engine::current().closeScenes();
    return launched;
}

WindowLayout WindowLayout::of(Size design, Size window, Size drawable) {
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
    return {inPixels, {inPixels.x * across, inPixels.y * down, inPixels.width * across, inPixels.height * down}};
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
