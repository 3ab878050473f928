#pragma once

/// The level or duel under a game-over screen. Either restart removes that screen.
class LevelEndSceneListener {
public:
    enum class Boost {
        Life = 1,  ///< The amount is a percentage.
        Time = 2,  ///< The amount is a percentage.
        Bombs = 3, ///< The amount goes into the inventory.
    };

    virtual ~LevelEndSceneListener() = default;

    virtual void myRestart() = 0;
    virtual void restartWithaBoost(Boost kind, int amount) = 0;
};
