#pragma once

#include "Classes/core/ItemData.h"
#include "Classes/core/LevelDefinition.h"

#include <set>

/// How a won level went: all that its results are worked out from.
struct LevelOutcome {
    LevelDefinition definition;
    std::set<ItemData::Items> itemsUsed = {};
    int trapsSuffered = 0;
    int secondsLeft = 0;
    int lifeLeft = 0;
    // All that was won, the last combo included, whatever the level's counters show so far
    int gold = 0;
    int score = 0;
};
