#pragma once

#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/ui/SphereButton.h"

#include <array>
#include <vector>

class Sleeper;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The resting area: the hero asleep by a campfire, above the character editor. It is built afresh each time it comes
/// on screen, so that it shows what was bought in the shop.
class RestScene final : public engine::Layer,
                        public SpriteButtonListener,
                        public SphereButtonListener,
                        public LevelUpListener {
public:
    /// Its music starts after `delay` seconds. Leaving it pops it when `pushed`, and otherwise opens a map.
    static engine::Scene* scene(float delay, bool inCastle, bool pushed);
    RestScene(float delay, bool inCastle, bool pushed);

    void levelUpSignal() override;
    /// Closes the editor's panel, or else its tip, or else leaves.
    void myKeyBackClicked();

    // For a spell pop-up with a pair of indicators, which the scene does not show at present
    /// Answers whether the spell is equipped; if not, the turn passes to the other indicator.
    bool selectButtonPressed(const MagicAttack& spell);
    void MagicAttackInformationPopUpClosed();
    /// Translates the text.
    static engine::Label* generateTag(std::string_view text, float size, Node& parent);
    /// A number on a plate. Both are noted in `added`.
    static engine::Label* generateCounters(int value, float size, bool wide, Node& parent, std::vector<Node*>& added);
    static void addTo(Node* child, Node& parent, std::vector<Node*>& added);

private:
    void onEnter() override;
    void onExit() override;
    void doAction(SpriteButton*) override { myKeyBackClicked(); }
    void sphereCallBack(SphereButton*) override { myKeyBackClicked(); }

    void generateBackScene();
    void addEditor();
    void addWaysBack();
    void goBack();

    engine::Handle _sheet;
    const float _delay;
    const bool _inCastle;
    const bool _pushed;
    ProfileTabEditor::Tab _lastTab = ProfileTabEditor::Tab::Character;

    ProfileTabEditor* _editor = nullptr;
    Sleeper* _sleeper = nullptr;
    std::array<engine::Weak<engine::Sprite>, Ficha::kSelectedSpellCount> _spellIndicators;
    std::size_t _spellIndicator = 0;
    engine::Listener _keys;
};
