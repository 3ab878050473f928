/*
 * Turns the outcome of a level or a duel into experience, gold and score, and credits them. A
 * level's experience comes from its new stars and from score and time left. A duel's is its score
 * times a multiplier for the fight level, and a duel pays no gold.
 */
#include "Classes/adventure/Earnings.h"

#include "Classes/adventure/DuelOutcome.h"
#include "Classes/adventure/LevelOutcome.h"
#include "Classes/core/CCProfile.h"

#include <algorithm>

namespace {

constexpr float kSecondsLeftPerPoint = 4;
constexpr int kScorePerLifeOrHit = 3;
constexpr int kScorePerCombo = 6;

struct ExperienceTier {
    int lastFightLevel;
    int multiplier;
};

constexpr ExperienceTier kTiers[] = {{2, 1}, {4, 2}, {7, 3}, {10, 4}};

int experienceMultiplier(int fightLevel) {
    for (const ExperienceTier& tier : kTiers) {
        if (fightLevel <= tier.lastFightLevel) return tier.multiplier;
    }
    return 1;
}

} // namespace

Earnings Earnings::of(const LevelOutcome& level) {
    const LevelDefinition& definition = level.definition;
    // Only the status MetNow counts, so a star held from before is not paid again.
    const auto newStars = static_cast<int>(
        std::ranges::count(definition.objectives, AchievmentStatus::MetNow, &AchievmentData::getCompleted));
    // A score of 1000 with 30 s left gives 1007.5 points; at a factor of 0.5 that is 503
    // experience.
    const float points = static_cast<float>(level.score) + static_cast<float>(level.secondsLeft) / kSecondsLeftPerPoint;
    const auto forThePlay = static_cast<int>(definition.experienceFactor * points);
    return {newStars * definition.experiencePerStar + forThePlay, level.gold, level.score};
}

Earnings Earnings::of(const DuelOutcome& duel) {
    // Life 20, 10 hits and 3 combos score 30 × 3 + 3 × 6 = 108. At fight level 5 the multiplier is
    // 3 and the experience 324.
    const int score = (duel.life + duel.hits) * kScorePerLifeOrHit + duel.combos * kScorePerCombo;
    return {.experience = score * experienceMultiplier(duel.fightLevel), .score = score};
}

Earnings Earnings::percent(int share) const {
    // Multiplied before it is divided, since share / 100 alone would be 0 for a share below 100.
    return {experience * share / 100, gold * share / 100, score * share / 100};
}

void Earnings::payTo(CCProfile& profile, Ficha& character) const {
    character.addExperience(experience);
    profile.addCoins(gold);
    profile.addScore(score);
    profile.saveProfile();
}
