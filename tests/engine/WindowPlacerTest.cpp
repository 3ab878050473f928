#include "engine/WindowPlacer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = WindowPlacer::Clock;

constexpr Size kDesign{320, 480};
constexpr auto kFrameTime = 16ms;
constexpr auto kTick = 1ms;

/// A window manager reduced to what the placer can see of it: how it frames the window, how it counts a place, how
/// late it carries out a request, and whether it keeps the frame inside the desktop. The player may move or resize
/// the window at a given moment, as another program would.
struct Manager {
    WindowFrame frame{.top = 20, .left = 2, .bottom = 2, .right = 2};
    bool placesFrame = false;
    std::chrono::milliseconds delay{};
    /// Keeps the frame inside the desktop, moving it, and shrinking the window where it is too large.
    bool keepsInside = false;
    /// Above zero, the window is framed by its border alone at first, and the title bar comes this much later.
    std::chrono::milliseconds titleLate{};
    bool refuses = false;
    /// Where it places the frame, it puts the frame's inside at the asked point and its border of this width outside,
    /// as twm does.
    float border = 0;
};

/// What the player does, and when, counted from when the window is shown.
struct Player {
    std::chrono::milliseconds at{};
    std::optional<Vec2> moveTo;
    std::optional<Size> resizeTo;
    bool maximises = false;
};

struct Row {
    std::string name;
    Size screen;
    Manager manager;
    std::optional<Player> player;
    /// The window leaves full screen, with the size asked for, where the manager puts it: at the desktop's top left.
    bool leavingFullScreen = false;
};

/// The placer against a manager, frame by frame, until it is done.
class Placing {
public:
    explicit Placing(const Row& row) : _row(row), _desktop(Rect::of(row.screen)) {
        const DisplayBounds display{_desktop, _desktop};
        const FirstWindowPlace asked = firstWindowPlace(kDesign, display, {});
        _origin = row.leavingFullScreen ? Vec2{row.manager.frame.left, row.manager.frame.top} : *asked.origin;
        _size = asked.size;
        WindowPlacer placer(kDesign, display, asked, _start, row.leavingFullScreen);
        const auto end = _start + WindowPlacerTimes::kLongest + 1s;
        auto nextFrame = _start;
        bool playerActed = false;
        for (auto now = _start; now < end; now += kTick) {
            // The manager frames the window at once, where it stands.
            if (!_framed) frameWindow();
            if (row.manager.titleLate > 0ms && !_titled && now - _start >= row.manager.titleLate) layOutTitle();
            while (!_pending.empty() && _pending.front().first <= now) {
                carryOut(_pending.front().second);
                _pending.pop_front();
            }
            if (row.player && !playerActed && now - _start >= row.player->at) {
                playerActed = true;
                play(*row.player);
            }
            if (_changed) placer.saw(sighting(), now);
            _changed = false;
            if (now < nextFrame) continue;
            nextFrame += kFrameTime;
            if (const auto request = placer.step(now)) {
                ++requests;
                if (!row.manager.refuses) _pending.emplace_back(now + row.manager.delay, *request);
            }
        }
        done = placer.phase() == WindowPlacer::Phase::Done;
        yielded = placer.yielded();
    }

    Rect window() const { return {_origin.x, _origin.y, _size.width, _size.height}; }
    Rect outer() const {
        const WindowFrame f = frameNow();
        return {_origin.x - f.left, _origin.y - f.top, _size.width + f.left + f.right, _size.height + f.top + f.bottom};
    }
    WindowFrame frameNow() const {
        WindowFrame f = _row.manager.frame;
        if (_row.manager.titleLate > 0ms && !_titled) f.top = f.bottom;
        return f;
    }
    /// The nearest top left to this one that keeps the frame on the desktop.
    Vec2 keptInside(Vec2 origin) const {
        const WindowFrame f = frameNow();
        return {std::clamp(origin.x, _desktop.x + f.left, _desktop.right() - f.right - _size.width),
                std::clamp(origin.y, _desktop.y + f.top, _desktop.top() - f.bottom - _size.height)};
    }
    bool whole(const Rect& frame) const {
        return _desktop.contains(frame.origin()) && _desktop.contains({frame.right(), frame.top()});
    }

    int requests = 0;
    bool done = false;
    bool yielded = false;
    /// Each frame that a request of the game's left, and whether it lay wholly on the desktop.
    std::vector<bool> wholeAfterRequests;

private:
    WindowSighting sighting() const { return {_origin, _size, _framed ? frameNow() : WindowFrame{}, _held}; }

