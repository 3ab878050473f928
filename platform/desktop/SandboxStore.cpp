/*
 * Keeps unconsumed purchases as lines of text under one settings key. Nothing stays in memory
 * between calls: buying and consuming each load the ledger, change it, save it, and only then tell
 * the listener, so what the game hears is already stored. Equal purchases may stand in the ledger
 * several times, but a single report names each just once.
 */
#include "platform/desktop/SandboxStore.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <set>
#include <sstream>

#include "engine/storage/Settings.h"
#include "platform/GoldPacks.h"
#include "platform/Platform.h"
#include "platform/SandboxKeys.h"

using namespace engine;

namespace sandboxStore {

namespace {

constexpr const char* kLedgerKey = sandboxKeys::kUnconsumedPurchases;
// Matched to kGoldPacks by position. A new pack needs a price here, or its entry is a null
// pointer.
constexpr const char* kPrices[kGoldPacks.size()] = {"0.99", "1.99", "3.99", "7.99"};

std::multiset<StorePurchase> loadLedger() {
    std::multiset<StorePurchase> ledger;
    std::istringstream lines(settings().getString(kLedgerKey));
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first blank, so a user id may contain blanks but a product id may not:
        // "gold Ann Lee" gives "gold" and "Ann Lee". Lines without a blank are skipped.
        const std::size_t blank = line.find(' ');
        if (blank != line.npos) ledger.insert({line.substr(0, blank), line.substr(blank + 1)});
    }
    return ledger;
}

void saveLedger(const std::multiset<StorePurchase>& ledger) {
    std::string lines;
    for (const auto& [productId, userId] : ledger) lines += fmt::format("{} {}\n", productId, userId);
    settings().setString(kLedgerKey, lines);
    settings().flush();
}

// The game cannot tell two purchases of one product apart, so a second is reported only once the first is consumed.
void report(const std::set<StorePurchase>& purchases) {
    if (purchases.empty()) return;
    Platform::answer(&PlatformListener::pendingResponse, std::vector(purchases.begin(), purchases.end()),
                     PlatformListener::StoreOperation::Purchase);
}

} // namespace

std::vector<StoreProduct> products(const std::function<std::string(std::string_view english)>& translate) {
    std::vector<StoreProduct> products;
    for (const GoldPack& pack : kGoldPacks) {
        // The size before the push is the index of the current pack, so the first one gets "0.99
        // $".
        products.push_back({std::string(pack.productId), fmt::format("{} $", kPrices[products.size()]),
                            fmt::sprintf(translate("%d gold"), pack.gold), translate("Paid with play money.")});
    }
    return products;
}

void buy(const StorePurchase& purchase) {
    auto ledger = loadLedger();
    ledger.insert(purchase);
    saveLedger(ledger);
    // The count includes the purchase just added. At 2 or more an equal one is still waiting, and
    // nothing is sent.
    if (ledger.count(purchase) == 1) report({purchase});
}

void consume(const std::vector<std::string>& productIds, const std::string& userId) {
    auto ledger = loadLedger();
    std::vector<StorePurchase> consumed;
    std::set<StorePurchase> nextInLine;
    for (const std::string& productId : productIds) {
        const StorePurchase purchase{productId, userId};
        // Takes out a single copy, where erase by value would remove all equal ones. A purchase
        // not in the ledger is left out of the answer.
        if (ledger.extract(purchase)) consumed.push_back(purchase);
        if (ledger.contains(purchase)) nextInLine.insert(purchase);
    }
    saveLedger(ledger);
    // Sent before the next report, so the game hears that one purchase is finished before an equal
    // one is announced.
    if (!consumed.empty()) Platform::answer(&PlatformListener::consumptionCompleted, consumed);
    report(nextInLine);
}

void reportUnconsumed() {
    const auto ledger = loadLedger();
    // Turning the multiset into a set drops the repeats.
    report({ledger.begin(), ledger.end()});
}

} // namespace sandboxStore
