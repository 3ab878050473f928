// Actions made of other actions.

#include "engine/action/ActionScript.h"
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Walk counts its rounds up from 0, so it never meets this value and is never over.
constexpr int kEndless = -1;

double durationOf(const Action& action) {
    return action.getScript().getDuration();
}

/// A part of a larger action: it begins when first reached and finishes once.
class PartPlayback {
public:
    explicit PartPlayback(const Action& action) : _script(&action.getScript()) {}

    /// True once `seconds` has reached the part's end.
    bool playUntil(Performer& performer, double seconds) {
        if (_finished) return true;
        // Beginning this late lets a part read its start values where the parts before it left the
        // node, not where the whole action found it.
        if (!_playback) _playback = _script->begin(performer.node);
        _finished = seconds >= _script->getDuration() - kTimeTolerance;
        _finished ? _playback->finish(performer) : _playback->seek(performer, seconds);
        return _finished;
    }
    // Its own duration meets the end test above, so a part that was never reached still begins
    // here and takes full effect.
    void finish(Performer& performer) { playUntil(performer, _script->getDuration()); }

private:
    const ActionScript* _script;
    std::unique_ptr<Playback> _playback;
    bool _finished = false;
};

std::vector<Action> eachReversed(const std::vector<Action>& actions) {
    std::vector<Action> result;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) result.push_back(action->reversed());
    return result;
}

/// Steps one after another, a number of rounds or without end.
class Chain final : public ActionScript {
public:
    // The base is built first, so the duration is summed before the steps are moved away. There
    // must be at least one step, as Walk starts on the front one.
    Chain(std::vector<Action> steps, int rounds)
        : ActionScript(totalDuration(steps, rounds)), _steps(std::move(steps)), _rounds(rounds) {}

    std::unique_ptr<Playback> begin(Node&) const override { return std::make_unique<Walk>(*this); }
    Action reversed(const Action&) const override {
        return Action(std::make_shared<Chain>(eachReversed(_steps), _rounds));
    }

private:
    static double totalDuration(const std::vector<Action>& steps, int rounds) {
        if (rounds == kEndless) return std::numeric_limits<double>::infinity();
        double round = 0;
        for (const Action& step : steps) round += durationOf(step);
        return round * rounds;
    }

    class Walk final : public Playback {
    public:
        explicit Walk(const Chain& chain) : _chain(chain), _part(chain._steps.front()) {}

        void seek(Performer& performer, double seconds) override {
            // One seek may pass several steps: with steps of 0.2 and 0.5 seconds, a seek to 0.3
            // finishes the first and shows the second at 0.1. The stop flag is read again before
            // each step, because a callback in the one before may have set it.
            while (!isOver() && !performer.stopped && _part.playUntil(performer, seconds - _partStart)) {
                const bool tookTime = durationOf(_chain._steps[_index]) > 0;
                moveOn();
                // An endless round of nothing but an instant would never let the step end.
                if (_chain._rounds == kEndless && !tookTime) return;
            }
        }
        void finish(Performer& performer) override {
            // Plays out the steps and rounds still to come, so their callbacks run too, unless one
            // of them stops the performer.
            for (; !isOver() && !performer.stopped; moveOn()) _part.finish(performer);
        }

    private:
        bool isOver() const { return _round == _chain._rounds; }
        void moveOn() {
            _partStart += durationOf(_chain._steps[_index]);
            if (++_index == _chain._steps.size()) {
                _index = 0;
                ++_round;
            }
            // A fresh part makes the step begin anew in the next round and read its start values
            // again. After the final round this is the first step once more, but it does not
            // begin.
            _part = PartPlayback(_chain._steps[_index]);
        }

        const Chain& _chain;
        PartPlayback _part;
        std::size_t _index = 0;
        long _round = 0;
        double _partStart = 0;
    };

    std::vector<Action> _steps;
    int _rounds;
};

class Group final : public ActionScript {
public:
    explicit Group(std::vector<Action> parts)
        : ActionScript(durationOf(std::ranges::max(parts, {}, durationOf))), _parts(std::move(parts)) {}

