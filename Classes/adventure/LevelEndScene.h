#pragma once

#include "Classes/adventure/LevelEndSceneListener.h"
#include "Classes/ui/SpriteButton.h"

/// The game-over screen, laid over a lost level or duel: why it was lost, a tip, and the ways to go on.
class LevelEndScene final : public engine::Layer, public SpriteButtonListener {
public:
    enum class LevelType { AdventureLevel = 0, VersusFight = 1, AdventureFight = 2 };
    enum class GameOverReason { BoxOnTopLine = 0, OutOfTime = 1, OutOfLife = 2 };

    /// `attempts` counts this loss too. Without a listener there is neither a retry nor a boost.
    static LevelEndScene* create(LevelType type, GameOverReason reason, LevelEndSceneListener* listener, int attempts) {
        return engine::make<LevelEndScene>(type, reason, listener, attempts);
    }
    LevelEndScene(LevelType type, GameOverReason reason, LevelEndSceneListener* listener, int attempts);

    void doAction(SpriteButton* button) override;
};
