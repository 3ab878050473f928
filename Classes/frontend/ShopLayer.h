#pragma once

#include "Classes/core/ItemData.h"
#include "Classes/frontend/ShopListener.h"
#include "Classes/ui/CCAgente.h"
#include "Classes/ui/SphereButton.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"
#include "engine/widgets/TableView.h"

#include <string>
#include <vector>

class CCCoinControl;
class DiscountSign;
class ShopTableItem;

/// Dovuzezu's shop, where items are bought for gold. The first visit brings free samples, and a video earns a discount
/// for the length of a later one.
class ShopLayer final : public engine::Layer,
                        public SpriteButtonListener,
                        public SphereButtonListener,
                        public CCAgentListener,
                        public engine::TableSource {
public:
    /// The caller pushes the scene, and the shop pops it.
    static engine::Scene* scene(ShopListener* listener = nullptr);
    explicit ShopLayer(ShopListener* listener);

    void myKeyBackClicked();

    void doAction(SpriteButton* button) override;
    void sphereCallBack(SphereButton* button) override;
    void agentsEndsDialog() override;

private:
    /// What the shopkeeper is talking about. An item's description goes by the item's number.
    enum class Topic { Thanks = 100, Adventure = 101, Versus = 102, Invitation = 104 };

    /// A line of the board that explains the items' badges.
    struct Legend {
        Node* badge;
        Node* label;
        Topic topic;
        const char* explanation;
    };

    void onEnter() override;
    void addModeBoard();
    bool touchBegan(const engine::Touch& touch);

    // The shopkeeper
    void greet();
    void sayText(const std::string& text, engine::Id topic);
    void answer(const std::string& text, engine::Id topic);

    // The shelves
    int numberOfRows() const override { return ItemData::kTypeCount; }
    engine::Size rowSize() const override;
    engine::TableCell* cellForRow(int row, engine::TableCell* recycled) override;
    void cellTouched(engine::TableCell& cell, const engine::Touch& touch) override;
    void tableScrolled(engine::TableView& table) override;
    void starListenPurchases();
    ShopTableItem* findShelf(ItemData::Items type) const;

    // Selling
    int priceOf(ItemData::Items type) const;
    void addItemToUser(ItemData::Items type);
    void showDiscount();
    void applyDiscount();
    void applyDiscountAnimation();

    engine::Handle _sheets;
    engine::Weak<ShopListener> _listener;
    bool _firstVisit;
    bool _shelvesAtRest = true;
    int _discount = 0; ///< In percent.
    CCCoinControl* _gold;
    CCAgente* _shopkeeper;
    engine::TableView* _table = nullptr;
    std::vector<Legend> _legends;
    engine::Weak<DiscountSign> _sign;
    engine::Listener _touches;
    engine::Listener _keys;
};
