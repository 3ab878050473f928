#pragma once

#include <charconv>
#include <string>

#include "platform/PlatformListener.h"

/// One product as the store describes it.
class PurchaseObject {
public:
    explicit PurchaseObject(StoreProduct product) : _product(std::move(product)) {}

    const std::string& getItemId() const { return _product.id; }
    const std::string& getName() const { return _product.title; }
    const std::string& getDesc() const { return _product.description; }
    /// The price as the store writes it, currency included.
    const std::string& getCurrency() const { return _product.price; }

    /// The number that the price starts with; 0 when it starts with anything else.
    float getPrize() const {
        float value = 0;
        std::from_chars(_product.price.data(), _product.price.data() + _product.price.size(), value);
        return value;
    }

private:
    StoreProduct _product;
};
