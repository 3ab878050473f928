#pragma once

#include "Classes/core/Difficulty.h"
#include "Classes/core/Ficha.h"

#include <vector>

/// Rolls a computer opponent to match the player's sheet. Screens reach it through `Ficha::generate`.
class OpponentGenerator {
public:
    /// The player's sheet is copied, so it may be the very sheet that is then filled.
    OpponentGenerator(const Ficha& player, int levelDelta, Difficulty difficulty);

    /// `adjust` holds the opponent's life and spells down on the easier difficulties.
    void fill(Ficha& opponent, bool adjust) const;

private:
    void rollAttributes(Ficha& opponent) const;
    int lifeFor(int rolledLife) const;
    int adjustedLife(int life) const;
    int bossLife() const;
    std::vector<MagicAttack> chooseSpells(const Ficha& opponent) const;
    void setSpellLevels(Ficha& opponent, bool adjust) const;

    Ficha _player;
    int _levelDelta;
    Difficulty _difficulty;
};