    std::unique_ptr<Playback> begin(Node&) const override { return std::make_unique<Abreast>(_parts); }
    Action reversed(const Action&) const override {
        // Backwards, the parts end together instead of starting together.
        std::vector<Action> parts = eachReversed(_parts);
        // For parts of 1 and 3 seconds, the shorter waits 2 and then runs from 2 to 3, where
        // forwards it ran from 0 to 1.
        for (Action& part : parts) part = sequence(delay(static_cast<float>(getDuration() - durationOf(part))), part);
        return together(std::move(parts));
    }

private:
    class Abreast final : public Playback {
    public:
        explicit Abreast(const std::vector<Action>& parts) : _parts(parts.begin(), parts.end()) {}

        void seek(Performer& performer, double seconds) override {
            for (PartPlayback& part : _parts) {
                if (!performer.stopped) part.playUntil(performer, seconds);
            }
        }
        void finish(Performer& performer) override {
            for (PartPlayback& part : _parts) {
                if (!performer.stopped) part.finish(performer);
            }
        }

    private:
        std::vector<PartPlayback> _parts;
    };

    std::vector<Action> _parts;
};

/// Plays an action on a bent clock.
class Retimed final : public ActionScript {
public:
    using Clock = std::function<double(double seconds)>;

    Retimed(Action inner, double duration, Clock clock)
        : ActionScript(duration), _inner(std::move(inner)), _clock(std::move(clock)) {}

    std::unique_ptr<Playback> begin(Node& node) const override {
        return std::make_unique<Bent>(_clock, _inner.getScript().begin(node));
    }
    Action reversed(const Action& self) const override {
        if (std::isinf(getDuration())) return self;
        // Runs the outer time from its end and measures the inner time back from its own end. For
        // 4 seconds played at double speed, outer 0.5 gives 4 - 2 * 1.5 = 1.
        const auto mirrored = [clock = _clock, outer = getDuration(), inner = durationOf(_inner)](double seconds) {
            return inner - clock(outer - seconds);
        };
        return Action(std::make_shared<Retimed>(_inner.reversed(), getDuration(), mirrored));
    }

private:
    class Bent final : public Playback {
    public:
        Bent(const Clock& clock, std::unique_ptr<Playback> inner) : _clock(clock), _inner(std::move(inner)) {}

        void seek(Performer& performer, double seconds) override { _inner->seek(performer, _clock(seconds)); }
        // Goes past the clock, so the inner action ends exactly even where the curve's last value
        // is rounded.
        void finish(Performer& performer) override { _inner->finish(performer); }

    private:
        const Clock& _clock;
        std::unique_ptr<Playback> _inner;
    };

    Action _inner;
    Clock _clock;
};

// An ease is a curve from (0, 0) to (1, 1). Each family is written as its "in" form, and mirrored for the others.

using Curve = std::function<double(double)>;

// Turns the curve half a circle about its middle: a square curve gives 0.0625 at 0.25, its mirror
// 1 - 0.5625 = 0.4375.
Curve mirrored(Curve in) {
    return [in = std::move(in)](double t) { return 1 - in(1 - t); };
}

