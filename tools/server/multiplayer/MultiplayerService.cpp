#include "tools/server/multiplayer/MultiplayerService.h"

#include "Classes/versus/DuelSetup.h"
#include "platform/desktop/SandboxPlatform.h"

using namespace protocol;

namespace {

constexpr NetworkType kSandboxNetwork{1};
constexpr std::size_t kLongestName = 128;
/// Players present at once.
constexpr std::size_t kMostPresent = 256;
/// Those who left are remembered for a while, so that news that names them still finds them; then the longest gone
/// is forgotten.
constexpr std::size_t kMostAway = 256;

/// Empty for a token that is not the sandbox's.
std::string nameIn(std::string_view token) {
    if (!token.starts_with(SandboxPlatform::kTokenPrefix)) return {};
    token.remove_prefix(SandboxPlatform::kTokenPrefix.size());
    return std::string(token.size() <= kLongestName ? token : "");
}

} // namespace

void MultiplayerService::Player::send(const Report& report) const {
    if (peer) peer->send(writeReport(report));
}

int MultiplayerService::Player::seat() const {
    return room->players[kLeftPlayer] == this ? kLeftPlayer : kRightPlayer;
}

MultiplayerService::Player* MultiplayerService::Player::opponent() const {
    return room ? room->players[rivalOf(seat())] : nullptr;
}

/// A game takes any news of its opponent's presence for a farewell, so two who share a room never hear that the
/// other is playing, nor afterwards that the other has stopped.
Presence MultiplayerService::Player::presenceSeenBy(const Player& other) const {
    if (!peer) return Presence::Disconnected;
    return room && room != other.room ? Presence::Playing : chosenPresence;
}

// The socket

void MultiplayerService::onMessage(SocketPeer& peer, const std::string& text) {
    const auto request = readRequest(text);
    if (!request) return;
    if (const auto session = _sessions.find(&peer); session != _sessions.end()) {
        std::visit([&](const auto& message) { handle(*session->second, message); }, *request);
    } else if (const auto* login = std::get_if<Login>(&*request)) {
        logIn(peer, *login);
    }
}

void MultiplayerService::onDisconnect(SocketPeer& peer) {
    if (const auto session = _sessions.find(&peer); session != _sessions.end()) logOut(*session->second);
}

void MultiplayerService::update(float seconds) {
    for (auto next = _rooms.begin(); next != _rooms.end();) {
        Room& room = *next++;
        if (!room.duel) continue;
        room.duel->update(seconds);
        if (room.duel->isOver()) closeRoom(room);
    }
}

// Coming and going

void MultiplayerService::logIn(SocketPeer& peer, const Login& login) {
    const std::string name = nameIn(login.token);
    const auto known = _players.find(name);
    const bool isNew = known == _players.end();
    const bool isPresent = !isNew && known->second.peer;
    if (name.empty() || (!isPresent && _sessions.size() >= kMostPresent)) return peer.close();

    // The newer of two logins to one account wins.
    Player& player = _players[name];
    if (SocketPeer* older = player.peer) {
        logOut(player);
        older->close();
    }
    std::erase(_away, name);
    player = {{"session-" + std::to_string(++_loginCount), {kSandboxNetwork, name}}, &peer, login.presence};
    _sessions[&peer] = &player;

    // A game learns of new friends only from the answer to a login, so the others get one more.
    std::vector<const Player*> friends;
    for (const auto& [otherName, other] : _players) {
        if (&other == &player) continue;
        friends.push_back(&other);
        isNew ? introduce(other, {&player}) : reportPresence(player, other);
    }
    introduce(player, friends);
}

/// The record stays for a while: friends who log in later still see the player away, and a duel started just as the
/// player left still learns that they have gone.
void MultiplayerService::logOut(Player& player) {
    const Player* opponent = player.opponent();
    _sessions.erase(std::exchange(player.peer, nullptr));
    player.invited.clear();
    for (auto& [name, other] : _players) other.invited.erase(&player);
    opponent ? leaveRoom(player) : announce(player);
    _away.push_back(player.contact.account.networkId);
    if (_away.size() > kMostAway) forgetLongestAway();
}

/// Nothing points at a player who has left: their room is closed and their invitations have lapsed.
void MultiplayerService::forgetLongestAway() {
    _players.erase(_away.front());
    _away.pop_front();
}

void MultiplayerService::introduce(const Player& player, const std::vector<const Player*>& friends) {
    Welcome welcome{.name = player.contact.account.networkId};
    for (const Player* other : friends) {
        welcome.friends.push_back(
            {other->contact, other->contact.account.networkId, "", other->presenceSeenBy(player)});
    }
    player.send(welcome);
}

void MultiplayerService::reportPresence(const Player& player, const Player& to) {
    to.send(PresenceNews{player.contact, player.presenceSeenBy(to)});
}

void MultiplayerService::announce(const Player& player, const Player* except) const {
    for (const auto& [name, other] : _players) {
        if (&other != &player && &other != except) reportPresence(player, other);
    }
}

