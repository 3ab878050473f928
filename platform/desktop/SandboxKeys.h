#pragma once

/// The sandbox's own keys in the settings store. The game's list of its keys takes these in, so that no profile is
/// called like one.
namespace sandboxKeys {

inline constexpr const char* kLoggedIn = "sandbox_is_logged_in";
/// One line for each purchase not yet consumed: the product id, a blank and the user id.
inline constexpr const char* kUnconsumedPurchases = "sandbox_unconsumed_purchases";

} // namespace sandboxKeys
