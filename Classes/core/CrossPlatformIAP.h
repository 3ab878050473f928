#pragma once

#include <string>
#include <vector>

#include "Classes/core/PurchaseObject.h"
#include "platform/GoldPacks.h"

/// The store, where gold is bought.
///
/// Whatever the store reports, in whatever order and however often, each purchase lands once in the pending list of
/// the profile that bought it, and is saved there before the store is told to let go of it. A screen then only has to
/// call `creditPendingPurchases`; the notifications tell it when to look.
class CrossPlatformIAP {
public:
    using ProductIds = std::vector<std::string>;

    CrossPlatformIAP() = delete;

    /// Forgets what this run has learnt from the store.
    static void free();

    // Prices
    /// Asks the store unless the prices are known already.
    static void askForPrices(const std::string& userId);
    /// Empty until the store has answered.
    static const std::vector<PurchaseObject>& getPrices();

    // Buying
    static void purchaseProduct(const std::string& productId, const std::string& userId);
    /// Tells the store to let go of bought products. This is done for every purchase as soon as it is saved.
    static void consumePurchases(const ProductIds& productIds, const std::string& userId);
    /// Tells the store again to let go of those of these purchases of the session profile that it has not confirmed,
    /// and that no request of this run is waiting on.
    static void consumeUnconfirmed(const ProductIds& productIds);
    /// Our platform parts report pending operations without being asked.
    static void askForPendingOperations() {}

    // What the session profile has yet to deal with; null when there is no session profile.
    static ProductIds* getPendingPurchases();
    static ProductIds* getPendingRefounds();
    static ProductIds* getPendingCancels();
    static int goldOf(const ProductIds& productIds);
    /// Turns the session profile's pending purchases into gold in one save, and answers how much that was.
    static int creditPendingPurchases();

    // The store's answers
    static void pricesResponse(const std::vector<StoreProduct>& products);
    static void pendingResponse(const std::vector<StorePurchase>& purchases,
                                PlatformListener::StoreOperation operation);
    static void consumptionCompleted(const std::vector<StorePurchase>& purchases);
};
