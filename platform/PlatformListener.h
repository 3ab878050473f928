#pragma once

#include <string>
#include <vector>

/// Something the store sells, in the store's own words.
struct StoreProduct {
    std::string id;
    std::string price; ///< With its currency.
    std::string title;
    std::string description;
};

/// A product and the user id of the profile that bought it.
struct StorePurchase {
    std::string productId;
    std::string userId;

    auto operator<=>(const StorePurchase&) const = default;
};

/// Hears the platform part's answers, on the frame loop.
class PlatformListener {
public:
    enum class LoginStatus { Cancelled = 0, LoggedIn = 1, Failed = 2 };
    enum class StoreOperation { Cancellation = 0, Purchase = 1, Refund = 2 };

    static constexpr int kEditorCancelled = 0;
    static constexpr int kEditorAccepted = 1;

    virtual void myEditorReturn(int type, int result, const std::string& text) = 0;
    virtual void musicMute(bool mute) = 0;
    /// The text is the access token after a login, and the reason after a failure.
    virtual void fbTokenCallback(LoginStatus status, const std::string& text) = 0;

    // Ads
    virtual void quillmoorOnVideoView(bool completed) = 0;
    virtual void videoUnavailable() = 0;
    virtual void interstitialClosed() = 0;
    virtual void interstitialUnavailable() = 0;

    // The store
    virtual void pricesResponse(const std::vector<StoreProduct>& products) = 0;
    virtual void pendingResponse(const std::vector<StorePurchase>& purchases, StoreOperation operation) = 0;
    virtual void consumptionCompleted(const std::vector<StorePurchase>& purchases) = 0;

protected:
    ~PlatformListener() = default;
};
