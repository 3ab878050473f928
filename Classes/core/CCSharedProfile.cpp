#include "Classes/core/CCSharedProfile.h"

#include "Classes/core/SettingKeys.h"
#include "engine/storage/Settings.h"

#include <sstream>

using namespace engine;

namespace {

constexpr char kNameSeparator = ',';

std::shared_ptr<CCProfile> sessionProfile;

} // namespace

std::shared_ptr<CCProfile> CCSharedProfile::getSessionProfile() {
    return sessionProfile;
}

void CCSharedProfile::setSessionProfile(std::shared_ptr<CCProfile> profile) {
    sessionProfile = std::move(profile);
}

Difficulty CCSharedProfile::getDifficulty() {
    return sessionProfile ? sessionProfile->getDificulty() : CCProfile().getDificulty();
}

std::vector<std::string> CCSharedProfile::loadProfileList() {
    std::vector<std::string> names;
    std::istringstream list(settings().getString(settingKeys::kProfiles));
    for (std::string name; std::getline(list, name, kNameSeparator);) {
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

void CCSharedProfile::storeProfileList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += list.empty() ? name : kNameSeparator + name;
    settings().setString(settingKeys::kProfiles, list);
}

std::shared_ptr<CCProfile> CCSharedProfile::loadDefaultProfile() {
    const std::string name = settings().getString(settingKeys::kDefaultProfile);
    return name.empty() ? nullptr : CCProfile::create(name);
}

void CCSharedProfile::setDefaultProfile(const std::string& name) {
    settings().setString(settingKeys::kDefaultProfile, name);
    settings().flush();
}