Curve bothEnds(Curve in) {
    return [in = std::move(in)](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Action eased(Action action, Curve curve) {
    const double duration = durationOf(action);
    // Without length there is nothing to divide by, and without an end the curve would never reach
    // 1, so such actions stay as they are.
    if (duration == 0 || std::isinf(duration)) return action;
    const auto clock = [curve = std::move(curve), duration](double seconds) {
        // The input is clamped because an ease around this one may overshoot; the result is not,
        // so a curve may show the inner action before its start or past its end.
        return curve(std::clamp(seconds / duration, 0.0, 1.0)) * duration;
    };
    return Action(std::make_shared<Retimed>(std::move(action), duration, clock));
}

Curve power(double exponent) {
    return [exponent](double t) { return std::pow(t, exponent); };
}

double sine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double exponential(double t) {
    // The power alone would start at 2^-10, about 0.001, so zero is a case of its own.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

// Dips below zero before it rises: at 0.42 it gives about -0.1.
double back(double t) {
    constexpr double kTenPercentOvershoot = 1.70158;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

Curve elastic(double period) {
    return [period](double t) { return exponential(t) * std::cos((1 - t) * 2 * std::numbers::pi / period); };
}

/// A fall and three rebounds, each half as long as the one before.
double bounces(double t) {
    // The clock starts at the top of a flight 2 long, so the first fall takes 1; with rebounds of
    // 1, 0.5 and 0.25 that makes 2.75.
    double clock = t * 2.75 + 1;
    double halfFlight = 1;
    // Takes off whole flights until the clock lies in the present one. For t = 0.5 it is 2.375, so
    // one flight goes, 0.375 is left in a flight of 1, and the result is 1 - 0.375 * 0.625, about
    // 0.766.
    for (; clock > 2 * halfFlight && halfFlight > 0.2; halfFlight /= 2) clock -= 2 * halfFlight;
    return 1 - clock * (2 * halfFlight - clock);
}

} // namespace

Action::Action() {
    // Default actions share one script and so compare equal. delay() must not default-construct an
    // Action, or it would come back here while the static is still being made.
    static const Action kNothing = delay(0);
    *this = kNothing;
}

float Action::getDuration() const {
    return static_cast<float>(_script->getDuration());
}

Action Action::reversed() const {
    return _script->reversed(*this);
}

Action sequence(std::vector<Action> steps) {
    return steps.empty() ? Action() : Action(std::make_shared<Chain>(std::move(steps), 1));
}

Action together(std::vector<Action> parts) {
    return parts.empty() ? Action() : Action(std::make_shared<Group>(std::move(parts)));
}

Action repeat(int times, Action action) {
    // The test also keeps a count of -1 from being taken for kEndless.
    return times <= 0 ? Action() : Action(std::make_shared<Chain>(std::vector{std::move(action)}, times));
}

Action forever(Action action) {
    return Action(std::make_shared<Chain>(std::vector{std::move(action)}, kEndless));
}

Action speed(float factor, Action action) {
    const double duration = durationOf(action) / factor;
    const auto clock = [factor](double seconds) { return seconds * factor; };
    return Action(std::make_shared<Retimed>(std::move(action), duration, clock));
}

// clang-format off
Action easeIn(Action action, float rate)         { return eased(std::move(action), power(rate)); }
Action easeOut(Action action, float rate)        { return eased(std::move(action), mirrored(power(rate))); }
Action easeInOut(Action action, float rate)      { return eased(std::move(action), bothEnds(power(rate))); }
Action sineIn(Action action)                     { return eased(std::move(action), sine); }
Action sineOut(Action action)                    { return eased(std::move(action), mirrored(sine)); }
Action sineInOut(Action action)                  { return eased(std::move(action), bothEnds(sine)); }
Action exponentialIn(Action action)              { return eased(std::move(action), exponential); }
Action exponentialOut(Action action)             { return eased(std::move(action), mirrored(exponential)); }
Action exponentialInOut(Action action)           { return eased(std::move(action), bothEnds(exponential)); }
Action backIn(Action action)                     { return eased(std::move(action), back); }
Action backOut(Action action)                    { return eased(std::move(action), mirrored(back)); }
Action backInOut(Action action)                  { return eased(std::move(action), bothEnds(back)); }
Action elasticIn(Action action, float period)    { return eased(std::move(action), elastic(period)); }
Action elasticOut(Action action, float period)   { return eased(std::move(action), mirrored(elastic(period))); }
Action elasticInOut(Action action, float period) { return eased(std::move(action), bothEnds(elastic(period))); }
// Needs no mirroring, as bounces() is already the "out" form.
Action bounceOut(Action action)                  { return eased(std::move(action), bounces); }
// clang-format on

} // namespace engine
