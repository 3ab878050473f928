#pragma once

#include "Classes/core/Ficha.h"
#include "Classes/ui/SheetEditor.h"
#include "Classes/ui/SphereButton.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

#include <vector>

namespace engine {
class Sprite;
}
class AvatarItem;
class CCPointsSelector;
class SpellBadges;
class VersusAvatar;
class VersusProfile;

/// Hears a selection that is made for an online duel. Leaving with the back key tells it nothing.
class CCVersusSelectorListener {
public:
    virtual ~CCVersusSelectorListener() = default;

    /// The player's own sheet, on the side that was chosen.
    virtual void fichaSelected(const std::shared_ptr<Ficha>& sheet) = 0;
    virtual void fichaSelectionEnds() = 0;
};

/// The choice of a character for a free duel. GO draws a computer opponent and opens the duel; with a listener it
/// only reports the choice and closes.
class CCVersusSelector final : public engine::Layer,
                               public SphereButtonListener,
                               public SpriteButtonListener,
                               public LevelUpListener {
public:
    /// The music starts after `delay` seconds. A sheet, when given, has its character chosen from the start.
    static engine::Scene* scene(float delay, const Ficha* sheet = nullptr,
                                CCVersusSelectorListener* listener = nullptr);
    static CCVersusSelector* create(const Ficha* sheet, CCVersusSelectorListener* listener) {
        return engine::make<CCVersusSelector>(0.0f, sheet, listener);
    }
    CCVersusSelector(float delay, const Ficha* sheet, CCVersusSelectorListener* listener);

    void doAction(SpriteButton* button) override;
    void sphereCallBack(SphereButton* button) override;
    void levelUpSignal() override { checkPendingLevelUp(); }

protected:
    void onEnter() override;

private:
    /// What is shown for the player, on the left, or for the opponent.
    struct Side {
        bool isPlayer;
        engine::Sprite* marker = nullptr;
        AvatarItem* option = nullptr;
        VersusAvatar* fighter = nullptr;
        Node* name = nullptr;
    };

    Node* addTitle();
    void addAvatarOptions(float top);
    engine::Sprite* addMarker(std::string_view picture);
    void addSideButtons(float top);
    void addActionButtons();
    void addDifficulty();

    bool touchBegan(const engine::Touch& touch);
    void showBlockedMessage();
    void choose(AvatarItem* option);
    void selectAvatar(Side& side, AvatarItem* option, const std::shared_ptr<Ficha>& sheet);
    void dismiss(Side& side);
    Node* addName(const Side& side);
    void clearChoice();
    void checkPendingLevelUp();
    VersusProfile* openSheet();

    void swapShadowMode();
    void swapShadowAccessor();

    void go();
    void startIASelection();
    std::shared_ptr<Ficha> generateOpponent(Ficha::AvatarType type, bool dark) const;
    void startAccessor();

    engine::Handle _sheets;
    float _delay;
    engine::Weak<CCVersusSelectorListener> _listener;

    Node* _backdrop;
    std::vector<AvatarItem*> _options;
    Side _player{true};
    Side _opponent{false};
    SpellBadges* _badges = nullptr; ///< Of the side that was chosen last.
    SpriteButton* _goButton = nullptr;
    SpriteButton* _viewButton = nullptr;
    SpriteButton* _normalButton = nullptr;
    SpriteButton* _darkButton = nullptr;
    Node* _levelUpIcon = nullptr;
    CCPointsSelector* _difficulty = nullptr; ///< Null when choosing for an online duel.

    bool _dark = false;
    engine::Listener _touches; ///< Off from GO until the screen is next entered.
    engine::Listener _keys;
};
