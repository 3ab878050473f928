#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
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
