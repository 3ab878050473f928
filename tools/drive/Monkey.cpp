#include "tools/drive/Monkey.h"

#include "Classes/core/Text.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/map/CastleMap.h"
#include "Classes/map/MapScene.h"
#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "platform/desktop/TextDialog.h"
#include "tools/drive/ScriptedPlayer.h"
#include "tools/drive/Sights.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

namespace {

/// The monkey's own fingers, apart from the one the player taps and drags with.
constexpr Input::Finger kFirstFinger = 7;
constexpr Input::Finger kSecondFinger = 8;
constexpr std::size_t kMovesRemembered = 12;
/// How many texts, from the top down, a player in a hurry to leave reads.
constexpr std::size_t kTopmostTexts = 4;
/// Drawing costs more than the rest of a step; once a second of game time is enough to try every picture.
constexpr int kStepsPerDrawing = 60;

/// How often each kind of move comes, out of the sum of the column.
enum class Move { Tap, Stroke, TwoFingers, Wheel, Back, Background, Type, Rest };
constexpr std::pair<Move, int> kMoveWeights[] = {
    {Move::Tap, 55}, {Move::Stroke, 12},    {Move::TwoFingers, 7}, {Move::Wheel, 3},
    {Move::Back, 9}, {Move::Background, 2}, {Move::Type, 2},       {Move::Rest, 14},
};

/// What a name field may be given, by a careless or a mischievous hand.
const std::string kOddTexts[] = {
    "",
    " ",
    "Ana",
    "%s%n%d",
    "a,b;c",
    "\"quoted\"",
    "one\ntwo",
    "\xC3",
    "\xFF\xFE",
    "Ñandú 🦊",
    std::string(300, 'W'),
};

/// What leads out of each screen where the back key does nothing, as a player who has been there knows: the GO arrow
/// of a level's or a duel's results, and the way back from a level's or a duel's game over. Texts are the English
/// ones, looked for in the game's language.
struct WayOut {
    Sight::Kind kind;
    const char* name;
};
constexpr WayOut kWaysOut[] = {
    {Sight::Kind::Frame, "icono_go.png"},
    {Sight::Kind::Text, "RETURN TO MAP"},
    {Sight::Kind::Text, "RETURN"},
};

/// The topmost way out in view.
std::optional<Sight> findWayOut() {
    for (const Sight& sight : sights::all()) {
        const auto leads = [&sight](const WayOut& way) {
            return way.kind == sight.kind &&
                   sight.name == (way.kind == Sight::Kind::Text ? translate(way.name) : way.name);
        };
        if (std::ranges::any_of(kWaysOut, leads)) return sight;
    }
    return std::nullopt;
}

std::string describe(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

} // namespace

bool isAtTitleOrMap() {
    if (director().isChangingScene()) return false;
    return sights::node<PresentationScene>() || sights::node<MapScene>() || sights::node<CastleMap>();
}

// Playing

bool Monkey::visit(std::string_view screen, std::span<const int> arguments, float seconds) {
    const double end = _player.getSeconds() + seconds;
    while (_player.getSeconds() < end) {
        if (_player.hasQuit() && !_player.relaunch()) return false;
        note(fmt::format("open {} {}", screen, fmt::join(arguments, " ")));
        if (!_player.open(screen, arguments)) return false;
        play(std::min<double>(kSecondsPerVisit, end - _player.getSeconds()));
        if (!leave()) return _player.fail(fmt::format("monkey {} from {}: {}", _seed, screen, _player.getError()));
    }
    return true;
}

void Monkey::play(float seconds) {
    const double end = _player.getSeconds() + seconds;
    long drawnAt = 0;
    while (_player.getSeconds() < end) {
        if (_player.hasQuit()) {
            note("the game quit, and starts again");
            if (!_player.relaunch()) return;
        }
        move();
        // Only a screenshot draws in the scripted player, and drawing has faults of its own to find.
        const auto step = std::lround(_player.getSeconds() / kStepSeconds);
        if (step - drawnAt >= kStepsPerDrawing && !_player.hasQuit()) {
            renderer().buildFrame(1 + below(2));
            drawnAt = step;
        }
    }
}

void Monkey::move() {
    // A dialog that asks for a name is answered more often than not.
    if (TextDialog::findOpen() && below(3) > 0) return type();
    int total = 0;
    for (const auto& [move, weight] : kMoveWeights) total += weight;
    int roll = below(total);
    const auto* chosen = std::begin(kMoveWeights);
    while (roll >= chosen->second) roll -= chosen++->second;

    switch (chosen->first) {
        case Move::Tap: return tapSomething();
        case Move::Stroke: return stroke();
        case Move::TwoFingers: return useTwoFingers();
        case Move::Wheel: return turnWheel();
        case Move::Back: note("back"); return _player.back();
        case Move::Background: return visitBackground();
        case Move::Type: return type();
        case Move::Rest: return rest();
    }
}

void Monkey::tapSomething(bool preferringTexts) {
    tap(somewhereInView(preferringTexts));
}

void Monkey::tap(const Target& target) {
    const auto& [point, on] = target;
    // Mostly quick, now and then held down, and now and then again and again as an impatient player does.
    const float held = below(6) == 0 ? between(0.3f, 2) : between(0, 0.1f);
    const int times = below(8) == 0 ? 2 + below(3) : 1;
    note(fmt::format("tap {} on {}, held {:.2f} s, {} times", describe(point), on, held, times));
    for (int left = times; left > 0; --left) {
        input().touchBegan(kFirstFinger, point);
        _player.wait(times > 1 ? kStepSeconds * below(3) : held);
        input().touchEnded(kFirstFinger, point);
        if (left > 1) _player.wait(kStepSeconds * below(4));
    }
    _player.wait(between(0, 0.6f));
}

void Monkey::stroke() {
    const Vec2 from = somewhereInView().point;
    const Vec2 to = below(2) == 0 ? somewhereInView().point : anywhere();
    note(fmt::format("drag {} {}", describe(from), describe(to)));
    _player.drag(from, to);
    _player.wait(between(0, 0.4f));
}

/// Pinches, spreads and turns, sometimes with one finger lifted well before the other.
void Monkey::useTwoFingers() {
    if (below(4) == 0) return tapTwoAtOnce();

    const Vec2 centre = somewhereInView().point;
    const float reach = between(10, 120);
    const float startAngle = between(0, 2 * std::numbers::pi_v<float>);
    const float turn = between(-1.5f, 1.5f);
    const float spread = between(0.3f, 2.5f);
    const int steps = 1 + below(30);
    note(fmt::format("two fingers about {} reach {:.0f} spread {:.2f} turn {:.2f}", describe(centre), reach, spread,
                     turn));

    const auto fingerAt = [&](int step, float side) {
        const float done = static_cast<float>(step) / steps;
        const float angle = startAngle + turn * done;
        const float distance = reach * (1 + (spread - 1) * done);
        return centre + Vec2{std::cos(angle), std::sin(angle)} * (side * distance);
    };
    input().touchBegan(kFirstFinger, fingerAt(0, 1));
    if (below(2) == 0) _player.step();
    input().touchBegan(kSecondFinger, fingerAt(0, -1));
    for (int step = 1; step <= steps; ++step) {
        _player.step();
        input().touchMoved(kFirstFinger, fingerAt(step, 1));
        input().touchMoved(kSecondFinger, fingerAt(step, -1));
    }
    input().touchEnded(kSecondFinger, fingerAt(steps, -1));
    if (below(2) == 0) _player.wait(between(0, 0.5f));
    input().touchEnded(kFirstFinger, fingerAt(steps, 1));
    _player.step();
}

/// Two things pressed in the same moment, such as two buttons of one window.
void Monkey::tapTwoAtOnce() {
    const Vec2 first = somewhereInView(true).point;
    const Vec2 second = somewhereInView(true).point;
    note(fmt::format("tap {} and {} at once", describe(first), describe(second)));
    input().touchBegan(kFirstFinger, first);
    input().touchBegan(kSecondFinger, second);
    _player.wait(kStepSeconds * below(4));
    input().touchEnded(kFirstFinger, first);
    input().touchEnded(kSecondFinger, second);
    _player.wait(between(0, 0.6f));
}

/// A few clicks one way, mostly over something in view, where the lists are, now and then in parts of a click as a
/// smooth wheel sends them, and now and then while the finger is down.
void Monkey::turnWheel() {
    const Vec2 over = below(4) == 0 ? anywhere() : somewhereInView().point;
    const float click = (below(2) == 0 ? 1 : -1) * (below(4) == 0 ? between(0.1f, 1) : 1);
    const int clicks = 1 + below(12);
    const bool pressing = below(6) == 0;
    note(fmt::format("wheel at {} by {} clicks of {:.2f}{}", describe(over), clicks, click,
                     pressing ? " with the finger down" : ""));
    if (pressing) input().touchBegan(kFirstFinger, over);
    for (int turned = 0; turned < clicks; ++turned) {
        input().wheel(over, click);
        if (below(2) == 0) _player.step();
    }
    if (pressing) input().touchEnded(kFirstFinger, over);
    _player.wait(between(0, 0.4f));
}

void Monkey::visitBackground() {
    const float away = between(0, 3);
    note(fmt::format("background for {:.1f} s", away));
    _player.setInBackground(true);
    _player.wait(away);
    _player.setInBackground(false);
    _player.step();
}

/// Answers an open text dialog, or types into whatever field has the keyboard.
void Monkey::type() {
    const std::string& text = kOddTexts[below(std::ssize(kOddTexts))];
    note(fmt::format("type {} bytes", text.size()));
    if (!TextDialog::findOpen() || !_player.type(text)) input().textTyped(text);
    _player.step();
}

void Monkey::rest() {
    const float seconds = below(4) == 0 ? between(1, 6) : between(0, 1);
    note(fmt::format("wait {:.1f} s", seconds));
    _player.wait(seconds);
}

// Leaving

bool Monkey::leave(float patience) {
    const double end = _player.getSeconds() + patience;
    bool pressedBack = false;
    while (!_player.hasQuit() && !isAtTitleOrMap()) {
        if (_player.getSeconds() >= end) {
            return _player.fail(fmt::format("the screen still held the player after {} s; the last moves: {}", patience,
                                            describeLastMoves()));
        }
        // As a player would: the back key, and between two presses a look at what it brought and a tap on a button,
        // which mostly bears words, or on the way out of a screen that the back key cannot leave.
        pressedBack = !pressedBack;
        if (pressedBack) {
            note("back, to leave");
            _player.back();
        } else if (const auto wayOut = findWayOut(); wayOut && below(4) > 0) {
            tap({wayOut->bounds.centre(), wayOut->name});
        } else {
            tapSomething(true);
        }
        _player.wait(pressedBack ? between(1, 2) : between(0.5f, 1.5f));
    }
    return true;
}

// Aiming

Vec2 Monkey::anywhere() {
    const Size screen = screenSize();
    return {between(0, screen.width), between(0, screen.height)};
}

Monkey::Target Monkey::somewhereInView(bool preferringTexts) {
    auto inView = sights::all();
    if (preferringTexts && below(4) > 0) {
        std::erase_if(inView, [](const Sight& sight) { return sight.kind != Sight::Kind::Text; });
        // The eye goes first to what lies on top, such as an open window.
        if (inView.size() > kTopmostTexts) inView.resize(kTopmostTexts);
    }
    if (inView.empty() || below(5) == 0) return {anywhere(), "anywhere"};
    const Sight& sight = inView[below(static_cast<int>(inView.size()))];
    const Rect& bounds = sight.bounds;
    if (below(2) == 0) return {bounds.centre(), sight.name};
    return {{bounds.x + between(0, bounds.width), bounds.y + between(0, bounds.height)}, sight.name};
}

// What it did

void Monkey::note(std::string what) {
    _lastMoves.push_back(fmt::format("at {:.2f} s: {}", _player.getSeconds(), std::move(what)));
    if (_lastMoves.size() > kMovesRemembered) _lastMoves.pop_front();
}

std::string Monkey::describeLastMoves() const {
    std::string moves;
    for (const std::string& move : _lastMoves) moves += (moves.empty() ? "" : "; ") + move;
    return moves;
}
