#pragma once

#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

#include <optional>
#include <string>

class FacebookFriend;
class FriendsTable;

/// The screen that shows the friends panel.
class FriendsPanelHost {
public:
    virtual ~FriendsPanelHost() = default;

    /// `first` is for the room's host.
    virtual void openRoom(FacebookFriend* opponent, int mapId, bool first) = 0;
    virtual void myKeyBackClicked() = 0;
};

/// The lobby's friends panel. It asks for the social login, waits for the server, and then lists the friends, with
/// whom it exchanges invitations. Its windows open on its parent.
class FacebookControl final : public engine::Layer, public SpriteButtonListener {
public:
    enum class State { Login = 0, Connecting = 1, Friends = 2 };

    /// The host outlives the panel.
    static FacebookControl* create(FriendsPanelHost& host) { return engine::make<FacebookControl>(host); }
    explicit FacebookControl(FriendsPanelHost& host);

    /// The login state frees the client. The friends state is blank until the player's account has arrived.
    void setStatus(State state);
    /// The list is never paged, so the two texts are only kept.
    void setFriendsPagination(std::optional<std::string> previous, std::optional<std::string> next);

    void doAction(SpriteButton* button) override;

protected:
    void onEnter() override;
    void onExit() override { _observers.clear(); }

private:
    void listenNotifications();
    template <class Payload, class Handler>
    void observe(std::string_view name, Handler handler);

    void showLogin();
    void showConnecting();
    void profileReceived(FacebookFriend* own);
    void addOwnAccount(FacebookFriend& own, const SpriteButton& logout);
    void error();
    void connectionLost();

    void reloadFriends();
    void openInvitation(int friendIndex);
    void enterRoomConfirmation(int friendIndex, int playerId, int mapId);

    FriendsPanelHost& _host;
    State _state = State::Login;
    Node* _background;
    Node* _content; ///< Whatever the present state shows.
    FriendsTable* _friends = nullptr;
    std::optional<std::string> _previousPage;
    std::optional<std::string> _nextPage;
    std::vector<engine::Handle> _observers;
    engine::Listener _touches;
};
