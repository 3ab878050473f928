#include "engine/Window.h"
#include "engine/WindowPlacer.h"

#include "engine/base/StepClock.h"
#include "engine/graphics/Device.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/PixelFixture.h"
#include "tests/engine/SlowWindowManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include "engine/XProperties.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace {
/// What SDL cannot tell in a test that asks for that, as where it cannot place the window on any display it knows.
bool usableBoundsUnknown = false;
bool boundsUnknown = false;

template <class Function>
Function* sdls(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}
} // namespace

// The game's calls reach these in place of SDL's own, which SDL's own calls still reach.
extern "C" int SDL_GetDisplayUsableBounds(int display, SDL_Rect* rect) {
    static auto* const real = sdls<int(int, SDL_Rect*)>("SDL_GetDisplayUsableBounds");
    return usableBoundsUnknown ? SDL_SetError("no usable bounds") : real(display, rect);
}
extern "C" int SDL_GetDisplayBounds(int display, SDL_Rect* rect) {
    static auto* const real = sdls<int(int, SDL_Rect*)>("SDL_GetDisplayBounds");
    return boundsUnknown ? SDL_SetError("no bounds") : real(display, rect);
}

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(StepClock, GivesSixtyStepsASecondOnAnyDisplayAndForgetsAStall) {
    for (const int hertz : {24, 50, 60, 144}) {
        StepClock::Clock::time_point now;
        StepClock clock(kStepSeconds, now);
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += clock.takeDueSteps(now += 1'000'000'000ns / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;

        EXPECT_EQ(clock.takeDueSteps(now += 1h), StepClock::kMostStepsAtOnce);
        EXPECT_EQ(clock.takeDueSteps(now += 17ms), 1);
    }
}

TEST(WindowLayout, ShowsTheDesignWholeInTheMiddleOfWhatTheWindowReallyHasAndReadsClicksAndFingersThere) {
    const Size design{320, 480};
    const struct {
        Size window;
        Size drawable;
        Size believed;
        Rect inPixels;
        Rect inWindow;
    } cases[] = {
        {{640, 480}, {640, 480}, {640, 480}, {160, 0, 320, 480}, {160, 0, 320, 480}},
        {{600, 901}, {600, 901}, {600, 901}, {0, 0, 600, 900}, {0, 0, 600, 900}},
        {{1280, 1024}, {1280, 1024}, {1280, 1024}, {298, 0, 683, 1024}, {298, 0, 683, 1024}},
        {{1920, 1080}, {1920, 1080}, {1920, 1080}, {600, 0, 720, 1080}, {600, 0, 720, 1080}},
        {{320, 2000}, {320, 2000}, {320, 2000}, {0, 760, 320, 480}, {0, 760, 320, 480}},
        // A dense display: twice the pixels of the desktop's coordinates.
        {{600, 901}, {1200, 1802}, {600, 901}, {0, 1, 1200, 1800}, {0, 0.5f, 600, 900}},
        // Full screen that the desktop refused: SDL believes the window covers the whole display.
        {{600, 901}, {600, 901}, {1280, 1024}, {0, 0, 600, 900}, {0, 0, 600, 900}},
        // Minimised, or not yet shown: nothing to draw into, and no click lands.
        {{600, 901}, {0, 0}, {600, 901}, {}, {}},
        {{0, 0}, {600, 901}, {0, 0}, {}, {}},
    };
    for (const auto& [window, drawable, believed, inPixels, inWindow] : cases) {
        const WindowLayout layout = WindowLayout::of(design, window, drawable, believed);
        const std::string name =
            fmt::format("{} x {}, believed {} x {}", window.width, window.height, believed.width, believed.height);
        EXPECT_EQ(layout.inPixels, inPixels) << name;
        EXPECT_EQ(layout.inWindow, inWindow) << name;

        // A finger, which SDL gives as shares of the window that it believes in, lands where a click on its spot does.
        for (const Vec2 spot :
             {inWindow.centre(), inWindow.origin() + Vec2{3, 6}, {inWindow.right(), inWindow.top()}}) {
            const Vec2 click = layout.atClick(spot);
            const Vec2 finger = layout.atFinger({spot.x / believed.width, spot.y / believed.height});
            EXPECT_NEAR(finger.x, click.x, 0.01f) << name;
            EXPECT_NEAR(finger.y, click.y, 0.01f) << name;
            EXPECT_EQ(Rect::of(design).contains(click), inWindow.width > 0) << name;
        }
        if (inWindow.width > 0) {
            EXPECT_EQ(layout.atClick(inWindow.centre()), design.centre()) << name;
        }
    }
}

TEST(WindowPlace, TheFirstWindowAndItsFrameFitTheUsableDesktopDownToTheSmallestWindow) {
    const Size design{320, 480};
    const WindowFrame bare;
    const WindowFrame titled{.top = 20, .left = 1, .bottom = 1, .right = 1};
    const auto usable = [](Rect desktop) { return DisplayBounds{desktop, desktop}; };
    const struct {
        DisplayBounds display;
        WindowFrame frame;
        FirstWindowPlace place;
    } cases[] = {
        // A share of a tall desktop, in its middle.
        {usable({0, 0, 1280, 1024}), bare, {{600, 901}, Vec2{340, 61}}},
        {usable({0, 0, 1280, 1024}), titled, {{600, 901}, Vec2{340, 71}}},
        {usable({0, 0, 1920, 1200}), bare, {{640, 960}, Vec2{640, 120}}},
        // One unit to a point where that fits, even beyond the share.
        {usable({0, 0, 640, 480}), bare, {{320, 480}, Vec2{160, 0}}},
        // As much as fits on a shorter desktop, and inside the frame: the title bar stays on it.
        {usable({0, 0, 640, 400}), bare, {{266, 400}, Vec2{187, 0}}},
        {usable({0, 0, 640, 400}), titled, {{252, 379}, Vec2{194, 20}}},
        {usable({0, 0, 640, 480}), titled, {{306, 459}, Vec2{167, 20}}},
        // A desktop that starts below a panel, or on a second screen.
        {{Rect{0, 32, 640, 448}, Rect{0, 0, 640, 480}}, titled, {{284, 427}, Vec2{178, 52}}},
        {usable({1280, 0, 640, 400}), bare, {{266, 400}, Vec2{1467, 0}}},
        // Too small even for the smallest window: its top left stays inside the frame.
        {usable({0, 0, 320, 200}), titled, {{160, 240}, Vec2{80, 20}}},
        {usable({0, 0, 120, 200}), bare, {{160, 240}, Vec2{0, 0}}},
        // Where SDL cannot say what of the display is usable, the whole display; where it cannot say that either, the
        // design's size, for the desktop to centre.
        {{std::nullopt, Rect{0, 0, 1280, 1024}}, titled, {{600, 901}, Vec2{340, 71}}},
        {{std::nullopt, Rect{1280, 0, 640, 400}}, bare, {{266, 400}, Vec2{1467, 0}}},
        {{}, bare, {{320, 480}, std::nullopt}},
        {{}, titled, {{320, 480}, std::nullopt}},
    };
    for (const auto& [display, frame, place] : cases) {
        const Rect desktop = display.desktop().value_or(Rect{});
        EXPECT_EQ(firstWindowPlace(design, display, frame), place)
            << desktop.width << " x " << desktop.height << " at " << desktop.x << ", " << desktop.y << ", frame "
            << frame.top;
    }
}

TEST(WindowPlace, OnlyABorderAndTitleBarAreAFrame) {
    const WindowFrame titled{.top = 20, .left = 2, .bottom = 2, .right = 2};
    const Size desktop{1280, 1024};
    const struct {
        WindowFrame frame;
        bool plausible;
    } frames[] = {
        {titled, true},
        {{.top = 60, .left = 6, .bottom = 6, .right = 6}, true},
        // What holds the window under a virtual root: as large as the desktop.
        {{.top = 61, .left = 340, .bottom = 62, .right = 340}, false},
        {{.top = 0, .left = 0, .bottom = 123, .right = 680}, false},
        {{.top = 200, .left = 0, .bottom = 0, .right = 0}, false},
        // A window that lies partly outside what holds it.
        {{.top = -5, .left = 2, .bottom = 2, .right = 2}, false},
    };
    for (const auto& [frame, plausible] : frames) {
        EXPECT_EQ(isPlausibleFrame(frame, desktop), plausible) << frame.top << " " << frame.left;
    }
}

/// Plays the desktop's part: once launched it feeds the window a list of events, and notes what the game hears.
class Desktop : public PixelFixture, public Application {
protected:
    /// The window is 640 x 480, which leaves a bar of 160 on either side.
    void run(std::vector<SDL_Event> events) {
        std::string error;
        const auto device = Device::openOffscreen(error);
        ASSERT_TRUE(device) << error;
        stage->after(0, [&] {
            SDL_SetWindowSize(device->getWindow(), 640, 480);
            events.push_back({.type = SDL_QUIT});
            for (SDL_Event& event : events) SDL_PushEvent(&event);
        });
        EXPECT_TRUE(engine::Window(device, {}).run(*this));
    }

    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override { heard.push_back("background"); }
    void willEnterForeground() override { heard.push_back("foreground"); }

    TouchCallback note(std::string what) {
        return [this, what](const Touch& touch) {
            heard.push_back(fmt::format("{} {:.0f} {:.0f}", what, touch.location.x, touch.location.y));
        };
    }
    static SDL_Event mouseDown(int x, int y) {
        return {
            .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}};
    }
    static SDL_Event window(SDL_WindowEventID change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

    std::vector<std::string> heard;
};

TEST_F(Desktop, TheMouseIsAFingerInsideTheBarsUntilTheWindowIsMinimised) {
    const Listener fingers = stage->listenToFingers({.began = note("began"), .cancelled = note("cancelled")});
    const Listener back = stage->listenToBackKey([this] { heard.push_back("back"); });
    run({mouseDown(100, 100),
         mouseDown(170, 80),
         window(SDL_WINDOWEVENT_MINIMIZED),
         window(SDL_WINDOWEVENT_RESTORED),
         {.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}}});

    EXPECT_THAT(heard, testing::ElementsAre("began 10 400", "cancelled 10 400", "background", "foreground", "back"));
    EXPECT_EQ(director().getSceneCount(), 0);
}

