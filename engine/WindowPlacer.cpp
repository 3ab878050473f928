#include "engine/WindowPlacer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// What rounding and a manager's own arithmetic may add to a place or a size.
constexpr float kSlackPoints = 2;

/// One axis of the window: where it starts, and how long it is.
struct Span {
    float at = 0;
    float length = 0;
};

/// Whether a manager asked for `asked` may have put the window as `seen` along one axis, when it stood at `before`.
/// It may keep the window where it stands, put the window or its frame at the asked point, or keep the frame inside
/// the desktop, moving it or shrinking the window, where the asked place would leave it outside.
bool explainsAlong(Span asked, Span before, Span seen, float frameBefore, float frameAfter, Span desktop) {
    const float reach = frameBefore + frameAfter;
    const float end = desktop.at + desktop.length;
    const bool askedOverflowsLength = asked.length + reach > desktop.length;
    const bool lengthExplained =
        std::abs(seen.length - asked.length) <= kSlackPoints || seen.length == before.length ||
        (seen.length < asked.length && askedOverflowsLength && seen.length + reach <= desktop.length + kSlackPoints);
    const bool touchesStart = std::abs(seen.at - frameBefore - desktop.at) <= kSlackPoints;
    // A manager may leave the far border under a panel.
    const bool touchesEnd = std::abs(seen.at + seen.length + frameAfter - end) <= frameAfter + kSlackPoints;
    const bool placeExplained = seen.at == before.at || std::abs(seen.at - asked.at) <= reach + kSlackPoints ||
                                (touchesStart && asked.at - reach < desktop.at) ||
                                (touchesEnd && asked.at + asked.length + reach > end);
    return lengthExplained && placeExplained;
}

/// Learns how a manager counted a place along one axis, from how far the window went from the asked point, where the
/// frame reaches `lead` before the window. What a manager that kept the window inside the desktop did teaches nothing
/// new once something is known.
void learnAlong(WindowPlacer::Counting& counting, float moved, float lead, float reach) {
    if (lead > kSlackPoints && std::abs(moved - lead) <= kSlackPoints) {
        // A manager may count the frame's border as it does not count the rest: what it adds is kept to the point.
        counting = {.known = true, .fromFrame = true, .offsetPoints = moved - lead};
    } else if (std::abs(moved) <= kSlackPoints) {
        // With a frame this thin before the window, the two ways of counting cannot be told apart yet.
        counting = {.known = true, .ambiguous = lead <= kSlackPoints, .offsetPoints = moved};
    } else if (!counting.known) {
        counting = {.known = true, .offsetPoints = std::clamp(moved, -reach, reach)};
    }
}

/// How far before the asked point the window is to be asked for along one axis, so that the manager puts it there;
/// none where that is not known.
std::optional<float> shiftAlong(const WindowPlacer::Counting& counting, float lead) {
    if (!counting.known || (counting.ambiguous && lead > kSlackPoints)) return std::nullopt;
    return (counting.fromFrame ? lead : 0) + counting.offsetPoints;
}

} // namespace

WindowPlacer::WindowPlacer(Size design, DisplayBounds display, FirstWindowPlace asked, Clock::time_point now,
                           bool managerFirst)
    : _design(design), _display(display), _asked(asked), _askedAt(now), _changedAt(now), _managerFirst(managerFirst) {
    // Where SDL knows no desktop, the manager places the window and nothing is left to decide.
    if (!asked.origin || !display.desktop()) {
        _phase = Phase::Done;
        return;
    }
    // Until the manager acts, the window is as the game asked, with no frame.
    _before = _seen = {*asked.origin, asked.size, {}};
}

