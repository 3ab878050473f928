#include "engine/Window.h"

#include "engine/base/StepClock.h"
#include "engine/graphics/Device.h"
#include "tests/engine/PixelFixture.h"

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
        EXPECT_TRUE(Window(device, {}).run(*this));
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

TEST_F(Desktop, TheWheelPinchesWithoutPressingAnything) {
    const Listener button =
        stage->listenToTouches({.began = [](const Touch&) { return true; }, .moved = note("pressed")});
    const Listener fingers = stage->listenToFingers({.moved = note("moved"), .ended = note("tapped")});
    run({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1, .mouseX = 260, .mouseY = 380}}});

    EXPECT_THAT(heard, testing::ElementsAre("moved 58 100", "moved 142 100"));
}

} // namespace
