#pragma once

#include "Classes/core/ItemData.h"
#include "engine/base/Id.h"
#include "engine/graphics/NineSlice.h"

class SpriteButtonListener;

/// The item bar of a level or a duel: a panel of the session profile's items that are of use there.
class Inventory {
public:
    Inventory() = delete;

    /// Each icon is tagged with its item type. The caller places the panel and asks `itemAt` about its touches; only
    /// the shop button reports by itself, to `listener` with `shopCommand`.
    static engine::NineSlice* createInventoryLayer(engine::Id shopCommand, SpriteButtonListener* listener, bool versus,
                                                   bool noShopButton);

    /// The item whose icon lies under the touch, or None.
    static ItemData::Items itemAt(const engine::Node& panel, const engine::Touch& touch, float margin = 0);
};
