#pragma once

#include <string_view>

/// The notifications that bring the platform part's answers to the screens. Most carry nothing.
namespace notification {

// Ads
constexpr std::string_view kAdCompleted = "ADCompleted";
constexpr std::string_view kAdDismissed = "ADDismiss";
constexpr std::string_view kAdUnavailable = "AdUnavailable";
constexpr std::string_view kInterstitialClosed = "interstitialClosed";
constexpr std::string_view kInterstitialUnavailable = "interstitialUNAVAILABLE";

// The store
constexpr std::string_view kPricesArrived = "n_p_c";      ///< Carries a std::vector<PurchaseObject>.
constexpr std::string_view kProductsConsumed = "n_p_c_c"; ///< Carries the product ids, a std::vector<std::string>.
constexpr std::string_view kPurchasesPending = "n_p_o_pur";
constexpr std::string_view kRefundsPending = "n_p_o_ref";
constexpr std::string_view kCancellationsPending = "n_p_o_can";

// The store, from platform parts that report a purchase's progress; ours do not.
constexpr std::string_view kPurchaseFailed = "n_pur_err";
constexpr std::string_view kPurchaseWait = "n_pur_wda"; ///< Carries an int: 0 when the wait begins, 1 when it ends.
constexpr std::string_view kPurchaseDeferred = "n_pur_dfrd";

// The social login
constexpr std::string_view kLoggedIn = "fbLogin"; ///< Carries the access token, a std::string.
constexpr std::string_view kLoginCancelled = "fbLoginCancel";
constexpr std::string_view kLoginFailed = "fbLoginErr"; ///< Carries the reason, a std::string.

} // namespace notification
