#pragma once

namespace protocol {

/// The number that tells a message's kind. Most go both ways, with a payload for each.
enum class Op {
    None = 0,
    Login = 1,
    Invitation = 2,
    Presence = 3,
    Character = 4, ///< From the server, also a relayed event.
    RoomNews = 5,
    InvitationAnswer = 7,
    EnterRoom = 8,
    EngineCommand = 11,
    PlayerAction = 12,
    NewBox = 13,
    CommandBatch = 14,
    Relay = 15,        ///< From the game.
    ScoreSummary = 15, ///< From the server.
};

} // namespace protocol
