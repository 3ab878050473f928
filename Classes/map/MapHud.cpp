/*
 * Lays the gold counter, the back button and the sliding bar of three buttons over a map, and
 * changes scene when they are pressed. Both kinds of button callback end in press, which drops
 * input during a scene change, asks the optional filter and then picks the way out. The back key
 * goes straight to its exit instead. The three buttons are created hidden, and showing one also
 * moves the bar, so the buttons must exist before the bar is measured and placed.
 */
#include "Classes/map/MapHud.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/versus/AvatarItem.h"
#include "Classes/versus/CCVersusSelector.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

enum class Z { Bar = 10, Buttons = 11, Gold = 12 };

struct BarButton {
    MapHud::Command command;
    const char* picture;
};

/// From right to left.
constexpr BarButton kBarButtons[] = {
    {MapHud::Command::Shop, "icono_tienda.png"},
    {MapHud::Command::Camp, "icono_campamento.png"},
    {MapHud::Command::Versus, "icono_vs.png"},
};

constexpr float kButtonDrop = 25;
constexpr Rect kBarInsets{15, 15, 11, 8};
/// How far the bar reaches past the edges of the screen, and past its last button.
constexpr float kBarOverhang = 4;
constexpr float kBarLead = 8;

constexpr Transition kFadeAway = Transition::fade(1.5f);
/// The screen behind that fade wakes up when it is two thirds over.
constexpr float kWakeSeconds = 1;

// The level is compared with the maximum first, so no cost is looked up for a level beyond it. A
// spell at its maximum does not count, however many points are pending.
bool canRaiseASpell(const Ficha& hero) {
    return std::ranges::any_of(hero.getSelectedSpells(), [&](const MagicAttack& spell) {
        return spell.getLevel() < MagicAttack::kMaxLevel &&
               MagicAttack::getLevelUpCost(spell.getType(), spell.getLevel() + 1) <= hero.getPendingMagicPoints();
    });
}

} // namespace

MapHud::MapHud(Place place)
    : _sheet(pictures().loadSheet("map_hud.plist")),
      _place(place),
      _coinControl(addChild(CCCoinControl::create(CCSharedProfile::getSessionProfile()->getCoins(), true), Z::Gold)),
      _keys(listenToBackKey([this] {
          // While the coin market is open, the back key must not leave the map underneath it.
          if (!_coinControl->coinMarketShowed()) myKeyBackClicked();
      })) {
    addButtons(addChild(buttons::backInCorner(this), Z::Buttons)->getX());
    addBar();
    if (place == Place::Castle) {
        for (const BarButton& button : kBarButtons) showButton(button.command);
    }
}

void MapHud::addButtons(float x) {
    const float gap = _place == Place::Castle ? 2 : 6;
    for (const auto& [command, picture] : kBarButtons) {
        auto* button = addChild(SpriteButton::create(command, picture, this), Z::Buttons, command);
        button->setPosition({x, StaticUtils::getTopEdge() - kButtonDrop});
        button->setVisible(false);
        // On the world map a button 40 wide at x 300 puts the next one at 254; in the castle, with
        // its smaller gap, at 258.
        x -= gap + button->getWidth();
    }
}

// The bar

void MapHud::addBar() {
    _bar = addChild(NineSlice::create("panel_mapa_inverso.png", kBarInsets), Z::Bar);
    // Wide enough for the farthest button, versus, from the start. The bar begins beyond the right
    // edge of the screen, so revealing a button means moving it and never resizing it.
    _bar->setContentSize(
        {screenWidth() + 1 - getBarX(Command::Versus), 2 * getButton(Command::Camp)->getHeight() / 3 + 7});
    _bar->place(anchor::kTopLeft, {screenWidth() + kBarOverhang, screenHeight() + kBarOverhang});
}

float MapHud::getBarX(Command command) const {
    return getButton(command)->getX() - kBarLead;
}

void MapHud::showButton(Command command) {
    getButton(command)->setVisible(true);
    // A smaller x is further out. With the bar at 200, showing a button that needs 300 leaves it
    // at 200, so buttons can be shown in any order.
    _bar->setX(std::min(_bar->getX(), getBarX(command)));
    if (command == Command::Camp && canRaiseASpell(*CCSharedProfile::getSessionProfile()->getActiveAvatar())) {
        addLevelUpIcon();
    }
}

void MapHud::extendBarTo(Command command, float seconds) {
    if (getBarX(command) < _bar->getX()) _bar->run(moveTo(seconds, {getBarX(command), _bar->getY()}));
}

void MapHud::addLevelUpIcon() {
    SpriteButton* camp = getButton(Command::Camp);
    AvatarItem::addLevelUpIcon(*camp, 0)->place(anchor::kTopRight, {camp->getWidth(), camp->getHeight() - 2});
}

// Ways out

void MapHud::press(Command command) {
    // The scene check comes before the filter, because the filter can have effects of its own,
    // such as turning a tip's page. Without a filter each press passes.
    if (director().isChangingScene() || (_pressFilter && !_pressFilter(command))) return;
    switch (command) {
        case Command::Camp: return gotoCamp();
        case Command::Back: return myKeyBackClicked();
        case Command::Versus: return gotoVS();
        case Command::Shop: return gotoShop();
    }
}

void MapHud::gotoShop() {
    director().pushScene(routes::shop());
}

void MapHud::gotoVS() {
    director().pushScene(CCVersusSelector::scene(kWakeSeconds), kFadeAway);
}

void MapHud::gotoCamp() {
    // The camp takes the map's place, whereas the shop and versus are pushed on top of it and the
    // map stays below.
    director().replaceScene(routes::restingArea(kWakeSeconds, _place == Place::Castle, false), kFadeAway);
}

void MapHud::myKeyBackClicked() {
    CCSharedProfile::getSessionProfile()->saveProfile();
    director().popToRootScene();
}
