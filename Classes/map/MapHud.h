#pragma once

#include "Classes/ui/SphereButton.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

#include <functional>

class CCCoinControl;

/// What lies over both maps: the gold counter, the way back to the title, and the bar with the shop, camp and versus
/// buttons. The buttons and the back key lead where they should by themselves.
///
/// A map plays on while it fades out, so a walk that ends then must not start anything.
class MapHud final : public engine::Layer, public SpriteButtonListener, public SphereButtonListener {
public:
    /// The castle has all its buttons from the start; the world map shows them one by one.
    enum class Place { WorldMap, Castle };
    enum class Command { Camp = 1, Back = 5, Versus = 15, Shop = 16 };

    static MapHud* create(Place place) { return engine::make<MapHud>(place); }
    explicit MapHud(Place place);

    CCCoinControl* getCoinControl() const { return _coinControl; }
    /// One of the three on the bar.
    SpriteButton* getButton(Command command) const { return getChildByTag<SpriteButton>(command); }
    /// Asked at each press of a button, but not of the back key. False keeps the press from doing anything.
    void setPressFilter(std::function<bool(Command)> filter) { _pressFilter = std::move(filter); }

    // The bar
    /// Shows the button at once, and on the camp's the arrow of a spell that can be raised.
    void showButton(Command command);
    /// Slides the bar out until it lies behind the button. It never draws back from another one.
    void extendBarTo(Command command, float seconds);

    // Ways out
    void gotoShop();
    void gotoVS();
    void gotoCamp();
    /// Saves the profile and returns to the title.
    void myKeyBackClicked();

private:
    void addButtons(float x);
    void addBar();
    float getBarX(Command command) const;
    void addLevelUpIcon();
    void doAction(SpriteButton* button) override { press(button->getCommandId().as<Command>()); }
    void sphereCallBack(SphereButton*) override { press(Command::Back); }
    void press(Command command);

    engine::Handle _sheet;
    Place _place;
    CCCoinControl* _coinControl;
    Node* _bar = nullptr;
    std::function<bool(Command)> _pressFilter;
    engine::Listener _keys;
};
