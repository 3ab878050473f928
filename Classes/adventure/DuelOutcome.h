#pragma once

#include "Classes/core/Ficha.h"

/// How a won duel went: all that its results are worked out from.
struct DuelOutcome {
    int life = 0;
    int hits = 0; ///< The player's attacks that took life from the opponent.
    int combos = 0;
    int fightLevel = 1;
    Ficha::AvatarType playerType = Ficha::AvatarType::Reradu;
    Ficha::AvatarType opponentType = Ficha::AvatarType::Unset;
    bool opponentDarkSide = false;
    /// Begun from the versus selection or online, not in the adventure.
    bool selectionFight = false;
};
