#pragma once

/// What a box holds.
enum class ContentType {
    Ingredient = 0, ///< A spell, in a duel.
    Coin = 1,
    Trap = 2, ///< The world's own: mud, ink or a flash.
    GiveTime = 3,
    LifeBonus = 4,
    TakeTime = 5,
    LifeTrap = 6,
};

inline constexpr int kContentTypeCount = 7;
