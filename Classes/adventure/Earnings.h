#pragma once

class CCProfile;
class Ficha;
struct DuelOutcome;
struct LevelOutcome;

/// What a win pays.
struct Earnings {
    /// Each star that is new adds its experience to that of the play, so judge the objectives first.
    static Earnings of(const LevelOutcome& level);
    static Earnings of(const DuelOutcome& duel);

    /// That share of each part, rounded down.
    Earnings percent(int share) const;
    /// The character gets the experience. The profile is saved.
    void payTo(CCProfile& profile, Ficha& character) const;

    bool operator==(const Earnings&) const = default;

    int experience = 0;
    int gold = 0;
    int score = 0;
};