TEST_F(Desktop, TheWheelScrollsAListUnderItAndElsewherePinchesWithoutPressingAnything) {
    const Listener button =
        stage->listenToTouches({.began = [](const Touch&) { return true; }, .moved = note("pressed")});
    const Listener fingers = stage->listenToFingers({.moved = note("moved"), .ended = note("tapped")});
    const Ref<ScrollView> list = stage->addChild(ScrollView::create({100, 100}));
    list->setPosition({200, 300});
    list->setContainerHeight(400);
    run({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1, .mouseX = 260, .mouseY = 380}},
         {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2, .mouseX = 410, .mouseY = 130}}});

    EXPECT_THAT(heard, testing::ElementsAre("moved 58 100", "moved 142 100"));
    EXPECT_GT(list->getScroll(), 50);
}

/// An X server in memory, 1280 x 1024 unless asked otherwise, with no window manager. It outlives the engine, which
/// holds the window.
class XServer {
protected:
    explicit XServer(const std::string& screen = "1280x1024") {
        const std::string program = findProgram("Xvfb");
        if (program.empty()) return;
        server.emplace(
            std::vector<std::string>{program, "-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp"});
        display = server->readLine();
    }

    static std::string findProgram(const std::string& name) {
        const char* path = std::getenv("PATH");
        const std::string folders = path ? path : "";
        for (std::size_t start = 0; start <= folders.size();) {
            const std::size_t end = std::min(folders.find(':', start), folders.size());
            const auto candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            start = end + 1;
        }
        return "";
    }

