#pragma once

#include "platform/SandboxKeys.h"

/// The game's own keys in the settings store, and those of its platform parts. Profiles are stored there too, each
/// under its name, so every key belongs in `kAll` and every beginning of a key in `kAllPrefixes`: no profile may be
/// called like one.
namespace settingKeys {

inline constexpr const char* kProfiles = "profiles";
inline constexpr const char* kDefaultProfile = "default_profile";
inline constexpr const char* kMusic = "music";
inline constexpr const char* kSound = "sound";
inline constexpr const char* kLast = "last";
inline constexpr const char* kOpenCount = "open_count";
inline constexpr const char* kVersusDifficulty = "VERSUS_DIFICULTY";
inline constexpr const char* kLastConnectedStatus = "last_connected_status";

inline constexpr const char* kAll[] = {
    kProfiles,
    kDefaultProfile,
    kMusic,
    kSound,
    kLast,
    kOpenCount,
    kVersusDifficulty,
    kLastConnectedStatus,
    // The desktop sandbox's stand-ins for the login and the store
    sandboxKeys::kLoggedIn,
    sandboxKeys::kUnconsumedPurchases,
};

/// Begins the key of each cached picture of a friend.
inline constexpr const char* kFriendPicturePrefix = "fbImage_";
/// Begins the key of each receipt of a purchase that the store has not yet confirmed as consumed.
inline constexpr const char* kReceiptPrefix = "store_receipt:";

inline constexpr const char* kAllPrefixes[] = {kFriendPicturePrefix, kReceiptPrefix};

} // namespace settingKeys
