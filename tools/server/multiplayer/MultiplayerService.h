#pragma once

#include "tools/server/SocketService.h"
#include "tools/server/multiplayer/HostedDuel.h"

#include <list>
#include <map>
#include <random>
#include <set>

/// The maker's multiplayer server in small. It takes the sandbox's logins, makes friends of everybody who has logged
/// in, passes invitations on, seats two players in a room, and hands them to a duel. It stores nothing.
///
/// What one player in a room tells the other (a character, a room code, an event of a relayed duel) goes on as it was
/// written, so the session id in it names the player who receives it.
class MultiplayerService final : public SocketService {
public:
    static constexpr const char* kPath = "/multiplayer";

    /// Without a factory it referees nothing, and only relays duels between devices.
    explicit MultiplayerService(DuelFactory makeDuel = {}) : _makeDuel(std::move(makeDuel)) {}

    /// Every room gets this background, in place of one of the worlds at random.
    void setMap(int mapId) { _fixedMap = mapId; }

    void onMessage(SocketPeer& peer, const std::string& text) override;
    void onDisconnect(SocketPeer& peer) override;
    void update(float seconds) override;

private:
    struct Room;

    struct Player {
        void send(const protocol::Report& report) const;
        int seat() const;
        /// Null outside a room.
        Player* opponent() const;
        bool isFree() const { return peer && !room; }
        protocol::Presence presenceSeenBy(const Player& other) const;

        protocol::Contact contact;  ///< The account's id is also its name.
        SocketPeer* peer = nullptr; ///< Null while away.
        protocol::Presence chosenPresence{};
        std::set<const Player*> invited;
        Room* room = nullptr;
    };

    struct Room {
        std::array<Player*, kPlayerCount> players;
        int mapId = 0;
        std::array<std::shared_ptr<Ficha>, kPlayerCount> sheets;
        /// Each player's character as it was at that player's last I'M READY, the one its opponent starts with.
        std::array<std::shared_ptr<Ficha>, kPlayerCount> readySheets;
        std::unique_ptr<HostedDuel> duel;
    };

    // Coming and going
    void logIn(SocketPeer& peer, const protocol::Login& login);
    void logOut(Player& player);
    void forgetLongestAway();
    static void introduce(const Player& player, const std::vector<const Player*>& friends);
    static void reportPresence(const Player& player, const Player& to);
    void announce(const Player& player, const Player* except = nullptr) const;
    Player* findBySession(const std::string& sessionId);

    // What a player who has logged in may ask
    void handle(Player&, const protocol::Ignored&) {}
    void handle(Player&, const protocol::Login&) {}
    void handle(Player& player, const protocol::PresenceChoice& choice);
    void handle(Player& player, const protocol::Invitation& invitation);
    void handle(Player& player, const protocol::InvitationAnswer& answer);
    void handle(Player& player, const protocol::RoomRequest& request);
    void handle(Player& player, const protocol::CharacterChoice& choice);
    void handle(Player& player, const protocol::RoomNews& news);
    void handle(Player& player, const protocol::Relay& relay);
    void handle(Player& player, const protocol::PlayerAction& action);

    // Rooms
    /// Null unless that session is the one that shares the player's room.
    static Player* addressedOpponent(const Player& player, const std::string& sessionId);
    void openRoom(Player& host, Player& guest);
    bool startDuel(Room& room);
    void leaveRoom(Player& player);
    void closeRoom(Room& room);

    DuelFactory _makeDuel;
    std::optional<int> _fixedMap;
    std::map<std::string, Player> _players;         ///< By name.
    std::map<const SocketPeer*, Player*> _sessions; ///< Those present.
    std::list<std::string> _away;                   ///< Names of those who left, the longest gone first.
    std::list<Room> _rooms;
    int _loginCount = 0;
    std::minstd_rand _random{std::random_device{}()};
};
