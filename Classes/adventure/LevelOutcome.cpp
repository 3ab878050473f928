/*
 * Turns the facts of a win into stars and unlocks. `judge` walks the level's objectives, asks
 * `meets` about those that the profile does not hold as met yet, and writes the flags, the star
 * state and the shop's access into the profile. `meets` changes nothing, so it can be asked on its
 * own.
 */
#include "Classes/adventure/LevelOutcome.h"

#include "Classes/core/CCProfile.h"

namespace {

using Items = ItemData::Items;

/// Winning this level of the first world opens the shop.
constexpr int kShopLevel = 1;

void unlockShop(CCProfile& profile) {
    // Only a hidden shop is touched, so winning the level again leaves a later status of either
    // option as it is.
    if (profile.getShopOption() != CCProfile::Status::Hidden) return;
    profile.setShopOption(CCProfile::Status::Unlocked);
    profile.setInventoryOption(CCProfile::Status::Unlocked);
}

} // namespace

bool LevelOutcome::meets(const AchievmentData& objective) const {
    const auto used = [this](auto... items) { return (itemsUsed.contains(items) || ...); };
    const bool healed = used(Items::SmallHealthPotion, Items::MediumHealthPotion, Items::FullHealthPotion);

    switch (objective.getAchievmentType()) {
        case AchievmentType::UseXRay: return used(Items::XRay);
        case AchievmentType::UseTimeStop: return used(Items::TimeStopClock);
        case AchievmentType::UseBomb: return used(Items::Bomb);
        case AchievmentType::UseLifePotion: return healed;
        case AchievmentType::NoLifePotions: return !healed;
        case AchievmentType::NoXRay: return !used(Items::XRay);
        case AchievmentType::NoTimeStop: return !used(Items::TimeStopClock);
        case AchievmentType::NoBombs: return !used(Items::Bomb);
        case AchievmentType::NoItems: return itemsUsed.empty();
        case AchievmentType::TimeLeft: return secondsLeft >= objective.getQuantity();
        case AchievmentType::GoldEarned: return gold >= objective.getQuantity();
        case AchievmentType::LifeLeft: return lifeLeft >= objective.getQuantity();
        case AchievmentType::NoTraps: return trapsSuffered == 0;
    }
    // A type without a case counts as not met.
    return false;
}

void LevelOutcome::judge(CCProfile& profile) {
    CCProfile::LevelRecord& record = profile.worldMapPoints[definition.world][definition.level];
    int stars = 0;
    for (std::size_t index = 0; index < definition.objectives.size(); ++index) {
        AchievmentData& objective = definition.objectives[index];
        bool& met = record.objectives[index];
        // An objective once met keeps its star even if this win misses it: one met before and
        // another met now give 2 stars.
        if (!met && !meets(objective)) continue;
        // Reads the old flag, so it has to come before `met` is set, or a new success would pass
        // for an old one.
        objective.setCompleted(met ? AchievmentStatus::MetBefore : AchievmentStatus::MetNow);
        met = true;
        ++stars;
    }
    record.state = passedWithStars(stars);
    if (definition.world == 0 && definition.level == kShopLevel) unlockShop(profile);
}