void WindowPlacer::saw(const WindowSighting& seen, Clock::time_point now) {
    if (_phase == Phase::Done || seen == _seen) return;
    if (_yielded) {
        // A request of the game's that the manager carried out only after the player's move is taken back.
        _takeBack = _takeBack || (!seen.held && seen.frame == _seen.frame && landed(seen));
        _landed = seen;
        return;
    }
    // On its way out of full screen, the window is still the manager's to place.
    const bool managers = _managerFirst && _requests == 0;
    if (seen.held) {
        if (!managers) yield(false, now);
        return;
    }
    // Only the manager changes the frame, and it may move or resize the window as it does: when it first frames the
    // window, and when it lays out a title bar late. Nobody else's move or resize explains itself.
    if (!managers && seen.frame == _seen.frame && !explains(seen)) {
        // Moved before the game asked anything of the framed window: the size is still the game's, and may not fit
        // with the frame.
        _fitOwed = _requests == 0 && seen.frame != WindowFrame{} && sizeExplained(seen);
        yield(true, now);
        _seen = seen;
        return;
    }
    _seen = seen;
    _changedAt = now;
}

std::optional<WindowPlacer::Request> WindowPlacer::step(Clock::time_point now) {
    if (_phase == Phase::Done) return std::nullopt;
    if (_yielded && std::exchange(_fitOwed, false)) {
        _phase = Phase::Done;
        const Size fits = firstWindowPlace(_design, _display, frameSeen()).size;
        if (fits.width >= _seen.size.width && fits.height >= _seen.size.height) return std::nullopt;
        return Request{std::nullopt,
                       Size{std::min(fits.width, _seen.size.width), std::min(fits.height, _seen.size.height)}};
    }
    if (_yielded) {
        if (!_takeBack && now < _watchEnds) return std::nullopt;
        _phase = Phase::Done;
        if (!_takeBack) return std::nullopt;
        // Counted as the manager counted the request that it carried out, and with the frame kept on the desktop,
        // which the player's own place may not do.
        const Vec2 offset = _landed.origin - *_asked.origin;
        return Request{keptInside(_seen) - offset,
                       _seen.size != _landed.size ? std::optional(_seen.size) : std::nullopt};
    }
    const bool unchanged = _seen == _before;
    const bool settled =
        unchanged ? now - _askedAt >= WindowPlacerTimes::kPatience : now - _changedAt >= WindowPlacerTimes::kSettling;
    if (_phase == Phase::Watching) {
        if (now >= _watchEnds) {
            _phase = Phase::Done;
            return std::nullopt;
        }
        if (_answered || frameSeen() == _placedFrame || now - _changedAt < WindowPlacerTimes::kSettling) {
            return std::nullopt;
        }
        // A frame that changed late has one answer: a request, or two where the first must show how the manager
        // counts a place.
        _answered = true;
        _phase = Phase::Placing;
        const WindowFrame frame = frameSeen();
        const bool counted = shiftAlong(_across, frame.left) && shiftAlong(_down, frame.top);
        _requests = kMostRequests - (counted ? 1 : 2);
        _distancePoints = std::numeric_limits<float>::infinity();
        return askAgain(now);
    }
    if (!settled) return std::nullopt;
    if (_requests > 0 && !unchanged) learn();
    return askAgain(now);
}

void WindowPlacer::learn() {
    // A frame that changed meanwhile may have moved the window on its own.
    if (_seen.frame != _before.frame || _seen.frame == WindowFrame{}) return;
    const WindowFrame frame = frameSeen();
    const Vec2 moved = _seen.origin - *_asked.origin;
    learnAlong(_across, moved.x, frame.left, frame.left + frame.right + kSlackPoints);
    learnAlong(_down, moved.y, frame.top, frame.top + frame.bottom + kSlackPoints);
}

