#pragma once

#include "Classes/adventure/LevelEndSceneListener.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

class VideoOffer;

/// The game-over screen, laid over a lost level or duel: why it was lost, a tip, and the ways to go on.
class LevelEndScene final : public engine::Layer, public SpriteButtonListener {
public:
    enum class LevelType { AdventureLevel = 0, VersusFight = 1, AdventureFight = 2 };
    enum class GameOverReason { BoxOnTopLine = 0, OutOfTime = 1, OutOfLife = 2 };
    enum class Command { Shop = 1, TryAgain = 2, Return = 3, Boost = 4, RestingArea = 7, Difficulty = 8 };

    /// `attempts` counts this loss too. Without a listener there is neither a retry nor a boost.
    static LevelEndScene* create(LevelType type, GameOverReason reason, LevelEndSceneListener* listener, int attempts) {
        return engine::make<LevelEndScene>(type, reason, listener, attempts);
    }
    /// The same, on a scene of its own.
    static engine::Scene* scene(LevelType type, GameOverReason reason, LevelEndSceneListener* listener, int attempts) {
        return engine::Scene::with(create(type, reason, listener, attempts));
    }
    LevelEndScene(LevelType type, GameOverReason reason, LevelEndSceneListener* listener, int attempts);

    void doAction(SpriteButton* button) override;

private:
    // The splash
    void dropPictures();
    void startDarkLayer();

    // The menu
    void showMenu();
    bool offersBoost() const;
    SpriteButton* addBoostButton();
    SpriteButton* addMenuButton(engine::Id command, std::string_view caption);
    void restartWithBoosterAccessor();

    engine::Handle _sheets;
    LevelType _type;
    GameOverReason _reason;
    engine::Weak<LevelEndSceneListener> _listener;
    int _attempts;
    Node* _sign;
    Node* _exclamation;
    Node* _verdict;
    VideoOffer* _videoOffer = nullptr;
    engine::Listener _touches;
};
