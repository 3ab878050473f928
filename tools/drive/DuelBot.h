#pragma once

#include "tools/drive/Autoplay.h"
#include "tools/drive/BoxMemory.h"

class DuelScene;

/// Fights a duel, or takes the tutorial, as a player with a good memory would.
class DuelBot {
public:
    DuelBot(ScriptedPlayer& player, DuelScene& duel, Aim aim);

    /// Goes on until the results card or the game-over screen shows, or the tutorial has given way to the map.
    /// Out to win, it answers a lost duel with TRY AGAIN a few times.
    bool play();

private:
    bool fight();
    bool tryAgain();
    bool isOver() const;
    bool judge();
    void move();
    void watchFor(float seconds);

    bool canSee() const;
    bool canTap() const;
    bool isBeingTalkedTo() const;
    bool drinkIfWeak();
    PhysicsBox* findOwnOpenBox() const;
    std::vector<PhysicsBox*> boxesInReach() const;
    void openBox();

    ScriptedPlayer& _player;
    engine::Weak<DuelScene> _duel;
    const Aim _aim;
    const bool _isTutorial;
    const int _side;
    BoxMemory _memory;
};
