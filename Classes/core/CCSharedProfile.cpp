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
    const std::string name = settings().getString(settingKeys::kDefaultProfile);
    return name.empty() ? nullptr : CCProfile::create(name);
}

void CCSharedProfile::setDefaultProfile(const std::string& name) {
    settings().setString(settingKeys::kDefaultProfile, name);
    settings().flush();
}
