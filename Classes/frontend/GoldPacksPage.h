#pragma once

#include "Classes/core/PurchaseObject.h"
#include "Classes/ui/SpriteButton.h"

#include <functional>
#include <span>
#include <vector>

/// The coin market's page of gold packs: a window for each, with its heap of gold and the store's price.
class GoldPacksPage final : public engine::Layer, public SpriteButtonListener {
public:
    /// Hears the pack's place in `kGoldPacks`.
    using Choice = std::function<void(int pack)>;

    static GoldPacksPage* create(Choice onChosen) { return engine::make<GoldPacksPage>(std::move(onChosen)); }
    explicit GoldPacksPage(Choice onChosen);

    /// A pack that is not listed shows no price, but can still be chosen.
    void fillMarketValues(std::span<const PurchaseObject> products);

    void doAction(SpriteButton* button) override { _onChosen(button->getCommandId().value()); }

private:
    void addWindow(int pack);
    void touchEnded(const engine::Touch& touch);

    Choice _onChosen;
    std::vector<SpriteButton*> _buyButtons; ///< By pack; each is a child of its window.
    engine::Listener _touches;
};
