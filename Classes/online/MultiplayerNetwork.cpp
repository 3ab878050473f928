/*
 * Turns calls into protocol requests for one WebSocket, and the socket's messages into changes and
 * notifications. Outgoing requests end in `send`, which passes their text to the socket. Incoming
 * text is parsed once in `onMessage` and dispatched by type to a `receive` overload, which updates
 * the friends, posts a notification or calls the attached duel listener. Friends are announced by
 * their position in `_friends`, which is stable because the list only grows until `free` clears
 * it. `connect` has to come before anything is sent, since without a socket `send` drops the text.
 */
#include "Classes/online/MultiplayerNetwork.h"

#include "Classes/core/ServiceAddresses.h"
#include "Classes/core/SettingKeys.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Settings.h"

#include <algorithm>

using namespace engine;

namespace {

using RequestStatus = FacebookFriend::RequestStatus;

// This reference keeps the client alive between calls. `free` lets go of it, so a plain pointer
// from `getInstance` must not be kept beyond that.
Ref<MultiplayerNetwork> instance;

// The guest plays on the right. An action that names the left player would be one of the host's
// own, so the host does not take it from the relay, and neither does it take the reports that
// `isFightersReport` singles out.
bool isGuestsOwn(const protocol::PlayerAction& action) {
    return action.player == kRightPlayer && !isFightersReport(action.action);
}

} // namespace

// Its life

MultiplayerNetwork* MultiplayerNetwork::getInstance() {
    if (!instance) instance = make<MultiplayerNetwork>();
    return instance;
}

bool MultiplayerNetwork::isConnected() {
    // Asking does not create a client, unlike `getInstance`: with none there the answer is just
    // false.
    return instance && instance->_socket;
}

void MultiplayerNetwork::connect(std::string token) {
    // The token is stored before the socket exists, because `onOpen` reads it for the login.
    _token = std::move(token);
    // The delegate base is private, so the conversion has to happen here inside the class.
    // `std::make_unique` could not do it from `*this`.
    WebSocket::Delegate& delegate = *this;
    _socket = std::make_unique<WebSocket>(network(), ServiceAddresses::current().socket, delegate);
}

void MultiplayerNetwork::free() {
    // Clearing `instance` below may drop the last reference to this object, which must outlive the
    // rest of the method.
    const Ref<MultiplayerNetwork> keptAlive = this;
    if (_socket && _socket->isOpen()) _socket->close();
    _socket.reset();
    _token.clear();
    _myProfile = nullptr;
    _friends.clear();
    _opponent = nullptr;
    _relaySide = nullptr;
    _duel = nullptr;
    // A client that has already been replaced leaves its successor in place.
    if (instance == this) instance = nullptr;
}

void MultiplayerNetwork::staticFree() {
    if (instance) instance->free();
}

// Who is there

FacebookFriend* MultiplayerNetwork::getFriend(int index) const {
    // `std::ssize` is signed, so a negative index compares correctly. With three friends, 0 to 2
    // give a friend, while 3 and `kNotAFriend` give null.
    return index >= 0 && index < std::ssize(_friends) ? _friends[index].get() : nullptr;
}

template <class Test>
int MultiplayerNetwork::findFriend(Test test) const {
    // The first match wins if several friends pass the test.
    const auto found = std::ranges::find_if(_friends, test);
    return found == _friends.end() ? kNotAFriend : static_cast<int>(found - _friends.begin());
}

int MultiplayerNetwork::indexOf(const FacebookFriend& wanted) const {
    // Friends are compared by address, so another object for the same account is not found.
    return findFriend([&](const FacebookFriend* known) { return known == &wanted; });
}

// Sending

void MultiplayerNetwork::sendGameRequest(FacebookFriend& guest) {
    send(protocol::Invitation{guest.getContact()});
    // The friend is marked at once, without waiting for the server. Its answer later moves the
    // status on to `Answered`.
    guest.setRequestStatus(RequestStatus::Sent);
    notifications().post(notification::kFriendChanged, indexOf(guest));
}

void MultiplayerNetwork::sendGameResponse(const FacebookFriend& host, bool accept) {
    send(protocol::InvitationAnswer{host.getContact(), accept});
}

