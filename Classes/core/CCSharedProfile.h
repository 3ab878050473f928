#pragma once

#include "Classes/core/CCProfile.h"

#include <memory>
#include <string>
#include <vector>

/// Holds the profile of the player now playing, which all scenes share, and knows which profiles are stored.
class CCSharedProfile {
public:
    CCSharedProfile() = delete;

    // The session profile
    /// Null while no profile is chosen.
    static std::shared_ptr<CCProfile> getSessionProfile();
    static void setSessionProfile(std::shared_ptr<CCProfile> profile);
    /// The session profile's difficulty, or that of a new profile when there is none.
    static Difficulty getDifficulty();
    /// Lets go of the session profile without saving it. The application calls this when it shuts down.
    static void reset() { setSessionProfile(nullptr); }

    // Stored profiles
    /// The names, in the order they were first saved.
    static std::vector<std::string> loadProfileList();
    static void storeProfileList(const std::vector<std::string>& names);
    /// The profile that the game starts with; null when none is set.
    static std::shared_ptr<CCProfile> loadDefaultProfile();
    /// Empty when no default is set, and when the one set names a profile that could never be saved.
    static std::string defaultProfileName();
    static void setDefaultProfile(const std::string& name);
};
