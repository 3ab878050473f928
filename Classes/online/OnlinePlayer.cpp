/*
 * Stands for the opponent on another device during a duel. What the duel tells it is wrapped as a
 * relayed event and sent to the peer through the shared MultiplayerNetwork, while the peer's
 * actions are handed to the local referee. The link to that referee exists once connect has run.
 */
#include "Classes/online/OnlinePlayer.h"

#include "Classes/core/Ficha.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/versus/Referee.h"

using namespace engine;

// The parameter `sheet` is empty after the move, so the life points come from the member, which
// works because _sheet is declared before _life.
OnlinePlayer::OnlinePlayer(FacebookFriend& peer, std::shared_ptr<Ficha> sheet, int side)
    : _peer(&peer), _sheet(std::move(sheet)), _side(side), _life(side, _sheet->getLifePoints()) {}

void OnlinePlayer::connect(Referee& referee, PlayerInterface& local) {
    _referee = &referee;
    MultiplayerNetwork* client = MultiplayerNetwork::getInstance();
    client->setRoomOpponent(_peer);
    _attachment = client->setupOnlineGame(local, _side == kRightPlayer);
}

// The guest never reports its own fall: the host's rules see it here, in the effects that they send.
void OnlinePlayer::engineCommand(int player, EngineEffect effect, int element, int extra) {
    // Counted on this device before sending, so isDead needs no answer from the peer.
    _life.follow(player, effect, element);
    relay(protocol::EngineCommand{player, effect, element, extra});
}

void OnlinePlayer::createBoxAtPosition(int id, bool translucent, int x, int y, int content) {
    relay(protocol::NewBox{id, x, y, content, translucent});
}

void OnlinePlayer::sendRemoteAction(int player, UserAction action, int element, int extra) {
    relay(protocol::PlayerAction{player, action, element, extra});
}

void OnlinePlayer::relay(const protocol::Relay::Event& event) const {
    MultiplayerNetwork::getInstance()->send(protocol::Relay{_peer->getContact(), event});
}

std::vector<MagicAttack> OnlinePlayer::getSelectedCombatSpell() const {
    return _sheet->getSelectedSpells();
}

void OnlinePlayer::receiveRemoteAction(int player, UserAction action, int element, int extra) {
    // Actions that come before connect are dropped.
    if (_referee) _referee->userAction(player, action, element, extra);
}