    void frameWindow() {
        _framed = _changed = true;
        keepInside();
    }

    /// The frame grows upwards inside itself, and the window moves down in it.
    void layOutTitle() {
        _titled = _changed = true;
        _origin.y += frameNow().top - _row.manager.frame.bottom;
    }

    void carryOut(const WindowPlacer::Request& request) {
        const WindowFrame f = frameNow();
        if (request.size) _size = *request.size;
        // A resize alone keeps the frame's top left where it is.
        const float border = _row.manager.border;
        const Vec2 lead = _row.manager.placesFrame ? Vec2{f.left - border, f.top - border} : Vec2{};
        if (request.origin) _origin = *request.origin + lead;
        keepInside();
        _changed = true;
        wholeAfterRequests.push_back(whole(outer()));
    }

    void keepInside() {
        if (!_row.manager.keepsInside) return;
        const WindowFrame f = frameNow();
        _size.width = std::min(_size.width, _desktop.width - f.left - f.right);
        _size.height = std::min(_size.height, _desktop.height - f.top - f.bottom);
        _origin.x = std::clamp(_origin.x, _desktop.x + f.left, _desktop.right() - f.right - _size.width);
        _origin.y = std::clamp(_origin.y, _desktop.y + f.top, _desktop.top() - f.bottom - _size.height);
    }

    void play(const Player& player) {
        if (player.moveTo) _origin = *player.moveTo;
        if (player.resizeTo) _size = *player.resizeTo;
        _held = player.maximises;
        _changed = true;
    }

    Row _row;
    Rect _desktop;
    Clock::time_point _start = Clock::now();
    Vec2 _origin;
    Size _size;
    bool _framed = false;
    bool _titled = false;
    bool _held = false;
    bool _changed = false;
    std::deque<std::pair<Clock::time_point, WindowPlacer::Request>> _pending;
};

TEST(WindowPlacer, PlacesTheFrameWhollyAndCentredOnTheDesktopUnderEveryKindOfManager) {
    const Manager windowAt;
    const Manager frameAt{.placesFrame = true};
    const Manager late{.delay = 300ms};
    const Manager lateFrameAt{.placesFrame = true, .delay = 300ms};
    // As icewm does at 640 x 400: it keeps the frame inside the desktop, and shrinks the window to fit.
    const Manager keeper{.frame = {.top = 20, .left = 4, .bottom = 4, .right = 4}, .keepsInside = true};
    const Manager titling{.frame = {.top = 20, .left = 1, .bottom = 1, .right = 1}, .placesFrame = true};
    const Row rows[] = {
        {"window at the point", {1024, 768}, windowAt},
        {"window at the point, low", {640, 400}, windowAt},
        {"frame at the point", {1024, 768}, frameAt},
        {"frame at the point, low", {640, 400}, frameAt},
        {"late", {1280, 1024}, late},
        {"late, frame at the point", {640, 400}, lateFrameAt},
        {"kept inside", {640, 400}, keeper},
        {"kept inside, tall", {1280, 1024}, keeper},
        {"title bar 100 ms late", {640, 400}, {.frame = titling.frame, .placesFrame = true, .titleLate = 100ms}},
        {"title bar 400 ms late", {640, 400}, {.frame = titling.frame, .placesFrame = true, .titleLate = 400ms}},
        {"title bar 1500 ms late", {640, 400}, {.frame = titling.frame, .placesFrame = true, .titleLate = 1500ms}},
        {"title bar 1500 ms late, window at the point", {800, 600}, {.titleLate = 1500ms}},
        {"title bar 400 ms late, kept inside", {640, 400}, {.keepsInside = true, .titleLate = 400ms}},
        {"frame's inside at the point, low",
         {640, 400},
         {.frame = {.top = 31, .left = 2, .bottom = 2, .right = 2}, .placesFrame = true, .border = 2}},
        {"leaving full screen", {1024, 768}, windowAt, std::nullopt, true},
        {"leaving full screen, frame at the point, low", {640, 400}, frameAt, std::nullopt, true},
    };
    for (const Row& row : rows) {
        const Placing run(row);
        const Rect outer = run.outer();
        const WindowFrame frame = run.frameNow();
        const Rect desktop = Rect::of(row.screen);
        const FirstWindowPlace place = firstWindowPlace(kDesign, {desktop, desktop}, frame);
        EXPECT_TRUE(run.whole(outer)) << row.name;
        EXPECT_EQ(run.window(), Rect(place.origin->x, place.origin->y, place.size.width, place.size.height))
            << row.name;
        EXPECT_TRUE(run.done) << row.name;
        EXPECT_FALSE(run.yielded) << row.name;
        // The late title's answer comes on top of the placing's own requests.
        EXPECT_LE(run.requests, WindowPlacer::kMostRequests + 1) << row.name;
        // No request of the placer's leaves any part of the frame off the desktop.
        EXPECT_THAT(run.wholeAfterRequests, testing::Each(true)) << row.name;
    }
}

