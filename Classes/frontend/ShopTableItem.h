#pragma once

#include "Classes/core/ItemData.h"
#include "engine/widgets/TableView.h"

class SpriteButton;
class SpriteButtonListener;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One shelf of the shop: an item, its price, how many the player holds, and a button whose command is its type.
class ShopTableItem final : public engine::TableCell {
public:
    static constexpr engine::Size kSize{243, 76};

    static ShopTableItem* create() { return engine::make<ShopTableItem>(); }

    /// Builds the shelf afresh, so that nothing of the last item is left afloat on a reused one.
    void stock(ItemData::Items type, int price, int held, SpriteButtonListener* listener);
    bool isButtonUnder(const engine::Touch& touch) const;

    // Feedback
    /// One more has gone into the player's bag.
    void showGain(int held);
    void showSaving(int gold);

private:
    void addItem(ItemData::Items type);
    void addPrice(int price);
    void addHeldBadge();
    void setHeld(int held);

    engine::Sprite* _icon = nullptr;
    engine::Label* _price = nullptr;
    engine::Label* _held = nullptr;
    SpriteButton* _button = nullptr;
};
