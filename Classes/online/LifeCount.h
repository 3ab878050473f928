#pragma once

#include "Classes/versus/PlayerInterface.h"

/// The life of one fighter, kept where there is no life glass to read it from. It follows the referee's effects just
/// as the glass does.
class LifeCount {
public:
    LifeCount(int player, int fullLife) : _player(player), _fullLife(fullLife), _life(fullLife) {}

    void follow(int player, PlayerInterface::EngineEffect effect, int element);

    int getLife() const { return _life; }
    bool isOut() const { return _life < 1; }

private:
    void change(int amount);

    int _player;
    int _fullLife;
    int _life;
};