MultiplayerService::Player* MultiplayerService::findBySession(const std::string& sessionId) {
    for (auto& [name, player] : _players) {
        if (player.contact.sessionId == sessionId) return &player;
    }
    return nullptr;
}

void MultiplayerService::handle(Player& player, const PresenceChoice& choice) {
    player.chosenPresence = choice.presence;
    announce(player);
}

// Invitations

void MultiplayerService::handle(Player& player, const Invitation& invitation) {
    Player* guest = findBySession(invitation.contact.sessionId);
    if (!guest || guest == &player || !player.isFree()) return;
    if (!guest->isFree() || guest->chosenPresence == Presence::NotAvailable) {
        return player.send(InvitationResult{guest->contact.sessionId, InvitationResult::kRefused});
    }
    player.invited.insert(guest);
    guest->send(Invitation{player.contact});
}

/// An invitation lapses when either player leaves or enters a room, and accepting it then is refused.
void MultiplayerService::handle(Player& player, const InvitationAnswer& answer) {
    Player* host = findBySession(answer.contact.sessionId);
    if (!host || !host->invited.erase(&player)) {
        if (answer.accepted) player.send(InvitationResult{answer.contact.sessionId, InvitationResult::kRefused});
        return;
    }
    const int result = answer.accepted ? InvitationResult::kAccepted : InvitationResult::kRefused;
    host->send(InvitationResult{player.contact.sessionId, result});
    if (answer.accepted) openRoom(*host, player);
}

void MultiplayerService::handle(Player& player, const RoomRequest& request) {
    if (player.isFree()) handle(player, InvitationAnswer{request.contact, true});
}

// Rooms

MultiplayerService::Player* MultiplayerService::addressedOpponent(const Player& player, const std::string& sessionId) {
    Player* opponent = player.opponent();
    return opponent && opponent->contact.sessionId == sessionId ? opponent : nullptr;
}

void MultiplayerService::openRoom(Player& host, Player& guest) {
    const int mapId = _fixedMap.value_or(std::uniform_int_distribution(0, DuelSetup::kFirstCastleFloor - 1)(_random));
    host.room = guest.room = &_rooms.emplace_back(Room{{&host, &guest}, mapId});
    for (Player* player : {&host, &guest}) {
        player->invited.clear();
        for (auto& [name, other] : _players) other.invited.erase(player);
        player->send(RoomOpening{player->opponent()->contact.sessionId, player->seat(), mapId});
        announce(*player, player->opponent());
    }
}

void MultiplayerService::handle(Player& player, const CharacterChoice& choice) {
    const Player* opponent = addressedOpponent(player, choice.contact.sessionId);
    if (!opponent || player.room->duel) return;
    player.room->sheets[player.seat()] = choice.sheet;
    opponent->send(choice);
}

void MultiplayerService::handle(Player& player, const RoomNews& news) {
    const Player* opponent = addressedOpponent(player, news.sessionId);
    if (!opponent) {
        // A game that started the duel just as its opponent left must not wait in it for ever.
        const Player* gone = findBySession(news.sessionId);
        if (gone && news.code == RoomCode::DuelStarts) reportPresence(*gone, player);
        return;
    }
    if (news.code == RoomCode::Left) return leaveRoom(player);
    if (news.code == RoomCode::Ready && !player.room->duel) {
        player.room->readySheets[player.seat()] = player.room->sheets[player.seat()];
    }
    if (news.code == RoomCode::DuelStarts && !startDuel(*player.room)) return;
    opponent->send(news);
}

/// The one who starts has just said I'M READY, and started on the other's last one: messages arrive in order, so it
/// had heard of nothing that its opponent changed afterwards.
bool MultiplayerService::startDuel(Room& room) {
    if (!room.readySheets[kLeftPlayer] || !room.readySheets[kRightPlayer]) return false;
    const auto send = [&room](int player, const Report& report) { room.players[player]->send(report); };
    if (_makeDuel && !room.duel) room.duel = _makeDuel({room.readySheets, room.mapId, send});
    return true;
}

void MultiplayerService::handle(Player& player, const Relay& relay) {
    const Player* opponent = addressedOpponent(player, relay.contact->sessionId);
    if (opponent) opponent->send(relay);
}

void MultiplayerService::handle(Player& player, const PlayerAction& action) {
    if (player.room && player.room->duel) player.room->duel->act(player.seat(), action);
}

/// The opponent is told both ways: a room listens for the code, and a duel for the presence.
void MultiplayerService::leaveRoom(Player& player) {
    const Player& opponent = *player.opponent();
    opponent.send(RoomNews{player.contact.sessionId, RoomCode::Left});
    closeRoom(*player.room);
    reportPresence(player, opponent);
}

void MultiplayerService::closeRoom(Room& room) {
    const auto [host, guest] = room.players;
    _rooms.remove_if([&room](const Room& each) { return &each == &room; });
    host->room = guest->room = nullptr;
    announce(*host, guest);
    announce(*guest, host);
}
