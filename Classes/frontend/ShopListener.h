#pragma once

/// A screen beneath the shop that has to know when the player's items change.
class ShopListener {
public:
    virtual ~ShopListener() = default;

    /// Called after each purchase, once it is saved. Free samples are not purchases.
    virtual void itemPurchased() = 0;
};
