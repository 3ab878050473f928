#pragma once

#include "Classes/versus/PlayerInterface.h"

/// Whoever decides a duel, here or far away. The sides ask it for everything and change nothing until they are told.
class Referee {
public:
    virtual ~Referee() = default;

    virtual void userAction(int player, UserAction action, int element, int extra) = 0;
    /// Hears of every change of a box.
    virtual void statusChanged(const DuelBox& box) = 0;
    /// Called every frame of a running fight, to keep the pit full.
    virtual void update() = 0;
    /// Lays out the boxes of one of the tutorial's exercises.
    virtual void tutorial(int step) = 0;

    // A side's record of this fight, for the results card

    /// How often it has hurt its rival.
    virtual int getHits(int player) const = 0;
    /// How many of its pairs followed straight on another.
    virtual int getCombos(int player) const = 0;
};
