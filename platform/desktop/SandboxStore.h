#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PlatformListener.h"

/// A store that takes play money. Like a real one it keeps a purchase, across runs, until the game has consumed it,
/// and reports it again at each start.
namespace sandboxStore {

/// The gold packs, named and described in the player's language.
std::vector<StoreProduct> products(const std::function<std::string(std::string_view english)>& translate);

void buy(const StorePurchase& purchase);
void consume(const std::vector<std::string>& productIds, const std::string& userId);
void reportUnconsumed();

} // namespace sandboxStore
