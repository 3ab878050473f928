#pragma once

/// The desktop sandbox's own keys in the settings store. They stand beside the platform's interface, not in the
/// sandbox's folder, so that the game's list of its keys can take them in and no profile is called like one.
namespace sandboxKeys {

inline constexpr const char* kLoggedIn = "sandbox_is_logged_in";
/// One line for each purchase not yet consumed: the product id, a blank and the user id.
inline constexpr const char* kUnconsumedPurchases = "sandbox_unconsumed_purchases";

} // namespace sandboxKeys
