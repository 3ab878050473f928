#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>

/// The seeds of a randomised test: from 1 to `usualCount`, or for a long run those of QUILLMOOR_SEEDS=FIRST-LAST.
inline auto seedsToTry(int usualCount) {
    int first = 1;
    int last = usualCount;
    if (const char* range = std::getenv("QUILLMOOR_SEEDS")) {
        std::istringstream text(range);
        (text >> first).ignore();
        if (!(text >> last)) last = first;
    }
    return testing::Range(first, last + 1);
}

/// The rounds of a randomised test: its usual number, and for a long run more until QUILLMOOR_FUZZ_SECONDS of real time
/// have passed. A long run says at the end how many it did.
class Rounds {
public:
    explicit Rounds(int usual) : _usual(usual) {
        if (const char* seconds = std::getenv("QUILLMOOR_FUZZ_SECONDS")) {
            _until = Clock::now() + std::chrono::seconds(std::atoi(seconds));
            _timed = true;
        }
    }
    ~Rounds() {
        if (_timed) std::cout << _done << " rounds" << std::endl;
    }

    /// Counts one more round, if there is to be one.
    bool more() {
        if (_done >= _usual && !(_timed && Clock::now() < _until)) return false;
        ++_done;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;

    int _usual;
    int _done = 0;
    bool _timed = false;
    Clock::time_point _until;
};
