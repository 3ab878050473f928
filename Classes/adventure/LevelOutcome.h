#pragma once

#include "Classes/core/ItemData.h"
#include "Classes/core/LevelDefinition.h"

#include <set>

class CCProfile;

/// How a won level went: all that its results are worked out from.
struct LevelOutcome {
    bool meets(const AchievmentData& objective) const;
    /// Marks each of the definition's objectives as met now or before, and writes the stars, and whatever the win
    /// unlocks, into the profile. It does not save.
    void judge(CCProfile& profile);

    LevelDefinition definition;
    std::set<ItemData::Items> itemsUsed = {};
    int trapsSuffered = 0;
    int secondsLeft = 0;
    int lifeLeft = 0;
    // All that was won, the last combo included, whatever the level's counters show so far
    int gold = 0;
    int score = 0;
};
