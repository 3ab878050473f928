/*
 * Leads the player from login to a list of friends, redrawing a single content node for each
 * state. The buttons call Facebook, and the answers come back as notifications: a token opens the
 * connection to the server, and an arrived profile brings up the friends. setStatus draws the
 * login and connecting states itself, while profileReceived draws the last one because it needs
 * the profile. Dialogs and invitations are put on the parent, so they outlive a redraw, and the
 * panel must have a parent before any of them opens.
 */
#include "Classes/online/FacebookControl.h"

#include "Classes/core/CrossPlatformFacebook.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/core/Text.h"
#include "Classes/online/FriendsTable.h"
#include "Classes/online/GameRequest.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PopUpDialog.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace {

enum class Command { Login = 0, Logout = 1, InviteFriends = 2, Back = 3, ErrorRead = 100 };

// Marks the invitation window on the parent, where opening, losing the connection and entering a
// room each look for it.
constexpr int kInvitationTag = 124589;
constexpr int kErrorDepth = 200;

constexpr float kHeight = 420;
constexpr float kMargin = 12;
constexpr float kAccountY = kHeight - 32;
constexpr std::size_t kOwnNameLength = 32;

constexpr int kMostDots = 3;
constexpr float kSecondsPerDot = 0.5f;

} // namespace

FacebookControl::FacebookControl(FriendsPanelHost& host)
    : _host(host),
      _background(addChild(NineSlice::create(PopupWindow::kLightPanel, PopupWindow::kPanelInsets))),
      _content(addChild(Node::create())),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return contains(touch.location); }})) {
    // The size must be set before setStatus(), because the states are laid out from getWidth() and
    // getHeight().
    setContentSize({screenWidth() - 40, kHeight});
    _background->setContentSize(getContentSize());
    _background->setPosition(getCentre());

    const auto token = CrossPlatformFacebook::getToken();
    setStatus(token ? State::Connecting : State::Login);
    if (!token) return;
    MultiplayerNetwork& client = *MultiplayerNetwork::getInstance();
    // With a token there are three cases. Without a connection one is opened; with a connection
    // and a profile the friends appear at once; with a connection but no profile yet, the panel
    // stays at Connecting until kProfileArrived.
    if (!MultiplayerNetwork::isConnected()) {
        client.connect(*token);
    } else if (client.getMyProfile()) {
        profileReceived(client.getMyProfile());
    }
}

// News

/// With `Payload` void the handler takes nothing; otherwise it hears only notifications that carry one.
template <class Payload, class Handler>
void FacebookControl::observe(std::string_view name, Handler handler) {
    _observers.push_back(notifications().observe(this, name, [handler]([[maybe_unused]] const std::any& payload) {
        if constexpr (std::is_void_v<Payload>) {
            // The payload's type must match exactly. A const char* posted under a name observed
            // with std::string is passed over silently.
            handler();
        } else if (const auto* carried = std::any_cast<Payload>(&payload)) {
            handler(*carried);
        }
    }));
}

void FacebookControl::listenNotifications() {
    using namespace notification;
    observe<std::string>(kLoggedIn, [](const auto& token) { MultiplayerNetwork::getInstance()->connect(token); });
    observe<void>(kLoginFailed, [this] { error(); });
    for (const auto name : {kLoginCancelled, kLoggedOut}) observe<void>(name, [this] { setStatus(State::Login); });

    observe<void>(kConnectionLost, [this] { connectionLost(); });

    observe<FacebookFriend*>(kProfileArrived, [this](FacebookFriend* own) { profileReceived(own); });
    // These change only what the rows say, so the table reloads and the rest of the panel stays.
    for (const auto name : {kFriendAdded, kFriendChanged, kInvitationAccepted, kInvitationAnswered}) {
        observe<void>(name, [this] { reloadFriends(); });
    }
    observe<int>(kInvited, [this](int index) { openInvitation(index); });
    observe<RoomOpened>(kRoomOpened,
                        [this](RoomOpened room) { enterRoomConfirmation(room.friendPos, room.playerId, room.mapId); });
}

void FacebookControl::doAction(SpriteButton* button) {
    switch (button->getCommandId().as<Command>()) {
        // setStatus() takes the pressed button off the panel, so nothing may use `button` after
        // it.
        case Command::Login: CrossPlatformFacebook::login(); return setStatus(State::Connecting);
        case Command::Logout: CrossPlatformFacebook::logout(); return setStatus(State::Login);
        case Command::InviteFriends: return CrossPlatformFacebook::sendInvitations();
        case Command::Back: return _host.myKeyBackClicked();
        case Command::ErrorRead: return;
    }
}

// States

void FacebookControl::setStatus(State state) {
    _state = state;
    _content->removeAllChildren();
    // The table was among the children just removed. reloadFriends() relies on null here to skip
    // news that arrives in another state.
    _friends = nullptr;
    if (state == State::Login) showLogin();
    if (state == State::Connecting) showConnecting();
}

void FacebookControl::showLogin() {
    const std::string question =
        translate("The multiplayer mode needs access to your Facebook. Connect to Facebook now?");
    Label* text = _content->addChild(labels::paragraph(question, 16, getWidth() - 2 * kMargin));
    SpriteButton* button = _content->addChild(buttons::blue(Command::Login, translate("FB LOGIN"), this));
    // The 34 is 12 above the text, 8 between text and button, and 14 below. With a text 40 high
    // and a button 46 high, the background is 120 high and spans 150 to 270 of the panel's 420.
    // The text then hangs from 258, and the button's centre lies at 187.
    const float height = text->getHeight() + button->getHeight() + 34;
    const float top = (getHeight() + height) / 2 - kMargin;
    text->place(anchor::kTop, {getWidth() / 2, top});
    button->setPosition({getWidth() / 2, top - text->getHeight() - 8 - button->getHeight() / 2});
    _background->setContentSize({getWidth(), height});
    // Every way into the login state passes here, be it the first showing, a logout, a cancelled
    // login or an error, so the callers need not do this themselves.
    MultiplayerNetwork::staticFree();
}