void MultiplayerNetwork::sendEnterRoom(const FacebookFriend& opponent) {
    send(protocol::RoomRequest{opponent.getContact()});
}

void MultiplayerNetwork::changeStatus(FacebookFriend::Status status) {
    // There is no profile before the login is answered. The choice is stored all the same, and
    // `onOpen` presents it at the next login.
    if (_myProfile) _myProfile->setStatus(status);
    settings().setInt(settingKeys::kLastConnectedStatus, static_cast<int>(status));
    settings().flush();
    send(protocol::PresenceChoice{status});
}

void MultiplayerNetwork::sendPlayerSelection(std::shared_ptr<Ficha> sheet, const FacebookFriend& opponent) {
    send(protocol::CharacterChoice{opponent.getContact(), std::move(sheet)});
}

void MultiplayerNetwork::sendPlayerInform(PlayerInform code, const FacebookFriend& opponent) {
    // Room news is addressed by the session id alone, whereas the other messages to a friend carry
    // the whole contact.
    send(protocol::RoomNews{opponent.getSessionId(), code});
}

void MultiplayerNetwork::sendUserAction(int player, UserAction action, int element, int extra) {
    send(protocol::PlayerAction{player, action, element, extra});
}

void MultiplayerNetwork::send(std::string text) {
    if (_socket) _socket->send(std::move(text));
}

// Rooms and duels

template <class Listener>
Handle MultiplayerNetwork::attach(Listener* MultiplayerNetwork::*slot, Listener& listener) {
    // A new listener replaces the one in the slot. The old handle must then not detach the new
    // one: if A is attached, then B, dropping A's handle finds B in the slot and leaves it there.
    // The weak reference covers a client that is gone before the handle is.
    this->*slot = &listener;
    return Handle([client = Weak<MultiplayerNetwork>(this), slot, attached = &listener] {
        if (client && client.get()->*slot == attached) client.get()->*slot = nullptr;
    });
}

Handle MultiplayerNetwork::setupOnlineGame(PlayerInterface& local, bool isHost) {
    _isRelayHost = isHost;
    return attach(&MultiplayerNetwork::_relaySide, local);
}

Handle MultiplayerNetwork::setupOnlineEngine(ServerDuelListener& duel) {
    return attach(&MultiplayerNetwork::_duel, duel);
}

// The socket

void MultiplayerNetwork::onOpen(WebSocket&) {
    const int presence = settings().getInt(settingKeys::kLastConnectedStatus);
    send(protocol::Login{_token, static_cast<protocol::Presence>(presence)});
}

void MultiplayerNetwork::onMessage(WebSocket&, const std::string& text) {
    // Whoever hears the news may free the client.
    const Ref<MultiplayerNetwork> keptAlive = this;
    // Text that cannot be read as a report is dropped without a word.
    if (const auto report = protocol::readReport(text)) {
        std::visit([this](const auto& message) { receive(message); }, *report);
    }
}

void MultiplayerNetwork::onClose(WebSocket&) {
    // Whoever hears of it may free the client.
    const Ref<MultiplayerNetwork> keptAlive = this;
    // The socket goes before the news is posted, so observers already see `isConnected` as false,
    // and one that calls `connect` at once keeps its new socket.
    _socket.reset();
    notifications().post(notification::kConnectionLost);
}

// News of friends

void MultiplayerNetwork::receive(const protocol::Welcome& welcome) {
    _myProfile = FacebookFriend::create({.name = welcome.name, .pictureUrl = welcome.pictureUrl});
    notifications().post(notification::kProfileArrived, _myProfile.get());
    for (const protocol::Friend& account : welcome.friends) {
        // Each friend is in the list before it is announced, so an observer can look up its index
        // right away.
        FacebookFriend* added = _friends.emplace_back(FacebookFriend::create(account));
        notifications().post(notification::kFriendAdded, added);
    }
}

