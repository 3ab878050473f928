#pragma once

#include "engine/Window.h"

#include <chrono>
#include <limits>
#include <optional>

namespace engine {

/// What the window manager has made of the window so far: where the window's top left lies on the desktop, its size
/// without the frame, and the frame.
struct WindowSighting {
    Vec2 origin;
    Size size;
    WindowFrame frame;
    /// Maximised or full screen: the window is where the manager or the player holds it.
    bool held = false;
    bool operator==(const WindowSighting&) const = default;
};

/// How long the placer waits and watches. Tests that wait for it take these.
struct WindowPlacerTimes {
    using Duration = std::chrono::steady_clock::duration;
    /// How long the window must show no change before the manager is taken to have done with a request: some lay out
    /// their title bar a little after framing the window.
    static constexpr Duration kSettling = std::chrono::milliseconds(150);
    /// How long a manager may take to carry out a request; one that does nothing by then will not.
    static constexpr Duration kPatience = std::chrono::seconds(1);
    /// How long the placer goes on watching, without asking, once the window is placed: a manager may lay out its
    /// title bar well after framing the window, and the placer answers that once.
    static constexpr Duration kWatch = std::chrono::seconds(3);
    /// The longest that placing can take: the first sight, the four requests and the two of a late frame's answer
    /// each waited for in full, then the watch.
    static constexpr Duration kLongest = 7 * kPatience + kWatch;
};

/// Decides where to ask the window manager to put the first window, from what it has made of each request, until the
/// window's frame fits the desktop. Managers differ in whether the place asked for counts the frame, in when they draw
/// the frame and how often, in how late they carry out a move, and in whether they keep a frame inside the desktop
/// or shrink the window to fit. So it watches what the manager does with each request, and once that has settled,
/// asks for the place that the frame it sees leaves, counted as the manager counts.
///
/// A place or size that the game did not ask for, and that the manager's handling of a request does not explain, is
/// the player's, or another program's on the player's behalf: the placer stops and leaves the window there.
///
/// It does nothing itself: it is told what was seen and when, and says what to ask next.
class WindowPlacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A request to the window manager: the window's top left without its frame where that changes, and its size
    /// where that changes.
    struct Request {
        std::optional<Vec2> origin;
        std::optional<Size> size;
        bool operator==(const Request&) const = default;
    };

    enum class Phase {
        Placing, ///< Waits for the manager to carry out a request, then asks again if need be.
        /// Placed, or left to the player: asks no more, unless the frame changes once, late, or the last request is
        /// carried out after the player moved the window.
        Watching,
        Done,
    };

    /// The window was asked to take `asked` at `now`, and shown. Where `managerFirst`, the manager places it first as
    /// it likes, as on leaving full screen, and the placer corrects what it then sees.
    WindowPlacer(Size design, DisplayBounds display, FirstWindowPlace asked, Clock::time_point now,
                 bool managerFirst = false);

    /// What the window showed at `now`.
    void saw(const WindowSighting& seen, Clock::time_point now);
    /// What to ask at `now`, if anything.
    std::optional<Request> step(Clock::time_point now);

    Phase phase() const { return _phase; }
    /// Whether it stopped because the window was moved, resized or maximised by someone else.
    bool yielded() const { return _yielded; }

    /// The most requests of a placing. The first after framing keeps the frame on the desktop however the manager
    /// counts a place, and shows how it does; the second puts the window in its place; two more allow for a manager
    /// that also resizes the window to fit and then frames it anew. A manager that is still not satisfied after that
    /// would not be by asking again. The answer to a late frame is one more.
    static constexpr int kMostRequests = 4;

    /// How a manager counts the place asked for along one axis: from the window, or from its frame, or by an offset
    /// of its own. Unknown until a request has been carried out on a framed window.
    struct Counting {
        bool known = false;
        bool fromFrame = false;
        /// Learnt while the frame before the window was too thin to tell the ways of counting apart.
        bool ambiguous = false;
        float offsetPoints = 0;
    };

private:
    /// Whether a manager that was asked for `_asked` may have put the window as `seen` shows.
    bool explains(const WindowSighting& seen) const;
    /// Learns from where the last request put the window how the manager counts a place.
    void learn();
    /// Asks for the place that the seen frame leaves, or nothing where the window is there.
    std::optional<Request> askAgain(Clock::time_point now);
    void watchFrom(Clock::time_point now);
    /// Stops for the player, who moved or resized the window, or maximised it.
    void yield(bool moved, Clock::time_point now);
    /// The window's top left nearest to where it was seen that keeps its frame on the desktop.
    Vec2 keptInside(const WindowSighting& seen) const;
    /// Whether the window has the size that it had when last seen.
    bool sizeExplained(const WindowSighting& seen) const;
    /// Whether the window stands where the game last asked.
    bool landed(const WindowSighting& seen) const;
    /// The frame seen, where it can be one.
    WindowFrame frameSeen() const;

    Size _design;
    DisplayBounds _display;
    FirstWindowPlace _asked;  ///< As last asked for.
    WindowSighting _before;   ///< The window as it was when last asked.
    WindowSighting _seen;     ///< As last seen; once the player has moved it, as the player left it.
    WindowSighting _landed;   ///< Where the last request put the window after the player had moved it.
    WindowFrame _placedFrame; ///< The frame when the window was placed.
    Counting _across;
    Counting _down;
    Clock::time_point _askedAt;
    Clock::time_point _changedAt;
    Clock::time_point _watchEnds;
    /// How far the window stood from its place when last asked.
    float _distancePoints = std::numeric_limits<float>::infinity();
    int _requests = 0;
    bool _probed = true; ///< The last request was made to find out how the manager counts, or none was made.
    Phase _phase = Phase::Placing;
    bool _managerFirst;
    bool _answered = false; ///< The late frame has had its answer.
    bool _yielded = false;
    bool _takeBack = false; ///< The last request was carried out after the player's move.
    bool _fitOwed = false;  ///< The player moved the window while it had the game's first size.
};

} // namespace engine
