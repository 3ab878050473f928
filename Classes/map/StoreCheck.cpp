/*
 * Settles what the store has left pending before the map goes on. start puts up one question at
 * most, doAction carries out the answer, and settleWhenFree calls the owner back when neither
 * question nor market is in the way. Later reports of purchases arrive through the notification
 * and can raise the same question without a callback.
 */
#include "Classes/map/StoreCheck.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/CrossPlatformIAP.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/core/Routes.h"
#include "Classes/core/Text.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/PopUpDialog.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace {

/// Over everything on either map.
constexpr int kMarketZ = 30;
constexpr Id kWorldMarketTag = 1;
constexpr std::string_view kMarketWatch = "marketWatch";

bool holdsAny(const CrossPlatformIAP::ProductIds* productIds) {
    // A missing list and an empty one both mean that nothing is pending.
    return productIds && !productIds->empty();
}

} // namespace

StoreCheck::StoreCheck(CCCoinControl* gold, Map map)
    : _gold(gold), _map(map), _reports(notifications().observe(this, notification::kPurchasesPending, [this] {
          // An open coin market hears the same report, and credits it without asking. It goes first.
          after(0, [this] { checkPendingPurchasesCallback(); });
      })) {}

void StoreCheck::start(std::function<void()> onSettled) {
    // Stops at the first kind that has something pending, so purchases go before refunds and
    // refunds before cancellations. The other kinds wait for another start. With nothing pending
    // the callback runs before start returns.
    if (checkPendingPurchases() || checkPendingRefounds() || (_map == Map::World && checkPendingCancels())) {
        _onSettled = std::move(onSettled);
    } else if (onSettled) {
        onSettled();
    }
}

void StoreCheck::checkPendingPurchasesCallback() {
    // A report that comes while something is open is passed over, so that no second question lands
    // on top.
    if (!isBusy()) checkPendingPurchases();
}

bool StoreCheck::checkPendingPurchases() {
    if (!holdsAny(CrossPlatformIAP::getPendingPurchases())) return false;
    ask(translate("WARNING"), translate("You have some purchases that haven't been applied jet. Apply now?"),
        Command::Purchases);
    return true;
}

bool StoreCheck::checkPendingRefounds() {
    if (!holdsAny(CrossPlatformIAP::getPendingRefounds())) return false;
    ask(translate("REFUND"),
        translate("Harbolin has applied a refund in one of your purchases, we will discount the gold of the purchase "
                  "and the operation has been notified to refound your money."),
        Command::Refunds);
    return true;
}

bool StoreCheck::checkPendingCancels() {
    if (!holdsAny(CrossPlatformIAP::getPendingCancels())) return false;
    ask(translate("CANCELATION"),
        translate("A purchase operation has been canceled, we will discount the gold of the purchase."),
        Command::Cancellations);
    return true;
}

void StoreCheck::ask(std::string_view title, std::string_view text, Command command) {
    _asking = true;
    addChild(PopUpDialog::create(title, text, command, this, command == Command::Purchases));
}

void StoreCheck::doAction(SpriteButton* button) {
    _asking = false;
    // A button with none of the three commands changes nothing and goes straight on to settling.
    const Id command = button->getCommandId();
    if (command == Command::Purchases) openMarket();
    if (command == Command::Refunds) takeBack(*CrossPlatformIAP::getPendingRefounds());
    if (command == Command::Cancellations) takeBack(*CrossPlatformIAP::getPendingCancels());
    settleWhenFree();
}

// The market thanks the player for the gold. The map beneath it waits until it has been closed.
void StoreCheck::openMarket() {
    // Read again, because the list may have changed since the question was put. Without one no
    // market opens.
    const CrossPlatformIAP::ProductIds* pending = CrossPlatformIAP::getPendingPurchases();
    if (!pending) return;
    Node* market =
        _map == Map::World ? routes::coinMarket(_gold) : routes::coinMarketConsumingPurchases(_gold, *pending);
    // Goes to the parent, beside this node, so that its height counts among the map's own layers.
    // The pointer is kept so that the market can be waited for.
    _market = getParent()->addChild(market, kMarketZ, _map == Map::World ? kWorldMarketTag : kNoTag);
}

void StoreCheck::settleWhenFree() {
    // Nobody is waiting when the question came from a later report rather than from start.
    if (!_onSettled) return;
    // The member is emptied before the call, so the callback runs once, even if it begins another
    // check.
    if (!isBusy()) return std::exchange(_onSettled, nullptr)();
    // Looks again on every tick until the market has gone. The watch is removed before settling,
    // or it would go on running afterwards.
    schedule(kMarketWatch, 0, [this] {
        if (isBusy()) return;
        unschedule(kMarketWatch);
        settleWhenFree();
    });
}

void StoreCheck::takeBack(CrossPlatformIAP::ProductIds& productIds) {
    // Empties the store's own list while its gold is counted, so the same products cannot be
    // charged twice. The profile is saved straight after, which keeps the new balance.
    _gold->useCoins(CrossPlatformIAP::goldOf(std::exchange(productIds, {})));
    CCSharedProfile::getSessionProfile()->saveProfile();
}
