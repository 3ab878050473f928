#pragma once

#include "Classes/core/ItemData.h"
#include "Classes/frontend/EditorPanel.h"

class ItemIcon;

/// An item's description and price, where more of it is bought one at a time. Each purchase is saved at once.
class ItemPanel final : public EditorPanel {
public:
    /// `inventoryIcon` is the icon that opened the panel; it counts the purchases too.
    static ItemPanel* create(ProfileTabEditor& editor, ItemData::Items type, ItemIcon& inventoryIcon) {
        return engine::make<ItemPanel>(editor, type, inventoryIcon);
    }
    ItemPanel(ProfileTabEditor& editor, ItemData::Items type, ItemIcon& inventoryIcon);

private:
    void doAction(SpriteButton* button) override;

    void addIconAndPrice();
    void addTexts();
    void buy();

    ItemData::Items _type;
    ItemIcon& _inventoryIcon;
    ItemIcon* _icon = nullptr;
};
