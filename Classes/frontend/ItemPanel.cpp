/*
 * Builds a panel with an item's icon and price on the left and its name and description on the
 * right, and sells the item one at a time. The parts are placed in that order, because the texts
 * are measured from the icon's right edge. A purchase runs from payment through the profile to
 * both icons, and the panel stays open for the next one.
 */
#include "Classes/frontend/ItemPanel.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/FramedIcon.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kDrop = 30;
constexpr float kHeight = 102;
constexpr float kMargin = 14;
constexpr float kTextSize = 14;
/// Between the icon and the texts.
constexpr float kGutter = 7;

} // namespace

// The inventory icon is held by reference and must outlive the panel.
ItemPanel::ItemPanel(ProfileTabEditor& editor, ItemData::Items type, ItemIcon& inventoryIcon)
    : EditorPanel(editor, kDrop), _type(type), _inventoryIcon(inventoryIcon) {
    setHeight(kHeight);
    addIconAndPrice();
    addTexts();

    auto* close = buttons::blue(EditorCommand::ClosePanel, translate("CLOSE"), this);
    auto* buy = buttons::blue(EditorCommand::BuyItem, translate("BUY"), this);
    // Both buttons take the width of the wider one plus 10: captions that need 70 and 50 give two
    // buttons of 80.
    const float width = std::max(close->getWidth(), buy->getWidth()) + 10;
    close->setWidth(width);
    buy->setWidth(width);
    addButtons(close, buy);
}

void ItemPanel::addIconAndPrice() {
    ItemData held = ItemData::create(_type);
    // This ItemData exists just to carry the count to the icon; what the player holds stays in the
    // profile.
    held.setQuantity(CCSharedProfile::getSessionProfile()->getItemQuantity(_type));
    _icon = getBody()->addChild(ItemIcon::create(held, ItemIcon::Place::Panel));
    // In the body x is 0 at the middle and y runs down from 0 at the top. For a panel 300 wide and
    // an icon of 40, x is 14 - 130 = -116, so the icon's left edge lies 14 inside the panel's edge
    // at -150.
    _icon->setPosition({kMargin + (_icon->getWidth() - getWidth()) / 2, -kMargin - _icon->getHeight() / 2});

    Node* price = getBody()->addChild(labels::shadowed(format("%d", ItemData::getItemPrize(_type)), 12));
    editorLook::arrangeRow({getBody()->addChild(editorLook::coinIcon()), price},
                           {_icon->getX(), _icon->getBoundingBox().y - 1 - price->getHeight() / 2}, 4);
}

void ItemPanel::addTexts() {
    const float left = _icon->getBoundingBox().right() + kGutter;
    // The texts fill the space from the icon to the right margin: in a panel 300 wide with left at
    // -89, that is 150 - 14 + 89 = 225.
    const float width = getWidth() / 2 - kMargin - left;

    Label* name = getBody()->addChild(labels::shadowed(ItemData::getItemName(_type), kTextSize));
    name->setPosition({left + width / 2, -kMargin - name->getHeight() / 2});
    addStrip({width, kTextSize + 12}, name->getPosition());
    // Taken before the name is shrunk, so a long name does not move the description.
    const float top = name->getBoundingBox().y - kGutter;
    name->shrinkToFit({width - kGutter, 0});

    Label* description = getBody()->addChild(labels::paragraph(ItemData::getItemDesc(_type), kTextSize, width));
    description->setHorizontalAlignment(TextAlign::Left);
    description->place(anchor::kTopLeft, {left + 2, top});
}

void ItemPanel::doAction(SpriteButton* button) {
    if (button->getCommandId() == EditorCommand::BuyItem) return buy();
    getEditor().closePanel();
}

void ItemPanel::buy() {
    // Payment comes first: when pay() answers false, neither the profile nor the icons change.
    if (!getEditor().pay(ItemData::getItemPrize(_type))) return;
    const auto profile = CCSharedProfile::getSessionProfile();
    const int quantity = profile->addItem(_type).getQuantity();
    profile->saveProfile();
    // Both icons get the new total from the profile and do not count for themselves.
    _icon->addItemAnimation(quantity);
    _inventoryIcon.addItemAnimation(quantity);
}
