#pragma once

#include <string_view>

/// The notifications that bring the multiplayer server's news to the screens. An index is an int, and a friend's
/// place in the client's list.
namespace notification {

constexpr std::string_view kProfileArrived = "fbProfile";           ///< Carries the player's own FacebookFriend*.
constexpr std::string_view kFriendAdded = "fbAddFriend";            ///< Carries the FacebookFriend*.
constexpr std::string_view kFriendChanged = "statusUpdate";         ///< Carries an index, or -1 for a stranger.
constexpr std::string_view kInvited = "gameReq";                    ///< Carries an index.
constexpr std::string_view kInvitationAnswered = "gameReqResponse"; ///< Carries an InvitationAnswered.
constexpr std::string_view kRoomOpened = "enterRoom";               ///< Carries a RoomOpened.
constexpr std::string_view kOpponentChose = "fichaOponente";        ///< Carries a std::shared_ptr<Ficha>.
constexpr std::string_view kOpponentInforms = "playerInform";       ///< Carries a MultiplayerNetwork::PlayerInform.
constexpr std::string_view kConnectionLost = "conn_lost";

// Heard by the lobby, though nothing of ours posts them.
constexpr std::string_view kInvitationAccepted = "gameReqAccepted"; ///< Carries an index.
constexpr std::string_view kLoggedOut = "fbLogout";

struct InvitationAnswered {
    int friendPos;
    int result;
};

struct RoomOpened {
    int friendPos;
    int playerId;
    int mapId;
};

} // namespace notification
