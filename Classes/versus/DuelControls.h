#pragma once

#include "Classes/core/ItemData.h"
#include "Classes/ui/SphereButton.h"
#include "Classes/ui/SpriteButton.h"

class CCLifeControl;

/// The buttons of a duel: the bag with its item bar, and the pause. They report to the scene.
class DuelControls {
public:
    enum class Command { Items = 1, SkipTutorial = 40, GoToShop = 47 };

    DuelControls(engine::Node& stage, SpriteButtonListener* listener, bool shopButton)
        : _stage(stage), _listener(listener), _shopButton(shopButton) {}

    /// The bag goes beside the local player's glass, towards the middle of the screen.
    void showGuiCommands(const CCLifeControl& glass, SphereButtonListener* pauseListener);
    /// All that the tutorial has, and only from its greeting on. Once is enough.
    void showSkipButton();
    /// Between a fall and the next fight the buttons lie under the knock-out, and the item bar is shut.
    void setInUse(bool inUse);

    // The item bar
    void toggleItemBar();
    void closeItemBar();
    bool isItemBarAt(const engine::Touch& touch) const;
    /// None where there is no icon.
    ItemData::Items itemAt(const engine::Touch& touch) const;

private:
    void openItemBar();

    engine::Node& _stage;
    SpriteButtonListener* const _listener;
    const bool _shopButton;
    bool _onLeft = true;
    SpriteButton* _itemsButton = nullptr;
    SphereButton* _pauseButton = nullptr;
    SpriteButton* _skipButton = nullptr;
    engine::Node* _itemBar = nullptr;
};
