#include "Classes/core/CCSharedProfile.h"

#include "Classes/core/SettingKeys.h"
#include "Classes/core/StaticUtils.h"
#include "engine/storage/Settings.h"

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
    auto names = StaticUtils::split(settings().getString(settingKeys::kProfiles), kNameSeparator);
    std::erase(names, "");
    return names;
}

void CCSharedProfile::storeProfileList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += list.empty() ? name : kNameSeparator + name;
    settings().setString(settingKeys::kProfiles, list);
}

std::shared_ptr<CCProfile> CCSharedProfile::loadDefaultProfile() {
    const std::string name = defaultProfileName();
    return name.empty() ? nullptr : CCProfile::create(name);
}

// A name that is never saved would have the player lose every game, so it counts as no default, as a damaged document
// counts as a fresh one: the player then chooses or makes a profile that is saved, and it becomes the default.
std::string CCSharedProfile::defaultProfileName() {
    std::string name = settings().getString(settingKeys::kDefaultProfile);
    return CCProfile::isStorableName(name) ? name : std::string();
}

void CCSharedProfile::setDefaultProfile(const std::string& name) {
    settings().setString(settingKeys::kDefaultProfile, name);
    settings().flush();
}
