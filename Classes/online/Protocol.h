#pragma once

#include "Classes/versus/PlayerInterface.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Ficha;

/// Everything that the game and the multiplayer server say to each other, as plain values.
///
/// A message is one text frame, `{"op":N,"payload":{...}}`. Reading checks all of it first, so whoever holds one of
/// these values may use its players, boxes, spells, items and sheets without looking at them again.
namespace protocol {

/// The server numbers the social networks; the game only hands the number back.
enum class NetworkType : int {};

enum class Presence { Connected = 0, Disconnected = 1, Playing = 2, NotAvailable = 3 };

/// What a player in a room is doing. Other numbers may arrive, and mean nothing.
enum class RoomCode {
    Entered = 0,
    Selecting = 1,
    AtShop = 2,
    ViewingCharacter = 3,
    Buying = 4,
    Upgrading = 5,
    Left = 6,
    Ready = 7,
    GettingReady = 8,
    CharacterChosen = 9,
    NoLongerReady = 10,
    DuelStarts = 11,
};

struct Account {
    bool operator==(const Account&) const = default;

    NetworkType network{};
    std::string networkId;
};

/// The other player of a message: its addressee on the way to the server, its sender on the way back.
struct Contact {
    std::string sessionId;
    Account account;
};

// The events of a duel

struct EngineCommand {
    bool operator==(const EngineCommand&) const = default;

    int player = kNoArgument; ///< 0 or 1 for every effect that shows on a fighter or in its colour; otherwise also -1.
    PlayerInterface::EngineEffect effect{};
    int element = kNoArgument;
    int extra = kNoArgument;
};

struct NewBox {
    bool operator==(const NewBox&) const = default;

    int id = 0;
    int x = 0;
    int y = 0;
    int content = 0;          ///< A spell's type.
    bool translucent = false; ///< Only sent to be relayed, and never read.
};

struct PlayerAction {
    bool operator==(const PlayerAction&) const = default;

    int player = kLeftPlayer;
    UserAction action{};
    int element = kNoArgument;
    int extra = kNoArgument;
};

// What both ends send

struct Invitation {
    Contact contact;
};

struct CharacterChoice {
    Contact contact;
    std::shared_ptr<Ficha> sheet;
};

struct RoomNews {
    std::string sessionId;
    RoomCode code{};
};

/// An event of a duel that one of the two devices referees. The server need not say whom it comes from.
struct Relay {
    using Event = std::variant<EngineCommand, NewBox, PlayerAction>;

    std::optional<Contact> contact;
    Event event;
};

/// A kind of message that means nothing to its reader.
struct Ignored {};

// From the game

struct Login {
    std::string token;
    Presence presence{};
};

struct PresenceChoice {
    Presence presence{};
};

struct InvitationAnswer {
    Contact contact;
    bool accepted = false;
};

struct RoomRequest {
    Contact contact;
};

using Request = std::variant<Ignored, Login, Invitation, PresenceChoice, CharacterChoice, RoomNews, InvitationAnswer,
                             RoomRequest, PlayerAction, Relay>;

// From the server

struct Friend {
    Contact contact;
    std::string name;
    std::string pictureUrl;
    Presence presence{};
};

/// The answer to a login. Its friends join those that the game knows already.
struct Welcome {
    std::string name;
    std::string pictureUrl;
    std::vector<Friend> friends;
};

struct PresenceNews {
    Contact contact;
    Presence presence{};
};

struct InvitationResult {
    static constexpr int kRefused = 0;
    static constexpr int kAccepted = 1;

    std::string sessionId;
    int result = kRefused;
};

struct RoomOpening {
    std::string sessionId;
    int playerId = kLeftPlayer; ///< The host is the left player; any other number is the guest.
    int mapId = 0;              ///< One of the duel's backgrounds.
};

struct CommandBatch {
    std::vector<EngineCommand> commands;
};

struct ScoreSummary {
    int life = 0;
    int hits = 0;
    int combos = 0;
};

using Report = std::variant<Ignored, Welcome, Invitation, PresenceNews, CharacterChoice, Relay, RoomNews,
                            InvitationResult, RoomOpening, EngineCommand, NewBox, CommandBatch, ScoreSummary>;

std::string writeRequest(const Request& request);
std::string writeReport(const Report& report);

// A message that is wrong in any way is nothing. It is logged by its kind alone, since its text may hold a token.
std::optional<Request> readRequest(std::string_view text);
std::optional<Report> readReport(std::string_view text);

} // namespace protocol
