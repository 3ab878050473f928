#pragma once

#include "Classes/online/FacebookFriend.h"
#include "Classes/online/OnlineNotifications.h"
#include "engine/net/WebSocket.h"

/// Hears the duel that the server referees. All that reaches it has been checked.
class ServerDuelListener {
public:
    virtual ~ServerDuelListener() = default;

    virtual void serverEngineCommand(int player, PlayerInterface::EngineEffect effect, int element, int extra) = 0;
    virtual void createBoxAtPosition(int id, bool translucent, int x, int y, int content) = 0;
};

/// The game's one line to the multiplayer server. It logs in, keeps the player's account and friends, turns the
/// server's news into notifications, and hands a duel's messages to whoever is attached. It never reconnects by itself.
class MultiplayerNetwork final : public engine::Object, private engine::WebSocket::Delegate {
public:
    using PlayerInform = protocol::RoomCode;

    static constexpr int kNotAFriend = -1;

    // Its life
    /// Creates the client if there is none, which opens nothing.
    static MultiplayerNetwork* getInstance();
    /// True from `connect` until the socket has closed, whether or not the login has been answered.
    static bool isConnected();
    void connect(std::string token);
    /// Hangs up and forgets everything. The next `getInstance` makes a fresh client.
    void free();
    static void staticFree();

    // Who is there
    /// Null until the login has been answered.
    FacebookFriend* getMyProfile() const { return _myProfile; }
    const std::vector<engine::Ref<FacebookFriend>>& getFriendsList() const { return _friends; }
    /// Null for an index that the list lacks.
    FacebookFriend* getFriend(int index) const;
    int indexOf(const FacebookFriend& wanted) const;

    // Sending. Without an open socket a message is lost.
    void sendGameRequest(FacebookFriend& guest);
    void sendGameResponse(const FacebookFriend& host, bool accept);
    void sendEnterRoom(const FacebookFriend& opponent);
    /// The presence is also stored for the next login.
    void changeStatus(FacebookFriend::Status status);
    void sendPlayerSelection(std::shared_ptr<Ficha> sheet, const FacebookFriend& opponent);
    void sendPlayerInform(PlayerInform code, const FacebookFriend& opponent);
    void sendUserAction(int player, UserAction action, int element, int extra);
    void send(const protocol::Request& request) { send(protocol::writeRequest(request)); }
    void send(std::string text);

    // Rooms and duels. An attachment lasts until its handle is dropped.
    /// While an opponent is named, characters and room codes are taken for its own, whatever session they name.
    void setRoomOpponent(FacebookFriend* opponent) { _opponent = opponent; }
    /// Attaches this device's side of a relayed duel. The host hears nothing but the guest's own actions, and the
    /// guest nothing but the host's effects and boxes.
    engine::Handle setupOnlineGame(PlayerInterface& local, bool isHost);
    engine::Handle setupOnlineEngine(ServerDuelListener& duel);

private:
    void onOpen(engine::WebSocket& socket) override;
    void onMessage(engine::WebSocket& socket, const std::string& text) override;
    void onClose(engine::WebSocket& socket) override;

    void receive(const protocol::Welcome& welcome);
    void receive(const protocol::PresenceNews& news);
    void receive(const protocol::Invitation& invitation);
    void receive(const protocol::InvitationResult& answer);
    void receive(const protocol::RoomOpening& room);
    void receive(const protocol::CharacterChoice& choice);
    void receive(const protocol::RoomNews& news);
    void receive(const protocol::Relay& relay);
    void receive(const protocol::EngineCommand& command);
    void receive(const protocol::CommandBatch& batch);
    void receive(const protocol::NewBox& box);
    void receive(const protocol::ScoreSummary&) {}
    void receive(const protocol::Ignored&) {}

    void receiveRelayed(const protocol::EngineCommand& command);
    void receiveRelayed(const protocol::NewBox& box);
    void receiveRelayed(const protocol::PlayerAction& action);

    template <class Test>
    int findFriend(Test test) const;
    /// Answers the index of the session's friend, whose invitation now stands like this.
    int markRequest(const std::string& sessionId, FacebookFriend::RequestStatus status);
    template <class Listener>
    engine::Handle attach(Listener* MultiplayerNetwork::*slot, Listener& listener);

    std::unique_ptr<engine::WebSocket> _socket;
    std::string _token;
    engine::Ref<FacebookFriend> _myProfile;
    std::vector<engine::Ref<FacebookFriend>> _friends;

    engine::Ref<FacebookFriend> _opponent;
    PlayerInterface* _relaySide = nullptr;
    bool _isRelayHost = false;
    ServerDuelListener* _duel = nullptr;
};
