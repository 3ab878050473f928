/*
 * Shows the session profile's items as a grid of icons below a caption, with a button to the shop.
 * The constructor places the caption first, because the grid starts under its lower edge. Touching
 * an icon opens an ItemPanel, which is handed that same icon so that purchases show in the grid
 * too.
 */
#include "Classes/frontend/InventoryTab.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/FramedIcon.h"
#include "Classes/frontend/ItemPanel.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/ui/Labels.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kColumns = 5;
constexpr Size kGaps{3, 14};

// Items with a type outside 1 to kTypeCount are left out of the grid.
bool isKnown(const ItemData& item) {
    const int type = static_cast<int>(item.getType());
    return type >= 1 && type <= ItemData::kTypeCount;
}

} // namespace

InventoryTab::InventoryTab(ProfileTabEditor& editor) : EditorTab(editor) {
    addFootButton(EditorCommand::GoToShop, translate("GO TO SHOP"));
    Node* caption = addChild(labels::shadowed(translate("INVENTORY"), 16));
    caption->setPosition(headlinePlace(*caption));
    explain(caption, EditorTips::Tip::Inventory);
    addItems(caption->getBoundingBox().y - kGaps.height);
}

void InventoryTab::addItems(float top) {
    const std::vector<ItemData>& items = CCSharedProfile::getSessionProfile()->getItems();
    int shown = 0;
    for (const ItemData& item : items) {
        if (!isKnown(item)) continue;
        Node* icon = addItem(item);
        // Columns count from the middle one and rows go downwards: the first icon gets cell (-2,
        // 0), the eighth (0, -1). With icons of 40 by 40 a cell is 43 wide and 54 high.
        const Vec2 cell{static_cast<float>(shown % kColumns - kColumns / 2), static_cast<float>(-(shown / kColumns))};
        // A second row that is not full sits in the gaps of the first.
        const bool staggered = shown >= kColumns && items.size() < 2 * kColumns;
        const Vec2 origin{getWidth() / 2 + (staggered ? icon->getWidth() / 2 : 0), top - icon->getHeight() / 2};
        icon->setPosition(origin + (icon->getContentSize() + kGaps).at(cell));
        // Only icons that were placed are counted, so a skipped item leaves no hole.
        ++shown;
    }
}

Node* InventoryTab::addItem(const ItemData& item) {
    ItemIcon* icon = addChild(ItemIcon::create(item, ItemIcon::Place::Inventory));
    // The type is copied because the handler runs at a later touch and should not depend on the
    // reference to the item.
    makeTouchable(icon, [this, icon, type = item.getType()] {
        getEditor().openPanel(ItemPanel::create(getEditor(), type, *icon));
    });
    return icon;
}

// The foot button is the one button this tab adds itself, so the command is not looked at.
void InventoryTab::doAction(SpriteButton*) {
    director().pushScene(routes::shop());
}
