#pragma once

#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

#include <memory>

namespace engine {
class Label;
}
class Avatar;
class BoxPit;
class Picker;
class SparringRing;
class WorldShowcase;

/// The developers' screen, which no menu leads to: it plays the companion's reactions, the fighters' spells and the
/// worlds on demand. While it is on screen the session profile is a throw-away, so nothing won here is ever saved.
class TesterScene final : public engine::Layer, public SpriteButtonListener {
public:
    enum class Modo { Adventure = 0, Versus = 1, Boxes = 2 };

    static engine::Scene* scene() { return engine::Scene::with(create()); }
    static TesterScene* create() { return engine::make<TesterScene>(); }
    TesterScene();
    ~TesterScene() override;

    void setMode(Modo mode);
    /// Runs one of the mode's actions; one past either end comes back in at the other. The boxes mode has none.
    void doAction(int index);

    // Spare: no control leads to these
    /// Builds the walls of an empty pit.
    void initPhysics();
    /// Shows the results of a made-up duel, until its GO is pressed.
    void showRecount();

private:
    void onEnter() override;
    void onExit() override { _throwAwayProfile.reset(); }
    void doAction(SpriteButton* go) override;

    void aventureAction(int index);
    void versusAction(int index);
    void showAction(int index, std::string_view name);
    engine::Vec2 placeOfRow(int row) const;
    bool touchBegan(const engine::Touch& touch);
    bool handTouchToMode(const engine::Touch& touch);
    void goToTitle();

    engine::Handle _throwAwayProfile;
    engine::Label* _modeLabel;
    engine::Label* _exitLabel;
    Picker* _actionPicker;
    Avatar* _companion;
    SparringRing* _ring = nullptr;
    WorldShowcase* _showcase = nullptr;
    std::unique_ptr<BoxPit> _pit;

    Modo _mode = Modo::Adventure;
    int _currentAction = 0;
    engine::Listener _touches;
};
