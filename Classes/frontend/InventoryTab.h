#pragma once

#include "Classes/frontend/EditorTab.h"

class ItemData;

/// The editor's tab with the player's items, and the way to the shop.
class InventoryTab final : public EditorTab {
public:
    static InventoryTab* create(ProfileTabEditor& editor) { return engine::make<InventoryTab>(editor); }
    explicit InventoryTab(ProfileTabEditor& editor);

private:
    void doAction(SpriteButton* button) override;
    void addItems(float top);
    Node* addItem(const ItemData& item);
};