void MultiplayerNetwork::receive(const protocol::PresenceNews& news) {
    // The account identifies the friend here, because the session id is one of the things this
    // news changes.
    const int index =
        findFriend([&](const FacebookFriend* known) { return known->getContact().account == news.contact.account; });
    if (index == kNotAFriend) return;
    _friends[index]->setSessionId(news.contact.sessionId);
    _friends[index]->setStatus(news.presence);
    notifications().post(notification::kFriendChanged, index);
}

/// All friends who are away may share the empty session id, so that one names nobody.
int MultiplayerNetwork::markRequest(const std::string& sessionId, RequestStatus status) {
    if (sessionId.empty()) return kNotAFriend;
    const int index = findFriend([&](const FacebookFriend* known) { return known->getSessionId() == sessionId; });
    if (index != kNotAFriend) _friends[index]->setRequestStatus(status);
    return index;
}

void MultiplayerNetwork::receive(const protocol::Invitation& invitation) {
    const int index = markRequest(invitation.contact.sessionId, RequestStatus::Received);
    if (index != kNotAFriend) notifications().post(notification::kInvited, index);
}

void MultiplayerNetwork::receive(const protocol::InvitationResult& answer) {
    // `Answered` stands for a yes and a no alike. Which it was travels only in the notification.
    const int index = markRequest(answer.sessionId, RequestStatus::Answered);
    if (index == kNotAFriend) return;
    notifications().post(notification::kInvitationAnswered, notification::InvitationAnswered{index, answer.result});
}

void MultiplayerNetwork::receive(const protocol::RoomOpening& room) {
    // Opening the room uses up the invitation, so the friend is free for a new one.
    const int index = markRequest(room.sessionId, RequestStatus::None);
    if (index == kNotAFriend) return;
    notifications().post(notification::kRoomOpened, notification::RoomOpened{index, room.playerId, room.mapId});
}

// News of the opponent

// A server may hand on what the opponent sent as it was, and then the session id names this player, so it proves
// nothing. Only the room's opponent can be heard: the server routes nobody else's news here.

void MultiplayerNetwork::receive(const protocol::CharacterChoice& choice) {
    // `MultiplayerRoom` casts this value back to `std::shared_ptr<Ficha>`. A `std::any` cast needs
    // exactly the stored type, so both ends must change together.
    if (_opponent) notifications().post(notification::kOpponentChose, choice.sheet);
}

void MultiplayerNetwork::receive(const protocol::RoomNews& news) {
    if (_opponent) notifications().post(notification::kOpponentInforms, news.code);
}

void MultiplayerNetwork::receive(const protocol::Relay& relay) {
    // This is the only null check for the relay side. The `receiveRelayed` overloads rely on it.
    if (_relaySide) std::visit([this](const auto& event) { receiveRelayed(event); }, relay.event);
}

void MultiplayerNetwork::receiveRelayed(const protocol::EngineCommand& command) {
    if (!_isRelayHost) _relaySide->engineCommand(command.player, command.effect, command.element, command.extra);
}

void MultiplayerNetwork::receiveRelayed(const protocol::NewBox& box) {
    if (!_isRelayHost) _relaySide->createBoxAtPosition(box.id, false, box.x, box.y, box.content);
}

void MultiplayerNetwork::receiveRelayed(const protocol::PlayerAction& action) {
    if (!_isRelayHost || !isGuestsOwn(action)) return;
    _relaySide->receiveRemoteAction(action.player, action.action, action.element, action.extra);
}

// The server's duel

void MultiplayerNetwork::receive(const protocol::EngineCommand& command) {
    // Commands from the server's own referee come here, those inside a `Relay` go to
    // `receiveRelayed`. Without an attached duel they are lost, not queued.
    if (_duel) _duel->serverEngineCommand(command.player, command.effect, command.element, command.extra);
}

void MultiplayerNetwork::receive(const protocol::CommandBatch& batch) {
    // The commands keep their order. Each one checks `_duel` anew, so a listener that detaches
    // halfway hears nothing of the rest.
    for (const protocol::EngineCommand& command : batch.commands) receive(command);
}

void MultiplayerNetwork::receive(const protocol::NewBox& box) {
    if (_duel) _duel->createBoxAtPosition(box.id, false, box.x, box.y, box.content);
}