    std::optional<ChildProcess> server;
    std::string display; ///< Its number.
};

/// The time a player takes between keys.
constexpr float kEventSeconds = 0.25f;

/// A display of the test's own where asking for full screen changes nothing, as on a bare X server: the game must
/// draw and read clicks for the window that it still has.
class BareDisplay : public XServer, public PixelFixture, public Application {
protected:
    using XServer::XServer;

    void SetUp() override {
        if (!server) GTEST_SKIP() << "Xvfb is not installed; scripts/setup installs it";
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        if (const char* theirs = std::getenv("DISPLAY")) _theirs = theirs;
        setenv("DISPLAY", (":" + display).c_str(), 1);
    }
    void TearDown() override { _theirs ? setenv("DISPLAY", _theirs->c_str(), 1) : unsetenv("DISPLAY"); }

    /// Shows a red design area, and once the window is up, hands it the events with a pause after each: the time
    /// a player takes between keys.
    void run(bool fullscreen, std::vector<SDL_Event> events) {
        std::string error;
        const auto device = Device::openOnDisplay("", error);
        ASSERT_TRUE(device) << error;
        _window = device->getWindow();
        stage->addChild(ColorLayer::create(kRed));
        const Listener fingers = stage->listenToFingers({.began = [this](const Touch& touch) {
            heard.push_back(fmt::format("touch {:.0f} {:.0f}", touch.location.x, touch.location.y));
        }});
        events.push_back({.type = SDL_QUIT});
        for (std::size_t next = 0; next < events.size(); ++next) {
            stage->after(firstEventSeconds + kEventSeconds * next, [this, event = events[next]]() mutable {
                note();
                SDL_PushEvent(&event);
            });
        }
        EXPECT_TRUE(engine::Window(device, {.fullscreen = fullscreen}).run(*this));
    }

    bool didFinishLaunching() override {
        if (launched) launched();
        return true;
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}

    /// The X window behind the game's, once it is open.
    ::Window gameWindow() const {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        return _window && SDL_GetWindowWMInfo(_window, &system) ? system.info.x11.window : 0;
    }

    static SDL_Event f11() { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}}; }
    static SDL_Event click(int x, int y) {
        return {
            .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}};
    }

    /// The window's size on the screen, and whether the corners and the middle of the design area, as they should
    /// show in a window of that size, are red there. Also what SDL takes the size to be.
    void note() {
        SDL_GetWindowSize(_window, &believed.x, &believed.y);
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(_window, &system));
        Display* display = system.info.x11.display;
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, system.info.x11.window, &attributes);
        int x = 0;
        int y = 0;
        ::Window child = 0;
        XTranslateCoordinates(display, system.info.x11.window, attributes.root, 0, 0, &x, &y, &child);
        onScreen = {float(x), float(y), float(attributes.width), float(attributes.height)};
        framed = outermostAround(display, system.info.x11.window, attributes.root);
        const Size size{float(attributes.width), float(attributes.height)};
        const WindowLayout layout = WindowLayout::of({320, 480}, size, size, size);
        const Rect shown = layout.inPixels;
        XSync(display, False);
        int red = 0;
        for (const Vec2 spot :
             {Vec2{shown.x + 2, shown.y + 2}, Vec2{shown.right() - 3, shown.y + 2}, Vec2{shown.x + 2, shown.top() - 3},
              Vec2{shown.right() - 3, shown.top() - 3}, shown.centre()}) {
            // X reads no pixel that lies off the screen.
            const Vec2 onRoot = onScreen.origin() + spot;
            if (onRoot.x < 0 || onRoot.y < 0 || onRoot.x >= DisplayWidth(display, DefaultScreen(display)) ||
                onRoot.y >= DisplayHeight(display, DefaultScreen(display))) {
                continue;
            }
            XImage* image =
                XGetImage(display, system.info.x11.window, int(spot.x), int(spot.y), 1, 1, AllPlanes, ZPixmap);
            if (!image) continue;
            red += XGetPixel(image, 0, 0) == 0xff0000;
            XDestroyImage(image);
        }
        heard.push_back(fmt::format("{}x{}, {} of 5 red", attributes.width, attributes.height, red));
    }

    /// Where the topmost window below the root that holds this one lies, border included: the frame, if any.
    static Rect outermostAround(Display* display, ::Window window, ::Window root) {
        for (;;) {
            ::Window parent = 0;
            ::Window ignored = 0;
            ::Window* children = nullptr;
            unsigned int count = 0;
            XQueryTree(display, window, &ignored, &parent, &children, &count);
            if (children) XFree(children);
            if (parent == root || parent == 0) break;
            window = parent;
        }
        XWindowAttributes outer{};
        XGetWindowAttributes(display, window, &outer);
        return {float(outer.x), float(outer.y), float(outer.width + 2 * outer.border_width),
                float(outer.height + 2 * outer.border_width)};
    }

    std::vector<std::string> heard;
    float firstEventSeconds = kEventSeconds;
    /// Runs once the window exists, before it shows.
    std::function<void()> launched;
    SDL_Point believed{};
    Rect onScreen; ///< Where the window last lay, from the screen's top left.
    Rect framed;   ///< The same with its frame.

private:
    SDL_Window* _window = nullptr;
    std::optional<std::string> _theirs;
};

