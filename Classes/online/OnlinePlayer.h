#pragma once

#include "Classes/online/FacebookFriend.h"
#include "Classes/online/LifeCount.h"
#include "Classes/versus/RemotePlayer.h"

/// The other device of a duel that the host's device referees. On the host it is the right side, and passes on every
/// effect and box; on the guest it is the left side, and passes on the player's actions.
class OnlinePlayer final : public RemotePlayer {
public:
    /// `sheet` and `side` are those that the peer fights with.
    static std::unique_ptr<OnlinePlayer> create(FacebookFriend& peer, std::shared_ptr<Ficha> sheet, int side) {
        return std::make_unique<OnlinePlayer>(peer, std::move(sheet), side);
    }
    OnlinePlayer(FacebookFriend& peer, std::shared_ptr<Ficha> sheet, int side);

    void connect(Referee& referee, PlayerInterface& local) override;

    // To the peer
    void engineCommand(int player, EngineEffect effect, int element, int extra) override;
    void createBoxAtPosition(int id, bool translucent, int x, int y, int content) override;
    void sendRemoteAction(int player, UserAction action, int element, int extra) override;

    // For the peer
    bool isDead() const override { return _life.isOut(); }
    std::vector<MagicAttack> getSelectedCombatSpell() const override;
    void receiveRemoteAction(int player, UserAction action, int element, int extra) override;

private:
    void relay(const protocol::Relay::Event& event) const;

    const engine::Ref<FacebookFriend> _peer;
    const std::shared_ptr<Ficha> _sheet;
    const int _side;
    LifeCount _life;
    Referee* _referee = nullptr;
    engine::Handle _attachment;
};
