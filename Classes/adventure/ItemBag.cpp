/*
 * Brings the item bag into a level step by step, then opens and closes its bar. checkInventory
 * reads how far the player has come and ends, at once or after a tip, in the introduced event, on
 * which the start of play waits. While the tip is up it takes the touches; after that the button
 * toggles the bar, and a touch on the bar is passed on as a chosen item. The progress is kept in
 * the profile: Unlocked becomes Announced with the tip, and Done when the bar is first opened.
 */
#include "Classes/adventure/ItemBag.h"

#include "Classes/adventure/LevelDepth.h"
#include "Classes/core/CCProfile.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/ui/Inventory.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

using Status = CCProfile::Status;

enum class Command { Bag = 1, Shop = 30 };

constexpr int kTipSequence = 32;
constexpr int kWarningZ = 2;
constexpr int kWarningTag = 33;

} // namespace

ItemBag::ItemBag(Node& stage, std::shared_ptr<CCProfile> profile, Vec2 corner, Events events)
    : _stage(stage), _profile(std::move(profile)), _corner(corner), _events(std::move(events)) {}

// The introduction

void ItemBag::checkInventory(float tipDelay) {
    // The button outlives a lost try, so on later tries there is nothing left to introduce.
    if (_button) return _events.introduced();
    const Status status = _profile->getInventoryOptions();
    // With nothing in the bag the tip is put off: the status stays Unlocked, no button appears and
    // play begins.
    if (status == Status::Unlocked && !_profile->getItems().empty()) {
        return _stage.after(tipDelay + 0.8f, [this] { inventoryTip(); });
    }
    if (status == Status::Announced || status == Status::Done) addButton();
    if (status == Status::Announced) addWarning({4, 4});
    _events.introduced();
}

void ItemBag::addButton() {
    _button = _stage.addChild(SpriteButton::create(Command::Bag, "boton_inventario.png", this), LevelDepth::ItemBag);
    _button->setPosition(_corner + _button->getCentre());
    _button->setScale(0);
    _button->run(backIn(scaleTo(0.2f, 1)));
}

void ItemBag::addWarning(Vec2 place) {
    auto* mark = _button->addChild(Sprite::create("warning_icon.png", place), kWarningZ, kWarningTag);
    mark->run(forever(sequence(scaleTo(1, 1), scaleTo(0.2f, 0.8f))));
}

void ItemBag::inventoryTip() {
    // Saved as soon as the tip appears, so a player who leaves before the end of it meets the
    // button with its warning next time, not the tip again.
    _profile->setInventoryOption(Status::Announced);
    addButton();
    addWarning({8, 4});
    const std::string text = translate("Now you can use items, touch the inventory button to open it.");
    _tip = _stage.addChild(CCTipWindow::create({text}, kTipSequence, this), LevelDepth::Tip);
    _tip->setPosition({screenWidth() / 2 + 15, screenHeight() - 140});
}

bool ItemBag::touchTip() {
    if (!_tip) return false;
    if (_tip->isListenClicks()) _tip->nextText();
    // The touch is used up even while the tip is not yet listening, so it cannot reach the boxes
    // behind.
    return true;
}

void ItemBag::sequenceEnded(int, int step) {
    if (step != kFinished || !_tip) return;
    // The pointer is cleared before the tip starts to leave, which frees the touches at once; play
    // is reported ready half a second later.
    std::exchange(_tip, nullptr)->exitAnimation(true);
    _stage.after(0.5f, _events.introduced);
}

// The bar

void ItemBag::doAction(SpriteButton* button) {
    if (touchTip()) return;
    if (button->getCommandId() == Command::Shop) _events.shopWanted();
    // The shop button stands in the bar, so after a visit is asked for this closes the bar.
    _bar ? closeBar() : openBar();
}

void ItemBag::openBar() {
    if (_profile->getInventoryOptions() == Status::Announced) _profile->setInventoryOption(Status::Done);
    _button->removeChildByTag(kWarningTag);
    _bar = _stage.addChild(Inventory::createInventoryLayer(Command::Shop, this, false, false), LevelDepth::ItemBar);
    _bar->place(anchor::kBottomLeft, _corner + Vec2{0, _button->getHeight()});
}

void ItemBag::closeBar() {
    if (_bar) std::exchange(_bar, nullptr)->removeFromParent();
}

bool ItemBag::touchBar(const Touch& touch) {
    const bool onBar = _bar && StaticUtils::isBeenTouched(_bar, touch);
    // The item is looked up while the bar still exists; closeBar comes after it.
    if (onBar) _events.itemChosen(Inventory::itemAt(*_bar, touch));
    closeBar();
    return onBar;
}
