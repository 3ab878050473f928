#pragma once

#include "Classes/online/Protocol.h"

#include <array>
#include <functional>

/// What a room hands to the duel that its two players have agreed to fight. The host is the left player.
struct DuelSeating {
    std::array<std::shared_ptr<Ficha>, kPlayerCount> sheets;
    int mapId = 0;
    std::function<void(int player, const protocol::Report& report)> send;
};

/// A duel that the server referees. It is simply dropped when a player's connection is lost: the other one learns of
/// that as a change of presence.
class HostedDuel {
public:
    virtual ~HostedDuel() = default;

    /// An action from the device of `sender`. Its numbers are in range, but it may name either player.
    virtual void act(int sender, const protocol::PlayerAction& action) = 0;
    virtual void update(float seconds) = 0;
    /// Once it is, the room closes without another word and both players are free for the next invitation.
    virtual bool isOver() const = 0;
};

using DuelFactory = std::function<std::unique_ptr<HostedDuel>(DuelSeating)>;
