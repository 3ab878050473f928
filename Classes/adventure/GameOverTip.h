#pragma once

#include "Classes/adventure/LevelEndScene.h"
#include "engine/graphics/NineSlice.h"

/// The advice on the game-over screen, with a button that leads to where it can be followed.
class GameOverTip final : public engine::NineSlice {
public:
    static GameOverTip* create(LevelEndScene::LevelType type, LevelEndScene::GameOverReason reason, int attempts,
                               SpriteButtonListener* listener) {
        return engine::make<GameOverTip>(type, reason, attempts, listener);
    }
    GameOverTip(LevelEndScene::LevelType type, LevelEndScene::GameOverReason reason, int attempts,
                SpriteButtonListener* listener);

    /// It straddles the lower edge. Null for advice that leads nowhere.
    SpriteButton* getButton() const { return _button; }

private:
    void advise(std::string_view text);
    void advise(std::string_view text, engine::Id command, std::string_view caption);
    void adviseItem(std::string_view icon, std::string_view text);
    Node* addText(std::string_view text, float width);
    void addButton(engine::Id command, std::string_view caption, float contentHeight);

    SpriteButtonListener* _listener;
    SpriteButton* _button = nullptr;
};
