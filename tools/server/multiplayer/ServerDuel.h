#pragma once

#include "Classes/online/LifeCount.h"
#include "Classes/versus/CCGameEngine.h"
#include "tools/server/multiplayer/HostedDuel.h"
#include "tools/server/multiplayer/ServerPit.h"

#include <bitset>
#include <random>

/// A duel refereed by the server, under the game's own rules. It keeps two devices in step: the presentation waits
/// for both to be there, the boxes for both to have seen it, and a pause lasts until neither wants it. After a
/// restart a device says that it is ready again, and what the host reports of its fighters before that is the last
/// fight's, still on its way.
class ServerDuel final : public HostedDuel {
public:
    static std::unique_ptr<HostedDuel> create(DuelSeating seating);
    ServerDuel(DuelSeating seating, unsigned seed);

    void act(int sender, const protocol::PlayerAction& action) override;
    void update(float seconds) override;
    bool isOver() const override { return _over; }

private:
    using Effect = PlayerInterface::EngineEffect;
    using Players = std::bitset<kPlayerCount>;

    /// One device, as a side of the rules. What it is told in one go leaves as one message.
    class Seat final : public PlayerInterface {
    public:
        Seat(ServerDuel& duel, int player);

        void engineCommand(int player, Effect effect, int element, int extra) override;
        void createBoxAtPosition(int id, bool translucent, int x, int y, int content) override;
        std::optional<DuelBox> getBox(int id) const override { return _duel._pit.getBox(id); }
        bool isDead() const override { return _life.isOut(); }
        std::vector<MagicAttack> getSelectedCombatSpell() const override;

        void flush();

    private:
        void send(const protocol::Report& report) const { _duel._seating.send(_player, report); }

        ServerDuel& _duel;
        const int _player;
        LifeCount _life;
        std::vector<protocol::EngineCommand> _unsent;
    };

    bool isFighting() const { return _presented.all() && !_over; }
    void carryOut(const protocol::PlayerAction& action);
    void arrive(int player);
    void setPausing(int player, bool pausing);
    void restart(int player);

    void tellBoth(int player, Effect effect, int element);
    void flush();
    std::optional<float> drawHeat();

    const DuelSeating _seating;
    std::minstd_rand _random;
    ServerPit _pit;
    std::array<Seat, kPlayerCount> _seats;
    CCGameEngine _rules;

    Players _arrived;
    Players _presented;
    Players _pausing;
    Players _behind; ///< Told of a restart, and still to say that the new fight has begun there.
    bool _over = false;
};
