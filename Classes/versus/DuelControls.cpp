/*
 * Places a duel's buttons on the stage and opens or shuts the item bar beside the bag. The bar is
 * measured from the bag, so showGuiCommands has to run before toggleItemBar; closeItemBar and
 * setInUse also work earlier. A null _itemBar means that the bar is shut, and the touch queries
 * then answer false and None.
 */
#include "Classes/versus/DuelControls.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/Inventory.h"
#include "Classes/versus/DuelSetup.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kGapToGlass = 32;
constexpr float kTopMargin = 10;

void popIn(Node* button) {
    // Past the round button's own setter, which would take its size away too.
    button->Node::setScale(0);
    button->run(backIn(scaleTo(0.2f, 1)));
}

float topRowOf(const Node& button) {
    return static_cast<float>(StaticUtils::getTopEdge()) - button.getHeight() / 2 - kTopMargin;
}

} // namespace

void DuelControls::showGuiCommands(const CCLifeControl& glass, SphereButtonListener* pauseListener) {
    _onLeft = glass.getX() < screenCentre().x;
    _itemsButton =
        _stage.addChild(SpriteButton::create(Command::Items, "boton_inventario.png", _listener), DuelDepth::Hud);
    // From centre to centre: a glass 40 wide and a bag 60 wide give 20 + 32 + 30 = 82, which
    // leaves 32 free between their edges.
    const float reach = glass.getWidth() / 2 + kGapToGlass + _itemsButton->getWidth() / 2;
    // Half the difference in height brings the lower edges level: a bag 10 taller than the glass
    // is set 5 higher.
    const float lift = (_itemsButton->getHeight() - glass.getHeight()) / 2;
    _itemsButton->setPosition(glass.getPosition() + Vec2{_onLeft ? reach : -reach, lift});
    popIn(_itemsButton);

    _pauseButton = _stage.addChild(SphereButton::create(SphereButton::SphereCommand::Pause, pauseListener),
                                   DuelDepth::PauseButton);
    _pauseButton->setPosition({screenWidth() - 30, topRowOf(*_pauseButton)});
    popIn(_pauseButton);
}

void DuelControls::showSkipButton() {
    if (_skipButton) return;
    _skipButton =
        _stage.addChild(SpriteButton::create(Command::SkipTutorial, "skip.png", _listener), DuelDepth::SkipButton);
    _skipButton->setPosition({screenWidth() - _skipButton->getWidth() / 2 - 6, topRowOf(*_skipButton)});
}

void DuelControls::setInUse(bool inUse) {
    closeItemBar();
    // The bag and the pause are made together, so testing one covers both.
    if (!_itemsButton) return;
    _itemsButton->mySetTouchEnabled(inUse);
    _pauseButton->mySetTouchEnabled(inUse);
    _itemsButton->setZOrder(inUse ? DuelDepth::Hud : DuelDepth::PauseButton);
}

// The item bar

void DuelControls::toggleItemBar() {
    _itemBar ? closeItemBar() : openItemBar();
}

void DuelControls::openItemBar() {
    _itemBar = Inventory::createInventoryLayer(Command::GoToShop, _listener, true, !_shopButton);
    _stage.addChild(_itemBar, DuelDepth::ItemBar);
    const Vec2 corner =
        _itemsButton->getPosition() + _itemsButton->getContentSize().at(_onLeft ? anchor::kTopRight : anchor::kTopLeft);
    // The largest left edge that still fits: on a screen 480 wide, a bar of 200 wanted at 350 goes
    // to 280. A bar wider than the screen gives a negative room, raised to 0 below because
    // std::clamp needs its bounds in order.
    const float room = screenWidth() - _itemBar->getWidth();
    const float left = _onLeft ? corner.x : corner.x - _itemBar->getWidth();
    _itemBar->place(anchor::kBottomLeft, {std::clamp(left, 0.0f, std::max(room, 0.0f)), corner.y});
}

void DuelControls::closeItemBar() {
    if (Node* bar = std::exchange(_itemBar, nullptr)) bar->removeFromParent();
}

bool DuelControls::isItemBarAt(const Touch& touch) const {
    return _itemBar && StaticUtils::isBeenTouched(_itemBar, touch);
}

ItemData::Items DuelControls::itemAt(const Touch& touch) const {
    return _itemBar ? Inventory::itemAt(*_itemBar, touch) : ItemData::Items::None;
}
