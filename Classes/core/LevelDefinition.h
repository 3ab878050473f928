#pragma once

#include "Classes/core/AchievmentData.h"
#include "Classes/core/ContentType.h"
#include "Classes/core/Ficha.h"

#include <array>
#include <string>
#include <vector>

/// The design of one adventure level, as it is at the player's difficulty. A plain value.
struct LevelDefinition {
    static constexpr int kIngredientCount = 4;
    /// The worlds past the eight of the map are only backgrounds: the castle's rooms and the tutorial.
    static constexpr int kLastWorld = 12;

    /// Level 0 to 3 of a world, for the session profile (or for a new profile when there is none).
    static LevelDefinition getLevelDefinition(int world, int level);
    /// The stars that open a world's lock.
    static int getLockStars(int world);
    /// The monster that guards a world's lock, or that waits in the castle fight of that number.
    static Ficha::AvatarType getMonsterForLevel(int world);

    int& specialBoxCount(ContentType kind) { return specialBoxes[static_cast<int>(kind)]; }
    int specialBoxCount(ContentType kind) const { return specialBoxes[static_cast<int>(kind)]; }

    int world = 0;
    int level = 0;

    // Boxes
    std::array<int, kIngredientCount> ingredientBoxes{}; ///< What each container needs.
    std::array<int, kContentTypeCount> specialBoxes{};   ///< By `ContentType`; ingredients are not counted here.
    int boxesPerRound = 0;
    float forcedRoundSeconds = 0; ///< Idle time after which a round falls anyway.
    float timeLimit = 0;          ///< Seconds.

    // Rewards
    std::vector<AchievmentData> objectives; ///< Three, or none in a world that is only a background.
    int pointsPerPair = 0;
    int experiencePerStar = 0;
    float experienceFactor = 0; ///< Experience for each point of score.

    // Pictures; "" where the world has no such sheet
    std::string worldSheet;
    std::string backgroundSheet;
    std::string trapSheet;
    std::string heroSheet;
    std::array<float, kIngredientCount> ingredientFrameTime{}; ///< Seconds; negative plays forward and then back.
};