// The window first takes 600 x 901 on a display 1024 high, and the design area 600 x 900 of it.
TEST_F(BareDisplay, FullScreenThatNeverCameLeavesTheWindowWholeAndTwoPressesGiveItBack) {
    run(false, {f11(), click(300, 450), click(5, 5), f11(), click(300, 450)});
    EXPECT_THAT(heard, testing::ElementsAre("600x901, 5 of 5 red", "600x901, 5 of 5 red", "touch 160 240",
                                            "600x901, 5 of 5 red", "touch 3 477", "600x901, 5 of 5 red",
                                            "600x901, 5 of 5 red", "touch 160 240", "600x901, 5 of 5 red"));
    EXPECT_EQ(believed.x, 600);
    EXPECT_EQ(believed.y, 901);
}

TEST_F(BareDisplay, StartingInFullScreenAndPressingF11TwiceDrawsForTheWindowThatShows) {
    run(true, {click(300, 450), f11(), click(300, 450), f11(), click(300, 450)});
    EXPECT_THAT(heard, testing::ElementsAre("600x901, 5 of 5 red", "touch 160 240", "600x901, 5 of 5 red",
                                            "600x901, 5 of 5 red", "touch 160 240", "600x901, 5 of 5 red",
                                            "600x901, 5 of 5 red", "touch 160 240", "600x901, 5 of 5 red"));
}

// Another program takes the game's window into a new frame of its own and destroys the old one, over and over, while
// the game looks at its frame: what it asks of a frame that has gone fails, and the game draws on.
TEST_F(BareDisplay, GoesOnDrawingWhileAnotherProgramFramesItsWindowAgainAndAgain) {
    constexpr float kStormSeconds = 1;
    std::atomic<bool> raging = true;
    std::thread storm;
    int frames = 0;
    std::function<void()> count = [&] {
        ++frames;
        if (raging) stage->after(0, count);
    };
    // From before the window shows: the game sizes and places it, and SDL waits to see it done, meanwhile.
    launched = [&] {
        stage->after(0, count);
        storm = std::thread([&, game = gameWindow()] {
            Display* other = XOpenDisplay((":" + display).c_str());
            if (!other) return;
            // The game's window outlives this program's frames.
            XAddToSaveSet(other, game);
            ::Window frame = 0;
            for (int turn = 0; raging; ++turn) {
                const ::Window next =
                    XCreateSimpleWindow(other, DefaultRootWindow(other), 100 + turn % 7, 50, 700, 950, 0, 0, 0x808080);
                XReparentWindow(other, game, next, 2, 20);
                XMapWindow(other, next);
                if (frame) XDestroyWindow(other, frame);
                frame = next;
                XFlush(other);
                std::this_thread::sleep_for(1ms);
            }
            XSync(other, False);
            XCloseDisplay(other);
        });
    };
    stage->after(kStormSeconds, [&] {
        raging = false;
        storm.join();
    });
    firstEventSeconds = kStormSeconds + kEventSeconds;
    run(false, {});
    // A sixtieth of a second each, less what a machine under the sanitizers loses.
    EXPECT_GT(frames, int(kStormSeconds * 60 / 3));
    ASSERT_FALSE(heard.empty());
    EXPECT_THAT(heard.back(), testing::EndsWith("5 of 5 red"));
}

// A window manager that is itself still starting shows its frame a little after the window in it, and does not yet
// say that it runs, so SDL gives the window the focus while X cannot show it. The window has it once it shows.
TEST_F(BareDisplay, SurvivesAWindowManagerThatIsStillStartingAndHasTheFocusOnceItShows) {
    const SlowWindowManager manager(
        ":" + display, {.frame = {.top = 20, .left = 2, .bottom = 2, .right = 2}, .frameShownLate = 300ms});
    ASSERT_TRUE(manager);
    ::Window focused = 0;
    ::Window game = 0;
    // Once the frame shows.
    firstEventSeconds = 3 * kEventSeconds;
    stage->after(firstEventSeconds, [&] {
        game = gameWindow();
        Display* other = XOpenDisplay((":" + display).c_str());
        int revert = 0;
        if (other) XGetInputFocus(other, &focused, &revert);
        if (other) XCloseDisplay(other);
    });
    run(false, {SDL_Event{.type = SDL_USEREVENT}, SDL_Event{.type = SDL_USEREVENT}});
    EXPECT_EQ(focused, game);
    EXPECT_THAT(heard.back(), testing::EndsWith("5 of 5 red"));
}

/// Who frames the window on the test's screen.
enum class Manager {
    Nobody,
    Twm,
    /// Puts the window itself where it was asked to go, late.
    Slow,
    /// Puts the frame where the window was asked to go, later than SDL waits for.
    Late,
    /// Lays out its title bar a step after it has framed the window, and puts the frame where the window was asked to
    /// go; or well after the game has placed the window, twice as late as it takes.
    Titling,
    TitlingLate,
    TitlingLater,
    /// Puts the window itself where it was asked to go, at once.
    Quick,
    /// Keeps the frame inside the desktop without its panel, at the bottom or at the top of the screen.
    PanelBelow,
    PanelAbove,
};

/// What another program does to the game's window, and when, counted from the game's first frame.
struct Move {
    float atSeconds = 0;
    std::optional<Vec2> to;
    std::optional<Size> size;

    std::string name() const { return fmt::format("{}{:.0f}", to ? "moved" : "resized", atSeconds * 1000); }
};

/// A screen and its window manager, and where the window lies in the end where it is known beforehand.
struct Monitor {
    Size size;
    Manager manager = Manager::Nobody;
    std::optional<Rect> window = std::nullopt;
    std::optional<Move> move = std::nullopt;

