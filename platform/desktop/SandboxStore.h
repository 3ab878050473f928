#pragma once

#include <string>
#include <vector>

#include "platform/PlatformListener.h"

/// A store that takes play money. Like a real one it keeps a purchase, across runs, until the game has consumed it,
/// and reports it again at each start.
namespace sandboxStore {

std::vector<StoreProduct> products();

void buy(const StorePurchase& purchase);
void consume(const std::vector<std::string>& productIds, const std::string& userId);
void reportUnconsumed();

} // namespace sandboxStore
