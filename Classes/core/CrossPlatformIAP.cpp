/*
 * Carries purchases from the store's reports into the profiles that made them, and from there into
 * coins. A pending report is grouped by user, matched to a profile, recorded, saved and flushed,
 * and after that the store is asked to consume the purchases. Its confirmation then removes the
 * receipt. Two records work together: receipts in the settings outlast a run, while the set of
 * requested consumptions lasts for this run at most. Crediting is a separate step that empties the
 * session profile's pending list and leaves receipts alone.
 */
#include "Classes/core/CrossPlatformIAP.h"

#include <algorithm>
#include <map>
#include <set>

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/core/SettingKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Settings.h"
#include "platform/Platform.h"

using namespace engine;

namespace {

using ProductIds = CrossPlatformIAP::ProductIds;
using StoreOperation = PlatformListener::StoreOperation;

// Ties a store operation to the profile list it fills and the notification that announces it. The
// list is a pointer to a getter returning a reference, so addPending can serve all three kinds.
struct OperationKind {
    StoreOperation operation;
    ProductIds& (CCProfile::*list)();
    std::string_view notification;
};

// pendingResponse looks operations up here and ignores one that has no entry.
constexpr OperationKind kOperationKinds[] = {
    {StoreOperation::Purchase, &CCProfile::getPendingPurchases, notification::kPurchasesPending},
    {StoreOperation::Refund, &CCProfile::getPendingRefounds, notification::kRefundsPending},
    {StoreOperation::Cancellation, &CCProfile::getPendingCancellations, notification::kCancellationsPending},
};

std::vector<PurchaseObject> productList;
// Product and user pairs for which consumption was requested in this run and not yet confirmed.
std::set<StorePurchase> beingConsumed;

// The store repeats a purchase until it is consumed, and gives it no number. So from the save that records a purchase
// until the store confirms its consumption we keep a receipt, and a report that has one is a repetition.
std::string receiptKey(const StorePurchase& purchase) {
    return settingKeys::kReceiptPrefix + purchase.productId + ':' + purchase.userId;
}

bool hasReceipt(const StorePurchase& purchase) {
    return settings().contains(receiptKey(purchase));
}

// Among profiles with the same id, or with none, the last one listed answers for it.
std::shared_ptr<CCProfile> findBuyer(const std::string& userId) {
    const auto session = CCSharedProfile::getSessionProfile();
    std::shared_ptr<CCProfile> buyer;
    for (const std::string& name : CCSharedProfile::loadProfileList()) {
        // The session profile must be used as the live object. A second copy made from its name
        // would take the purchase without the running game seeing it.
        const auto profile = session && session->getProfileName() == name ? session : CCProfile::create(name);
        if (profile->getServerSessionId() == userId) buyer = profile;
    }
    return buyer;
}

// Grouping gives each buyer one save and one flush per report. Repeated product ids are kept here
// and left to addPending.
std::map<std::string, ProductIds> byUserId(const std::vector<StorePurchase>& purchases) {
    std::map<std::string, ProductIds> groups;
    for (const StorePurchase& purchase : purchases) groups[purchase.userId].push_back(purchase.productId);
    return groups;
}

void addPending(CCProfile& buyer, const OperationKind& kind, const std::string& productId) {
    const StorePurchase purchase{productId, buyer.getServerSessionId()};
    ProductIds& pending = (buyer.*kind.list)();
    const bool isPurchase = kind.operation == StoreOperation::Purchase;
    // Looking in the list is not enough for purchases: creditPendingPurchases empties it, possibly
    // before the store confirms, and a repeated report would then be credited again. The receipt
    // is still there at that point.
    if (isPurchase ? hasReceipt(purchase) : std::ranges::count(pending, productId) > 0) return;
    trace("Se le añade " + productId);
    pending.push_back(productId);
    if (isPurchase) settings().setBool(receiptKey(purchase), true);
}

// Only what has a receipt: the store may hold a newer purchase of a product in the list, not yet reported.
ProductIds awaitingConsumption(CCProfile& buyer, const ProductIds& reported) {
    ProductIds productIds;
    for (const ProductIds& candidates : {buyer.getPendingPurchases(), reported}) {
        for (const std::string& productId : candidates) {
            const bool isListed = std::ranges::count(productIds, productId) > 0;
            if (!isListed && hasReceipt({productId, buyer.getServerSessionId()})) productIds.push_back(productId);
        }
    }
    return productIds;
}

// A repeated purchase adds nothing to the list, but after a successful flush its consumption is
// requested again, which makes up for a request that got lost.
void recordOperations(CCProfile& buyer, const OperationKind& kind, const ProductIds& productIds) {
    trace("Operaciones Pendientes para " + buyer.getProfileName());
    for (const std::string& productId : productIds) addPending(buyer, kind, productId);
    trace("Salvando " + buyer.getProfileName());
    buyer.saveProfile();
    // What could not be saved stays with the store, which reports it again.
    if (settings().flush()) {
        CrossPlatformIAP::consumePurchases(awaitingConsumption(buyer, productIds), buyer.getServerSessionId());
    }
}

// A store need not say whose product it has consumed. Then it is the one that we asked it to consume.
StorePurchase withBuyer(const StorePurchase& consumed) {
    if (!consumed.userId.empty()) return consumed;
    const auto asked = std::ranges::find(beingConsumed, consumed.productId, &StorePurchase::productId);
    return asked == beingConsumed.end() ? consumed : *asked;
}

// A store may consume a purchase by itself, without ever having reported it as pending.
void recordConsumption(const StorePurchase& purchase) {
    beingConsumed.erase(purchase);
    // A receipt means the purchase was already put in the pending list, so it is not added again.
    // Once the receipt is gone, the next report of this product counts as a new purchase.
    if (hasReceipt(purchase)) {
        settings().erase(receiptKey(purchase));
        settings().flush();
    } else if (const auto buyer = findBuyer(purchase.userId)) {
        buyer->getPendingPurchases().push_back(purchase.productId);
        buyer->saveProfile();
    }
}

// The pointer leads into the session profile, so don't keep it beyond a change of session.
ProductIds* sessionList(ProductIds& (CCProfile::*list)()) {
    const auto profile = CCSharedProfile::getSessionProfile();
    return profile ? &(*profile.*list)() : nullptr;
}

} // namespace