    std::string name() const {
        static constexpr const char* kManagers[] = {"bare",        "twm",          "slow",  "late",       "titling",
                                                    "titlinglate", "titlinglater", "quick", "panelbelow", "panelabove"};
        return fmt::format("{:.0f}x{:.0f}_{}{}", size.width, size.height, kManagers[int(manager)],
                           move ? "_" + move->name() : "");
    }
    friend void PrintTo(const Monitor& screen, std::ostream* out) { *out << screen.name(); }

    /// The part of the screen that the window manager leaves to windows.
    Rect desktop() const {
        constexpr float kPanel = 24;
        if (manager == Manager::PanelBelow) return {0, 0, size.width, size.height - kPanel};
        if (manager == Manager::PanelAbove) return {0, kPanel, size.width, size.height - kPanel};
        return Rect::of(size);
    }

    std::optional<SlowWindowManager::Manners> manners() const {
        const WindowFrame titled{.top = 20, .left = 2, .bottom = 2, .right = 2};
        switch (manager) {
            case Manager::Slow: return {{.frame = titled, .delay = 300ms}};
            case Manager::Late: return {{.frame = titled, .delay = 300ms, .placesFrame = true}};
            case Manager::Titling:
            case Manager::TitlingLate:
            case Manager::TitlingLater: {
                const std::map<Manager, std::chrono::milliseconds> late{
                    {Manager::Titling, 100ms}, {Manager::TitlingLate, 400ms}, {Manager::TitlingLater, 1500ms}};
                return {{.frame = {.top = 20, .left = 1, .bottom = 1, .right = 1},
                         .placesFrame = true,
                         .titleLate = late.at(manager)}};
            }
            case Manager::Quick: return {{.frame = titled}};
            case Manager::PanelBelow:
            case Manager::PanelAbove:
                return {{.frame = titled, .delay = 20ms, .placesFrame = true, .workArea = desktop()}};
            default: return std::nullopt;
        }
    }

    /// How long the game may go on placing the window: the title bar, then a request that finds out how the manager
    /// counts a place and one for the place itself, each carried out and settled, and a look more. Twice that, for a
    /// busy machine, in whole pauses between the test's events.
    int placingEvents() const {
        const SlowWindowManager::Manners manners = this->manners().value_or(SlowWindowManager::Manners{});
        const auto placing = manners.titleLate + 3 * (manners.delay + WindowPlacerTimes::kSettling);
        return int(std::ceil(2 * std::chrono::duration<float>(placing).count() / kEventSeconds));
    }
};

class FirstWindow : public BareDisplay, public testing::WithParamInterface<Monitor> {
protected:
    FirstWindow() : BareDisplay(fmt::format("{:.0f}x{:.0f}", GetParam().size.width, GetParam().size.height)) {}

    void SetUp() override {
        BareDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (GetParam().manager == Manager::Twm) startTwm();
        if (const auto manners = GetParam().manners()) {
            _slow.emplace(":" + display, *manners);
            ASSERT_TRUE(*_slow);
        }
    }
    void TearDown() override {
        _slow.reset();
        _twm.reset();
        BareDisplay::TearDown();
    }

    /// Under a configuration of the test's own, which nothing in the user's home folder changes.
    void startTwm() {
        const std::string program = findProgram("twm");
        if (program.empty()) GTEST_SKIP() << "twm is not installed; scripts/setup installs it";
        const auto configuration = _folder.path() / "twmrc";
        // Fonts that every X server has: twm ends where one is missing. A window that asks for no place of its own is
        // put somewhere rather than left to the mouse.
        std::ofstream(configuration) << "TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\n"
                                        "IconFont \"fixed\"\nIconManagerFont \"fixed\"\nBorderWidth 2\n"
                                        "RandomPlacement\nNoGrabServer\n";
        _twm.emplace(std::vector<std::string>{program, "-display", ":" + display, "-f", configuration});
        // It is ready once it has taken over the root window's children.
        Display* connection = XOpenDisplay((":" + display).c_str());
        ASSERT_TRUE(connection);
        XWindowAttributes root{};
        for (int tries = 0; tries < 500 && !(root.all_event_masks & SubstructureRedirectMask); ++tries) {
            std::this_thread::sleep_for(10ms);
            XGetWindowAttributes(connection, DefaultRootWindow(connection), &root);
        }
        XCloseDisplay(connection);
        ASSERT_TRUE(root.all_event_masks & SubstructureRedirectMask) << "twm did not start";
    }

private:
    TemporaryFolder _folder;
    std::optional<ChildProcess> _twm;
    std::optional<SlowWindowManager> _slow;
};