TEST(WindowPlacer, LeavesTheWindowWhereThePlayerPutsItInItsFirstMoments) {
    std::vector<Row> rows;
    const Manager managers[] = {{}, {.placesFrame = true}, {.delay = 300ms}, {.keepsInside = true}};
    for (const auto at : {100ms, 200ms, 350ms, 500ms, 1200ms}) {
        for (std::size_t kind = 0; kind < std::size(managers); ++kind) {
            rows.push_back({fmt::format("moved at {} ms, manager {}", at.count(), kind),
                            {1024, 768},
                            managers[kind],
                            Player{.at = at, .moveTo = Vec2{40, 40}}});
            rows.push_back({fmt::format("moved at {} ms, manager {}, 800 x 600", at.count(), kind),
                            {800, 600},
                            managers[kind],
                            Player{.at = at, .moveTo = Vec2{400, 200}}});
            rows.push_back({fmt::format("resized at {} ms, manager {}", at.count(), kind),
                            {1024, 768},
                            managers[kind],
                            Player{.at = at, .resizeTo = Size{500, 600}}});
        }
    }
    for (const Row& row : rows) {
        const Placing run(row);
        EXPECT_TRUE(run.yielded) << row.name;
        if (row.player->moveTo) {
            // A late manager carries out the game's last request after the player's move; the placer takes it back,
            // but keeps the frame on the desktop.
            const Vec2 kept = run.keptInside(*row.player->moveTo);
            EXPECT_THAT(run.window().origin(), testing::AnyOf(*row.player->moveTo, kept)) << row.name;
        }
        if (row.player->resizeTo) {
            EXPECT_EQ(run.window().size(), *row.player->resizeTo) << row.name;
        }
        EXPECT_THAT(run.wholeAfterRequests, testing::Each(true)) << row.name;
    }
}

TEST(WindowPlacer, FitsTheSizeOfAWindowMovedBeforeItWasPlacedToItsFrame) {
    // The size that the game first gives the window leaves no room for the frame on a low desktop.
    const Manager managers[] = {{}, {.placesFrame = true}, {.delay = 300ms}};
    for (std::size_t kind = 0; kind < std::size(managers); ++kind) {
        const Placing run(
            {fmt::format("manager {}", kind), {640, 400}, managers[kind], Player{.at = 100ms, .moveTo = Vec2{40, 20}}});
        EXPECT_TRUE(run.yielded) << kind;
        EXPECT_EQ(run.window().origin(), Vec2(40, 20)) << kind;
        EXPECT_TRUE(run.whole(run.outer())) << kind;
        EXPECT_EQ(run.requests, 1) << kind;
    }
}

TEST(WindowPlacer, StopsAtAMaximisedWindowAndAtAManagerThatDoesNothing) {
    const Placing maximised({"maximised", {1024, 768}, {}, Player{.at = 200ms, .maximises = true}});
    EXPECT_TRUE(maximised.yielded);
    EXPECT_TRUE(maximised.done);

    const Placing refused({"refuses", {1024, 768}, {.refuses = true}});
    EXPECT_TRUE(refused.done);
    EXPECT_FALSE(refused.yielded);
    // The first request shows that nothing comes of asking.
    EXPECT_EQ(refused.requests, 1);
}

TEST(WindowPlacer, LeavesAWindowWhereNothingIsKnownOfTheDisplayToTheManager) {
    WindowPlacer placer(kDesign, {}, {kDesign, std::nullopt}, Clock::now());
    EXPECT_EQ(placer.phase(), WindowPlacer::Phase::Done);
    EXPECT_EQ(placer.step(Clock::now() + 1s), std::nullopt);
}

} // namespace
