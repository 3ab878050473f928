#pragma once

#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

#include <functional>

class CCCoinControl;

/// A map's look at what the store has left to settle: gold bought and not yet credited, refunds and cancellations.
/// It brings up one kind on each visit, and asks about purchases again whenever the store reports more.
///
/// Its dialogs are its children, so it belongs above everything else on the map.
class StoreCheck final : public engine::Layer, public SpriteButtonListener {
public:
    enum class Scope { All, WithoutCancellations };

    static StoreCheck* create(CCCoinControl* gold) { return engine::make<StoreCheck>(gold); }
    explicit StoreCheck(CCCoinControl* gold);

    /// Calls back once the player is through with the dialogs, or at once when there is nothing to settle.
    void start(Scope scope, std::function<void()> onSettled = {});

    // Each answers whether it opened a dialog.
    bool checkPendingPurchases();
    bool checkPendingRefounds();
    bool checkPendingCancels();

private:
    enum class Command { Purchases = 17, Refunds = 18, Cancellations = 19, Thanked = 20 };

    void ask(std::string_view title, std::string_view text, Command command);
    void doAction(SpriteButton* button) override;
    void creditPurchases();
    void takeBack(std::vector<std::string>& productIds);
    void checkPendingPurchasesCallback();

    CCCoinControl* _gold;
    std::function<void()> _onSettled;
    engine::Handle _reports;
    bool _asking = false;
};