std::optional<WindowPlacer::Request> WindowPlacer::askAgain(Clock::time_point now) {
    const WindowFrame frame = frameSeen();
    const FirstWindowPlace wanted = firstWindowPlace(_design, _display, frame);
    const Vec2 left = *wanted.origin - _seen.origin;
    const float distance = std::abs(left.x) + std::abs(left.y) + std::abs(wanted.size.width - _seen.size.width) +
                           std::abs(wanted.size.height - _seen.size.height);
    // Each request but one that finds out how the manager counts must bring the window nearer, unless the frame
    // changed meanwhile and with it the place.
    const bool nearer = distance < _distancePoints || (_probed && _seen != _before) || _seen.frame != _before.frame;
    if (distance == 0 || _requests >= kMostRequests || !nearer) {
        watchFrom(now);
        return std::nullopt;
    }
    // Along an axis where it is not known whether the manager puts the window or its frame at the asked point, the
    // place is one where the frame lies on the desktop either way: as far from the far side as the frame reaches
    // before the window.
    const std::optional<float> across = shiftAlong(_across, frame.left);
    const std::optional<float> down = shiftAlong(_down, frame.top);
    WindowFrame room = frame;
    if (!across) room.right += frame.left;
    if (!down) room.bottom += frame.top;
    const FirstWindowPlace place = firstWindowPlace(_design, _display, room);
    const Request request{*place.origin - Vec2{across.value_or(0), down.value_or(0)},
                          place.size != _seen.size ? std::optional(place.size) : std::nullopt};
    _probed = !across || !down;
    _asked = {place.size, *request.origin};
    _distancePoints = distance;
    ++_requests;
    _before = _seen;
    _askedAt = _changedAt = now;
    return request;
}

void WindowPlacer::watchFrom(Clock::time_point now) {
    // The answer to a late frame comes within the watch, and does not lengthen it.
    if (!_answered) _watchEnds = now + WindowPlacerTimes::kWatch;
    _phase = Phase::Watching;
    _placedFrame = frameSeen();
}

void WindowPlacer::yield(bool moved, Clock::time_point now) {
    _yielded = true;
    // The manager may still carry out the last request after the player's move: that is watched for a while.
    _phase = moved ? Phase::Watching : Phase::Done;
    _watchEnds = now + WindowPlacerTimes::kPatience;
}

Vec2 WindowPlacer::keptInside(const WindowSighting& seen) const {
    const Rect desktop = *_display.desktop();
    const WindowFrame frame = isPlausibleFrame(seen.frame, desktop.size()) ? seen.frame : WindowFrame{};
    // Where the frame is larger than the desktop, its top left stays on it.
    const auto within = [](float at, float start, float end, float lengthPoints) {
        return std::max(start, std::min(at, end - lengthPoints));
    };
    return {within(seen.origin.x, desktop.x + frame.left, desktop.right() - frame.right, seen.size.width),
            within(seen.origin.y, desktop.y + frame.top, desktop.top() - frame.bottom, seen.size.height)};
}

bool WindowPlacer::landed(const WindowSighting& seen) const {
    const WindowFrame frame = isPlausibleFrame(seen.frame, _display.desktop()->size()) ? seen.frame : WindowFrame{};
    const Vec2 off = seen.origin - *_asked.origin;
    return std::abs(off.x) <= frame.left + frame.right + kSlackPoints &&
           std::abs(off.y) <= frame.top + frame.bottom + kSlackPoints &&
           std::abs(seen.size.width - _asked.size.width) <= kSlackPoints &&
           std::abs(seen.size.height - _asked.size.height) <= kSlackPoints;
}

WindowFrame WindowPlacer::frameSeen() const {
    return isPlausibleFrame(_seen.frame, _display.desktop()->size()) ? _seen.frame : WindowFrame{};
}

bool WindowPlacer::sizeExplained(const WindowSighting& seen) const {
    return std::abs(seen.size.width - _seen.size.width) <= kSlackPoints &&
           std::abs(seen.size.height - _seen.size.height) <= kSlackPoints;
}

bool WindowPlacer::explains(const WindowSighting& seen) const {
    const Rect desktop = *_display.desktop();
    const WindowFrame frame = isPlausibleFrame(seen.frame, desktop.size()) ? seen.frame : WindowFrame{};
    const Vec2 asked = *_asked.origin;
    return explainsAlong({asked.x, _asked.size.width}, {_before.origin.x, _before.size.width},
                         {seen.origin.x, seen.size.width}, frame.left, frame.right, {desktop.x, desktop.width}) &&
           explainsAlong({asked.y, _asked.size.height}, {_before.origin.y, _before.size.height},
                         {seen.origin.y, seen.size.height}, frame.top, frame.bottom, {desktop.y, desktop.height});
}

} // namespace engine
