#pragma once

#include <array>
#include <string_view>

/// A product of the store and the gold it grants.
struct GoldPack {
    std::string_view productId;
    int gold = 0;
};

constexpr std::array<GoldPack, 4> kGoldPacks = {{
    {"com.harbolin.quillmoor.5000.gold", 5000},
    {"com.harbolin.quillmoor.11000.gold", 11000},
    {"com.harbolin.quillmoor.24000.gold", 24000},
    {"com.harbolin.quillmoor.50000.gold", 50000},
}};

/// 0 for a product that is no gold pack.
constexpr int goldOfProduct(std::string_view productId) {
    for (const GoldPack& pack : kGoldPacks) {
        if (pack.productId == productId) return pack.gold;
    }
    return 0;
}
