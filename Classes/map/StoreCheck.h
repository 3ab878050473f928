#pragma once

#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

#include <functional>

class CCCoinControl;

/// A map's look at what the store has left to settle: gold bought and not yet credited, refunds and cancellations.
/// It brings up one kind on each visit, and asks about purchases again whenever the store reports more. Purchases that
/// the player accepts are credited by the coin market, which it opens over the map.
///
/// Its dialogs are its children, so it belongs above everything else on the map but that market.
class StoreCheck final : public engine::Layer, public SpriteButtonListener {
public:
    /// The castle has no word on cancellations, and has the store let go of purchases before they are credited.
    enum class Map { World, Castle };

    static StoreCheck* create(CCCoinControl* gold, Map map) { return engine::make<StoreCheck>(gold, map); }
    StoreCheck(CCCoinControl* gold, Map map);

    /// Calls back once the player is through with the dialogs and the market, or at once when there is nothing to
    /// settle.
    void start(std::function<void()> onSettled = {});

    // Each answers whether it opened a dialog.
    bool checkPendingPurchases();
    bool checkPendingRefounds();
    bool checkPendingCancels();

private:
    enum class Command { Purchases = 17, Refunds = 18, Cancellations = 19 };

    void ask(std::string_view title, std::string_view text, Command command);
    void doAction(SpriteButton* button) override;
    void openMarket();
    void takeBack(std::vector<std::string>& productIds);
    void checkPendingPurchasesCallback();
    bool isBusy() const { return _asking || _market; }
    void settleWhenFree();

    CCCoinControl* _gold;
    Map _map;
    std::function<void()> _onSettled;
    engine::Handle _reports;
    engine::Weak<Node> _market;
    bool _asking = false;
};
