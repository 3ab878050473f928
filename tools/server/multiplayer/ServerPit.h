#pragma once

#include "Classes/versus/PlayerInterface.h"

#include <map>

class Referee;

/// The boxes of a duel without their pictures and bodies. They open, close and vanish in the time that the game's own
/// boxes take, and report to the referee as those do.
class ServerPit {
public:
    /// A box with `heat` bursts after lying shut for that many seconds.
    void add(int id, std::optional<float> heat);
    std::optional<DuelBox> getBox(int id) const;

    void apply(Referee& referee, int player, PlayerInterface::EngineEffect effect, int element, int extra);
    void advance(Referee& referee, float seconds);
    /// Answers the ids of the boxes that start to burst.
    std::vector<int> heatUp(float seconds);

private:
    using Status = PhysicBoxObserver::Status;

    struct Box {
        DuelBox state;
        std::optional<float> heat;
        float secondsLeft = 0; ///< Of what it is doing.

        void begin(Status status, float seconds);
    };

    void close(Referee& referee, int id);

    std::map<int, Box> _boxes;
};