TEST_P(FirstWindow, LiesWithItsFrameWhollyOnTheDesktopAsLargeAsFitsAndShowsTheWholeDesign) {
    run(false, std::vector<SDL_Event>(GetParam().placingEvents(), SDL_Event{.type = SDL_USEREVENT}));
    const Rect desktop = GetParam().desktop();
    const auto name = [&] {
        return fmt::format("{} x {} at {}, {} in {} x {} at {}, {}", onScreen.width, onScreen.height, onScreen.x,
                           onScreen.y, framed.width, framed.height, framed.x, framed.y);
    };
    EXPECT_TRUE(desktop.contains(framed.origin()) && desktop.contains({framed.right(), framed.top()})) << name();
    const WindowFrame frame{.top = onScreen.y - framed.y,
                            .left = onScreen.x - framed.x,
                            .bottom = framed.top() - onScreen.top(),
                            .right = framed.right() - onScreen.right()};
    const FirstWindowPlace place = firstWindowPlace({320, 480}, {desktop, Rect::of(GetParam().size)}, frame);
    EXPECT_EQ(onScreen, Rect(place.origin->x, place.origin->y, place.size.width, place.size.height)) << name();
    if (GetParam().window) {
        EXPECT_EQ(onScreen, *GetParam().window) << name();
    }
    EXPECT_THAT(heard.back(), testing::EndsWith("5 of 5 red"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstWindow,
    testing::Values(Monitor{{640, 400}, Manager::Nobody, Rect{187, 0, 266, 400}},
                    Monitor{{640, 480}, Manager::Nobody, Rect{160, 0, 320, 480}}, Monitor{{640, 400}, Manager::Twm},
                    Monitor{{1280, 1024}, Manager::Twm}, Monitor{{640, 400}, Manager::Slow},
                    Monitor{{1280, 1024}, Manager::Slow}, Monitor{{640, 400}, Manager::Late},
                    Monitor{{1280, 1024}, Manager::Late}, Monitor{{640, 400}, Manager::Titling},
                    Monitor{{1280, 1024}, Manager::Titling}, Monitor{{640, 400}, Manager::TitlingLate},
                    Monitor{{640, 400}, Manager::TitlingLater}, Monitor{{640, 400}, Manager::PanelBelow},
                    Monitor{{640, 400}, Manager::PanelAbove}, Monitor{{1280, 1024}, Manager::PanelBelow}),
    [](const auto& screen) { return screen.param.name(); });

/// The window in the hands of another program while the game still places it.
class MovedFirstWindow : public FirstWindow {};

TEST_P(MovedFirstWindow, StaysWhereAnotherProgramMovesOrResizesItInItsFirstMoments) {
    const Move& move = *GetParam().move;
    Display* other = XOpenDisplay((":" + display).c_str());
    ASSERT_TRUE(other);
    stage->after(move.atSeconds, [&] {
        const ::Window game = gameWindow();
        if (move.to) XMoveWindow(other, game, int(move.to->x), int(move.to->y));
        if (move.size) XResizeWindow(other, game, unsigned(move.size->width), unsigned(move.size->height));
        XFlush(other);
    });
    run(false, std::vector<SDL_Event>(GetParam().placingEvents(), SDL_Event{.type = SDL_USEREVENT}));
    XCloseDisplay(other);
    const auto manners = *GetParam().manners();
    const auto name = [&] {
        return fmt::format("{} x {} at {}, {} in {} x {} at {}, {}", onScreen.width, onScreen.height, onScreen.x,
                           onScreen.y, framed.width, framed.height, framed.x, framed.y);
    };
    if (move.to) {
        // Where the manager puts a window that asks to go there.
        const Vec2 lead = manners.placesFrame ? Vec2{manners.frame.left, manners.frame.top} : Vec2{};
        EXPECT_EQ(onScreen.origin(), *move.to + lead) << name();
    }
    if (move.size) {
        EXPECT_EQ(onScreen.size(), *move.size) << name();
    }
    EXPECT_TRUE(Rect::of(GetParam().size).contains(framed.origin())) << name();
    EXPECT_THAT(heard.back(), testing::EndsWith("5 of 5 red"));
}

std::vector<Monitor> movedWindows() {
    std::vector<Monitor> monitors;
    for (const Manager manager : {Manager::Quick, Manager::Late}) {
        for (const float at : {0.1f, 0.2f, 0.35f, 0.5f}) {
            monitors.push_back({{1024, 768}, manager, std::nullopt, Move{.atSeconds = at, .to = Vec2{40, 40}}});
            monitors.push_back({{1024, 768}, manager, std::nullopt, Move{.atSeconds = at, .size = Size{500, 600}}});
        }
    }
    return monitors;
}

INSTANTIATE_TEST_SUITE_P(Players, MovedFirstWindow, testing::ValuesIn(movedWindows()),
                         [](const auto& screen) { return screen.param.name(); });

/// What SDL can tell of the display, which never includes what of it is usable here, and where the window then opens
/// on a bare one.
struct KnownBounds {
    bool whole;
    Size screen;
    Rect place;

    std::string name() const {
        return fmt::format("{}{:.0f}x{:.0f}", whole ? "whole" : "nothing", screen.width, screen.height);
    }
    friend void PrintTo(const KnownBounds& known, std::ostream* out) { *out << known.name(); }
};

class UnknownDisplay : public BareDisplay, public testing::WithParamInterface<KnownBounds> {
protected:
    UnknownDisplay() : BareDisplay(fmt::format("{:.0f}x{:.0f}", GetParam().screen.width, GetParam().screen.height)) {}

    void SetUp() override {
        BareDisplay::SetUp();
        usableBoundsUnknown = true;
        boundsUnknown = !GetParam().whole;
    }
    void TearDown() override {
        usableBoundsUnknown = boundsUnknown = false;
        BareDisplay::TearDown();
    }
};

TEST_P(UnknownDisplay, TheFirstWindowFallsBackToTheWholeDisplayAndThenToTheDesignsSizeWhereItWasMade) {
    run(false, {});
    EXPECT_EQ(onScreen, GetParam().place)
        << onScreen.width << " x " << onScreen.height << " at " << onScreen.x << ", " << onScreen.y;
    const Rect place = GetParam().place;
    if (Rect::of(GetParam().screen).contains({place.right(), place.top()})) {
        EXPECT_THAT(heard.back(), testing::EndsWith("5 of 5 red"));
    }
}

// Where nothing is known, the window keeps the place where SDL made it, in the middle of a small square: nothing asks
// SDL to centre it from what it cannot tell, which on a low screen put the title bar above the screen.
INSTANTIATE_TEST_SUITE_P(Bare, UnknownDisplay,
                         testing::Values(KnownBounds{true, {1280, 1024}, {340, 61, 600, 901}},
                                         KnownBounds{false, {1280, 1024}, {608, 480, 320, 480}},
                                         KnownBounds{false, {640, 400}, {288, 168, 320, 480}}),
                         [](const auto& known) { return known.param.name(); });

/// The game's window as the window manager has it: where the window and its frame lie, and whether it is maximised or
/// full screen.
struct Placed {
    Rect window;
    Rect frame;
    bool maximised = false;
    bool fullscreen = false;

    bool operator==(const Placed&) const = default;
    friend void PrintTo(const Placed& placed, std::ostream* out) {
        *out << fmt::format("{} x {} at {}, {} in {} x {} at {}, {}{}{}", placed.window.width, placed.window.height,
                            placed.window.x, placed.window.y, placed.frame.width, placed.frame.height, placed.frame.x,
                            placed.frame.y, placed.maximised ? ", maximised" : "",
                            placed.fullscreen ? ", full screen" : "");
    }
};

constexpr Rect kManagedScreen{0, 0, 1024, 768};

/// Asks the window manager to maximise the window both ways, as the button on its title bar does.
void maximise(Display* connection, ::Window window) {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .display = connection,
                     .window = window,
                     .message_type = XInternAtom(connection, "_NET_WM_STATE", False),
                     .format = 32};
    constexpr long kAdd = 1;
    constexpr long kFromThePlayer = 2;
    event.xclient.data.l[0] = kAdd;
    event.xclient.data.l[1] = long(XInternAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] = long(XInternAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = kFromThePlayer;
    XSendEvent(connection, DefaultRootWindow(connection), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(connection);
}

/// What the player does to the window before pressing F11, and how it stands once the window manager has done it.
struct WayIn {
    std::string name;
    std::function<void(Display*, ::Window)> act;
    std::function<bool(const Placed&)> done;

    friend void PrintTo(const WayIn& way, std::ostream* out) { *out << way.name; }
};

/// A window manager that maximises windows and makes them full screen, started with a configuration of the test's own
/// so that a user's cannot change what it does.
struct Maximiser {
    std::string name;
    std::vector<std::string> options;
    std::string configurationFlag;
    std::string configuration;

    friend void PrintTo(const Maximiser& manager, std::ostream* out) { *out << manager.name; }
};

/// A display under a window manager that maximises. The test plays the player's part in steps, and each
/// step waits, within a bound, until the window has stood still as the last one asked.
class ManagedWindow : public BareDisplay, public testing::WithParamInterface<std::tuple<Maximiser, WayIn>> {
protected:
    using Clock = std::chrono::steady_clock;

    static constexpr float kPollSeconds = 0.05f;
    /// A window manager may pass through a state on its way to another: a step counts once it has lasted this many
    /// polls.
    static constexpr int kStillPolls = 3;
    /// The game asks again once the window has stood still for the placer's settling time, and gives up on a request
    /// that shows nothing within its patience, so the player's part begins once the window has stood still that long.
    static constexpr int kPlacedPolls =
        int(std::chrono::duration<float>(WindowPlacerTimes::kPatience).count() / kPollSeconds) + kStillPolls;

    /// Once the window stands so that `holds`, for `stillPolls` polls, `then` acts on it.
    struct Step {
        std::string awaited;
        std::function<bool(const Placed&)> holds;
        std::function<void(const Placed&)> then;
        int stillPolls = kStillPolls;
    };
    /// However busy the machine, a window manager does what it is asked within this.
    static constexpr Clock::duration kPatience = 10s;

    ManagedWindow() : BareDisplay(fmt::format("{:.0f}x{:.0f}", kManagedScreen.width, kManagedScreen.height)) {}

    void SetUp() override {
        BareDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const Maximiser& manager = std::get<Maximiser>(GetParam());
        const std::string program = findProgram(manager.name);
        if (program.empty()) GTEST_SKIP() << manager.name << " is not installed; scripts/setup installs it";
        const auto configuration = _configuration.path() / "configuration";
        std::ofstream(configuration) << manager.configuration;
        std::vector<std::string> arguments{program};
        arguments.insert(arguments.end(), manager.options.begin(), manager.options.end());
        arguments.insert(arguments.end(), {manager.configurationFlag, configuration});
        _manager.emplace(arguments);
        connection = XOpenDisplay((":" + display).c_str());
        ASSERT_TRUE(connection);
        // It is ready once it names the window that shows it runs.
        const auto running = [this] {
            return !listOf(DefaultRootWindow(connection), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
        };
        for (const auto deadline = Clock::now() + kPatience; !running() && Clock::now() < deadline;) {
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(running()) << manager.name << " did not start";
    }
    void TearDown() override {
        if (connection) XCloseDisplay(connection);
        _manager.reset();
        BareDisplay::TearDown();
    }

    /// Shows a red design area and plays the steps in turn, the last of which closes the window.
    void play(std::vector<Step> steps) {
        std::string error;
        const auto device = Device::openOnDisplay("", error);
        ASSERT_TRUE(device) << error;
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(device->getWindow(), &system));
        game = system.info.x11.window;
        stage->addChild(ColorLayer::create(kRed));
        const Listener fingers =
            stage->listenToFingers({.began = [this](const Touch& touch) { touched = touch.location; }});
        _steps = std::move(steps);
        _deadline = Clock::now() + kPatience;
        stage->after(kPollSeconds, [this] { poll(); });
        EXPECT_TRUE(engine::Window(device, {.fullscreen = startInFullScreen}).run(*this));
    }

    Display* connection = nullptr; ///< The test's own, as the window manager's buttons would be.
    ::Window game = 0;
    bool startInFullScreen = false;
    Placed last;
    std::optional<Vec2> touched;

private:
    void poll() {
        const Placed now = placed();
        _still = now == last ? _still + 1 : 0;
        last = now;
        const Step& step = _steps[_next];
        if (step.holds(now) && _still >= step.stillPolls) {
            step.then(now);
            _still = 0;
            _deadline = Clock::now() + kPatience;
            if (++_next == _steps.size()) return;
        } else if (Clock::now() > _deadline) {
            ADD_FAILURE() << "The window never stood " << step.awaited << "; it stands " << testing::PrintToString(now);
            return director().quit();
        }
        stage->after(kPollSeconds, [this] { poll(); });
    }

    Placed placed() const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(connection, game, &attributes);
        int x = 0;
        int y = 0;
        ::Window child = 0;
        XTranslateCoordinates(connection, game, attributes.root, 0, 0, &x, &y, &child);
        const auto states = listOf(game, "_NET_WM_STATE", XA_ATOM);
        const auto has = [&](const char* state) {
            return std::ranges::count(states, XInternAtom(connection, state, False)) > 0;
        };
        return {{float(x), float(y), float(attributes.width), float(attributes.height)},
                outermostAround(connection, game, attributes.root),
                has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ"),
                has("_NET_WM_STATE_FULLSCREEN")};
    }

    /// A property that lists atoms or windows, empty where the window has none.
    std::vector<unsigned long> listOf(::Window window, const char* property, Atom type) const {
        constexpr long kLongest = 64;
        return readListProperty(connection, window, property, type, kLongest);
    }

    TemporaryFolder _configuration;
    std::optional<ChildProcess> _manager;
    std::vector<Step> _steps;
    std::size_t _next = 0;
    Clock::time_point _deadline;
    int _still = 0;
};

TEST_P(ManagedWindow, ComesBackFromFullScreenAsItWentInWhollyOnTheScreen) {
    const WayIn& way = std::get<WayIn>(GetParam());
    const auto pressF11 = [](const Placed&) {
        SDL_Event press = f11();
        SDL_PushEvent(&press);
    };
    Placed before;
    play({
        {"framed and placed", [](const Placed& now) { return now.frame != now.window; },
         [&](const Placed&) { way.act(connection, game); }, kPlacedPolls},
        {way.name, way.done,
         [&](const Placed& now) {
             before = now;
             pressF11(now);
         }},
        {"over the whole screen", [](const Placed& now) { return now.fullscreen && now.window == kManagedScreen; },
         pressF11},
        {"as it went in", [&](const Placed& now) { return now == before; },
         [](const Placed& now) {
             // A click in the middle of the window lands in the middle of the design; then the player leaves.
             SDL_Event events[] = {click(int(now.window.width / 2), int(now.window.height / 2)), {.type = SDL_QUIT}};
             for (SDL_Event& event : events) SDL_PushEvent(&event);
         }},
    });
    EXPECT_EQ(last, before);
    const auto whollyOnTheScreen = [](const Rect& frame) {
        return kManagedScreen.contains(frame.origin()) && kManagedScreen.contains({frame.right(), frame.top()});
    };
    EXPECT_TRUE(whollyOnTheScreen(last.frame)) << testing::PrintToString(last);
    ASSERT_TRUE(touched);
    EXPECT_NEAR(touched->x, 160, 1);
    EXPECT_NEAR(touched->y, 240, 1);
}

/// The window as opened, straight into full screen.
class StartedInFullScreen : public ManagedWindow {};

TEST_P(StartedInFullScreen, KeepsTheFocusOnLeavingIt) {
    startInFullScreen = true;
    const auto focused = [this] {
        ::Window focus = 0;
        int revert = 0;
        XGetInputFocus(connection, &focus, &revert);
        return focus;
    };
    std::vector<::Window> focus;
    play({
        {"over the whole screen", [](const Placed& now) { return now.fullscreen && now.window == kManagedScreen; },
         [&](const Placed&) {
             focus.push_back(focused());
             SDL_Event press = f11();
             SDL_PushEvent(&press);
         }},
        {"framed in a window", [](const Placed& now) { return !now.fullscreen && now.frame != now.window; },
         [&](const Placed&) {
             focus.push_back(focused());
             SDL_Event quit{.type = SDL_QUIT};
             SDL_PushEvent(&quit);
         },
         kPlacedPolls},
    });
    EXPECT_THAT(focus, testing::ElementsAre(game, game));
}

const Maximiser kMaximisers[] = {
    Maximiser{"openbox", {"--sm-disable"}, "--config-file", R"(<openbox_config xmlns="http://openbox.org/3.4/rc"/>)"},
    // Without the window that shows the workspaces, which would take a corner of the screen.
    Maximiser{"ctwm", {"-W"}, "-f", ""},
};
const WayIn kOpened{"opened", [](Display*, ::Window) {}, [](const Placed&) { return true; }};

std::string managedName(const testing::TestParamInfo<std::tuple<Maximiser, WayIn>>& managed) {
    return std::get<Maximiser>(managed.param).name + "_" + std::get<WayIn>(managed.param).name;
}

INSTANTIATE_TEST_SUITE_P(Managers, StartedInFullScreen,
                         testing::Combine(testing::ValuesIn(kMaximisers), testing::Values(kOpened)), managedName);

INSTANTIATE_TEST_SUITE_P(Managers, ManagedWindow,
                         testing::Combine(testing::ValuesIn(kMaximisers),
                                          testing::Values(kOpened,
                                                          WayIn{"resized",
                                                                [](Display* connection, ::Window window) {
                                                                    XMoveResizeWindow(connection, window, 40, 50, 500,
                                                                                      600);
                                                                    XFlush(connection);
                                                                },
                                                                [](const Placed& now) {
                                                                    return now.window.size() == Size{500, 600};
                                                                }},
                                                          WayIn{"maximised", maximise,
                                                                [](const Placed& now) {
                                                                    return now.maximised &&
                                                                           now.frame.size() == kManagedScreen.size();
                                                                }})),
                         managedName);

} // namespace
