#pragma once

/// The game's own keys in the settings store. Profiles are stored there too, each under its name, so every key
/// belongs in `kAll`: no profile may be called like one.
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
    kProfiles, kDefaultProfile, kMusic, kSound, kLast, kOpenCount, kVersusDifficulty, kLastConnectedStatus,
};

/// Begins the key of each cached picture of a friend.
inline constexpr const char* kFriendPicturePrefix = "fbImage_";

} // namespace settingKeys