void FacebookControl::showConnecting() {
    Label* text = _content->addChild(labels::shadowed(translate("Connecting"), 16));
    // Anchored on the left and centred by the width of the bare word, so the word stays still
    // while dots come and go.
    text->place(anchor::kLeft, {(getWidth() - text->getWidth()) / 2, getHeight() / 2});
    text->schedule("dots", kSecondsPerDot, [text, word = text->getString(), dots = 0]() mutable {
        // Runs 1, 2, 3, 0 and round again, so the dots vanish every 2 seconds. They are added to
        // the captured word, not to the label's current text, where they would pile up.
        dots = (dots + 1) % (kMostDots + 1);
        text->setString(word + std::string(dots, '.'));
    });
}

// The profile is dereferenced, so it must not be null.
void FacebookControl::profileReceived(FacebookFriend* own) {
    setStatus(State::Friends);
    // The login state may have shrunk the background to fit its question.
    _background->setContentSize(getContentSize());

    SpriteButton* logout = _content->addChild(buttons::blue(Command::Logout, translate("LOGOUT"), this));
    logout->setPosition({getWidth() - kMargin - logout->getWidth() / 2, kAccountY});
    addOwnAccount(*own, *logout);
    _content->addChild(labels::paragraph(translate("Friends with Quillmoor:"), 15, getWidth() - 2 * kMargin))
        ->place(anchor::kTop, {getWidth() / 2, kHeight - 54});

    SpriteButton* invite =
        _content->addChild(buttons::blue(Command::InviteFriends, translate("INVITE NEW FRIENDS"), this));
    invite->setPosition({getWidth() / 2, invite->getHeight() / 2 + 10});
    _friends = _content->addChild(FriendsTable::create([this](int index) { openInvitation(index); }));
    _friends->setPosition({(getWidth() - _friends->getWidth()) / 2, invite->getY() + invite->getHeight() + 6});
}

void FacebookControl::addOwnAccount(FacebookFriend& own, const SpriteButton& logout) {
    Sprite* picture = _content->addChild(Sprite::create());
    picture->setPosition({34, kAccountY});
    // The sprite starts out empty, so its size is read only after the friend has been given it. A
    // picture 50 wide puts the name's left edge at 59.
    own.setAsocciatedSprite(picture);

    const float left = picture->getX() + picture->getWidth() / 2;
    const float width = logout.getX() - 4 - left;
    Label* name = _content->addChild(labels::paragraph(own.getNombre(kOwnNameLength), 16, width));
    name->shrinkToFit({0, picture->getHeight()});
    name->setPosition({left + width / 2, kAccountY});
}

void FacebookControl::error() {
    // Being on the parent, the dialog survives the redraw that follows.
    getParent()->addChild(
        PopUpDialog::create("LOGIN ERROR", "Ocurrió un error al intentar conectar.", Command::ErrorRead, nullptr, true),
        kErrorDepth);
    setStatus(State::Login);
}

/// A connection that fails or drops leaves nothing true to show, so the player is asked to log in again. Friends are
/// only listed while the line is open; one that closed while another screen covered the panel is found on return.
void FacebookControl::connectionLost() {
    // At the login state there is nothing left to take down, and a second report of the same loss
    // opens no second dialog.
    if (_state == State::Login) return;
    getParent()->removeChildByTag(kInvitationTag);
    error();
}

void FacebookControl::onEnter() {
    listenNotifications();
    // A panel that is still connecting is left alone, since its line need not be open yet.
    if (_state == State::Friends && !MultiplayerNetwork::isConnected()) connectionLost();
}

// Friends

void FacebookControl::setFriendsPagination(std::optional<std::string> previous, std::optional<std::string> next) {
    // A missing value keeps the page already known, so news about one direction does not wipe out
    // the other.
    if (previous) _previousPage = std::move(previous);
    if (next) _nextPage = std::move(next);
    reloadFriends();
}

void FacebookControl::reloadFriends() {
    if (_friends) _friends->reload();
}

void FacebookControl::openInvitation(int friendIndex) {
    // Serves both a tap in the table and an invitation that arrives. The rows are refreshed even
    // when no window opens, because the friend is unknown or another invitation is already up.
    reloadFriends();
    FacebookFriend* other = MultiplayerNetwork::getInstance()->getFriend(friendIndex);
    if (!other || getParent()->getChildByTag(kInvitationTag)) return;
    getParent()->addChild(GameRequest::create(other), getZOrder() + 1, kInvitationTag);
}

/// Invitations lapse in the room, so a window that is still open closes. Only one room opens at a time.
void FacebookControl::enterRoomConfirmation(int friendIndex, int playerId, int mapId) {
    FacebookFriend* opponent = MultiplayerNetwork::getInstance()->getFriend(friendIndex);
    // Both tests come before the removal, so a room that cannot be entered leaves an open
    // invitation window as it is.
    if (!opponent || director().isChangingScene()) return;
    getParent()->removeChildByTag(kInvitationTag);
    _host.openRoom(opponent, mapId, playerId == kLeftPlayer);
}