// Receipts stay in the settings, so purchases awaiting confirmation are still recognised
// afterwards.
void CrossPlatformIAP::free() {
    productList.clear();
    beingConsumed.clear();
}

void CrossPlatformIAP::askForPrices(const std::string& userId) {
    if (productList.empty()) Platform::current().askForProducts(userId);
}

const std::vector<PurchaseObject>& CrossPlatformIAP::getPrices() {
    return productList;
}

void CrossPlatformIAP::purchaseProduct(const std::string& productId, const std::string& userId) {
    // A receipt whose confirmation was lost with an earlier run would make this purchase look like a repetition.
    if (const StorePurchase purchase{productId, userId}; !beingConsumed.contains(purchase)) {
        settings().erase(receiptKey(purchase));
        settings().flush();
    }
    Platform::current().purchaseProduct(productId, userId);
}

void CrossPlatformIAP::consumePurchases(const ProductIds& productIds, const std::string& userId) {
    if (productIds.empty()) return;
    // Noted before the request goes out, so that withBuyer can find the entry however soon the
    // answer comes.
    for (const std::string& productId : productIds) beingConsumed.insert({productId, userId});
    Platform::current().consumeProducts(productIds, userId);
}

void CrossPlatformIAP::consumeUnconfirmed(const ProductIds& productIds) {
    const auto profile = CCSharedProfile::getSessionProfile();
    if (!profile) return;
    const std::string& userId = profile->getServerSessionId();
    // Takes in the profile's own pending purchases as well as the ones passed.
    ProductIds unconfirmed = awaitingConsumption(*profile, productIds);
    // After a restart beingConsumed is empty, so nothing is filtered out until a new request is
    // made.
    std::erase_if(unconfirmed, [&](const std::string& productId) {
        return beingConsumed.contains({productId, userId});
    });
    consumePurchases(unconfirmed, userId);
}

ProductIds* CrossPlatformIAP::getPendingPurchases() {
    return sessionList(&CCProfile::getPendingPurchases);
}

ProductIds* CrossPlatformIAP::getPendingRefounds() {
    return sessionList(&CCProfile::getPendingRefounds);
}

ProductIds* CrossPlatformIAP::getPendingCancels() {
    return sessionList(&CCProfile::getPendingCancellations);
}

int CrossPlatformIAP::goldOf(const ProductIds& productIds) {
    // Summed in 64 bits, because two amounts of 2,000,000,000 already exceed a 32-bit int;
    // saturate then brings the total back to int.
    std::int64_t gold = 0;
    for (const std::string& productId : productIds) gold += goldOfProduct(productId);
    return saturate(gold);
}

int CrossPlatformIAP::creditPendingPurchases() {
    const auto profile = CCSharedProfile::getSessionProfile();
    if (!profile || profile->getPendingPurchases().empty()) return 0;
    // Emptying the list and adding the coins both precede the one save, so no save made here holds
    // the gold and the purchases it came from together.
    const int gold = goldOf(std::exchange(profile->getPendingPurchases(), {}));
    profile->addCoins(gold);
    profile->saveProfile();
    return gold;
}

void CrossPlatformIAP::pricesResponse(const std::vector<StoreProduct>& products) {
    // An empty answer keeps the prices already known; if there are none, askForPrices will ask
    // again.
    if (products.empty()) return;
    productList = std::vector<PurchaseObject>(products.begin(), products.end());
    notifications().post(notification::kPricesArrived, productList);
}

void CrossPlatformIAP::pendingResponse(const std::vector<StorePurchase>& purchases, StoreOperation operation) {
    const auto* kind = std::ranges::find(kOperationKinds, operation, &OperationKind::operation);
    if (purchases.empty() || kind == std::end(kOperationKinds)) return;
    for (const auto& [userId, productIds] : byUserId(purchases)) {
        if (const auto buyer = findBuyer(userId)) recordOperations(*buyer, *kind, productIds);
    }
    // Posted once, after all buyers are dealt with, so listeners find the lists already filled. It
    // is posted even if no buyer was found.
    notifications().post(kind->notification);
}

void CrossPlatformIAP::consumptionCompleted(const std::vector<StorePurchase>& purchases) {
    if (purchases.empty()) return;
    ProductIds productIds;
    for (const StorePurchase& purchase : purchases) {
        recordConsumption(withBuyer(purchase));
        productIds.push_back(purchase.productId);
    }
    // Sent after the whole batch is recorded, with the product ids in the order the store gave
    // them.
    notifications().post(notification::kProductsConsumed, productIds);
}
