#pragma once

#include "Classes/versus/PlayerInterface.h"

class Referee;

/// The side of a duel that is played on another device, to which everything is relayed.
class RemotePlayer : public PlayerInterface {
public:
    /// What comes from the other device goes to `local` from now on, until this player is destroyed.
    virtual void connect(Referee& referee, PlayerInterface& local) = 0;
};
