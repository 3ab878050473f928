#pragma once

#include <chrono>

namespace engine {

/// Says when the next fixed step is due, and how many are, whatever the rate at which frames are shown.
class StepClock {
public:
    using Clock = std::chrono::steady_clock;

    /// A slow display is caught up with by this many steps a frame at most. The rest of a stall is forgotten.
    static constexpr int kMostStepsAtOnce = 4;

    StepClock(float stepSeconds, Clock::time_point start)
        : _step(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(stepSeconds))), _next(start) {}

    Clock::time_point getNextStep() const { return _next; }

    int takeDueSteps(Clock::time_point now) {
        int steps = 0;
        for (; _next <= now && steps < kMostStepsAtOnce; _next += _step) ++steps;
        if (_next <= now) _next = now + _step;
        return steps;
    }

private:
    Clock::duration _step;
    Clock::time_point _next;
};

} // namespace engine
