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

namespace engine {
namespace {

constexpr Input::Finger kMouse = -1;
constexpr float kZoomPerWheelClick = 1.06f;
constexpr float kShareOfDesktop = 0.88f;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestFirstScale = 2;
/// A signal does not always wake the wait for events, so the background looks up this often.
constexpr int kBackgroundWaitMilliseconds = 500;

/// The largest rectangle with the design's shape, in the middle of an area of whole pixels.
Rect letterbox(int width, int height) {
    const float scale = std::min(width / screenWidth(), height / screenHeight());
    const Size shown{std::round(screenWidth() * scale), std::round(screenHeight() * scale)};
    return {std::floor((width - shown.width) / 2), std::floor((height - shown.height) / 2), shown.width, shown.height};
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

void setFullscreen(SDL_Window* window, bool fullscreen) {
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void setIcon(SDL_Window* window, std::string_view picture) {
    const auto image = Image::decode(files().read(picture).value_or(""));
    if (image) SDL_SetWindowIcon(window, surfaceOf(*image).get());
}

void show(SDL_Window* window, bool fullscreen) {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop);
    const float scale = std::clamp(desktop.h * kShareOfDesktop / screenHeight(), 1.0f, kLargestFirstScale);
    SDL_SetWindowSize(window, screenWidth() * scale, screenHeight() * scale);
    SDL_SetWindowMinimumSize(window, screenWidth() * kSmallestScale, screenHeight() * kSmallestScale);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (fullscreen) setFullscreen(window, true);
    SDL_ShowWindow(window);
}

/// Passes the desktop's events on to the engine, steps it and shows the result.
class FrameLoop {
public:
    FrameLoop(Device& device, Application& application) : _device(device), _application(application) {}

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
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_device.getWindow(), &width, &height);
        if (const Rect viewport = letterbox(width, height); viewport.width > 0) renderer().present(viewport);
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
        input().pinch(toPoints(event.mouseX, event.mouseY), std::pow(kZoomPerWheelClick, event.preciseY));
    }

    void onFinger(const SDL_TouchFingerEvent& event) const {
        // Fingers on a touchpad move the mouse instead.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const Size window = getWindowSize();
        const Vec2 location = toPoints(event.x * window.width, event.y * window.height);
        if (event.type == SDL_FINGERDOWN) press(event.fingerId, location);
        if (event.type == SDL_FINGERMOTION) input().touchMoved(event.fingerId, location);
        if (event.type == SDL_FINGERUP) input().touchEnded(event.fingerId, location);
    }

    // The black bars are not part of the game: what lies hidden behind them cannot be touched.
    static void press(Input::Finger finger, Vec2 location) {
        if (Rect::of(screenSize()).contains(location)) input().touchBegan(finger, location);
    }

    void onKeyDown(const SDL_KeyboardEvent& event) const {
        const SDL_Keycode code = event.keysym.sym;
        if (event.repeat && code != SDLK_BACKSPACE) return;
        if (code == SDLK_F11) {
            setFullscreen(_device.getWindow(), !(SDL_GetWindowFlags(_device.getWindow()) & SDL_WINDOW_FULLSCREEN));
        } else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
            if (const SdlPointer<char> text{SDL_GetClipboardText()}) input().textTyped(text.get());
        } else {
            input().keyPressed(toKey(code));
        }
    }

    Size getWindowSize() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_device.getWindow(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    /// From the desktop's coordinates in the window, which on a dense display are not its pixels.
    Vec2 toPoints(float x, float y) const {
        const Size window = getWindowSize();
        const Rect shown = letterbox(window.width, window.height);
        return screenSize().at({(x - shown.x) / shown.width, 1 - (y - shown.y) / shown.height});
    }

    static StepClock startClock() { return {kStepSeconds, StepClock::Clock::now()}; }

    Device& _device;
    Application& _application;
    StepClock _clock = startClock();
    bool _inBackground = false;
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
        show(_device->getWindow(), _options.fullscreen);
        FrameLoop(*_device, application).run();
    }
    Engine::current().closeScenes();
    return launched;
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
