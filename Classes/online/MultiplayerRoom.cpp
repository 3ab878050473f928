/*
 * Runs the meeting of two friends before a duel, from choosing a character to replacing the room
 * with the fight. The player's touches and buttons come together in `doAction`, which reports
 * steps to the opponent as room codes, while the opponent's codes and characters arrive as
 * notifications and update the other seat. A duel needs a copy of the own character, frozen by
 * `declareReady`, and a character on the opponent's seat. Whichever side finds the other already
 * ready starts it and tells the other. `_isOver` ends the room once, whether by leaving, a lost
 * connection or a duel, and what arrives later is ignored.
 */
#include "Classes/online/MultiplayerRoom.h"

#include "Classes/core/StaticCrossPlatform.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/ShopLayer.h"
#include "Classes/online/ConnectionLostDialog.h"
#include "Classes/online/GameVersusMultiplayer.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/online/OpponentGoneDialog.h"
#include "Classes/online/RoomSeat.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PointingFinger.h"
#include "Classes/versus/MovingTiles.h"
#include "Classes/versus/SpellBadges.h"
#include "Classes/versus/VersusProfile.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

using namespace engine;
using protocol::RoomCode;

namespace {

// The ids by which `doAction` tells the buttons apart. `Close` and `ConnectionLost` are handed to
// the two dialogs, the others sit on the room's own buttons.
enum class Command {
    Select = 1,
    ViewCharacter = 2,
    Ready = 3,
    Shop = 4,
    ChangeMore = 5,
    Close = 10,
    ConnectionLost = 61
};
// `Fade` marks a running action, the others mark children. The finger and the dialog of a departed
// opponent are looked up by tag so that they are not shown twice.
enum class Tag { Fade = 2, Sheet = 11, Finger = 12, GameClosed = 13, ConnectionLost = 14 };
enum class Depth { Backdrop = -1, StatusLine = 1, Finger = 4, GameClosed = 30, Sheet = 40, ConnectionLost = 200 };

struct Sentence {
    RoomCode code;
    const char* text;
};

// `%s` takes the opponent's name. A code that is not listed, such as `Left` or `DuelStarts`,
// leaves the status line as it was.
constexpr Sentence kSentences[] = {
    {RoomCode::Entered, translatable("%s have just entered...")},
    {RoomCode::Selecting, translatable("%s is selecting character...")},
    {RoomCode::AtShop, translatable("%s is at the shop...")},
    {RoomCode::ViewingCharacter, translatable("%s is at viewing character area...")},
    {RoomCode::Buying, translatable("%s is buying some stuff...")},
    {RoomCode::Upgrading, translatable("%s is upgrading the character...")},
    {RoomCode::Ready, translatable("%s is ready and waiting for you...")},
    {RoomCode::GettingReady, translatable("%s is getting ready...")},
    {RoomCode::CharacterChosen, translatable("%s has choose a character...")},
    {RoomCode::NoLongerReady, translatable("%s is getting ready...")},
};

constexpr std::size_t kNameLength = 14;
constexpr float kStatusWidth = 250;
constexpr float kStatusSize = 16;
constexpr float kButtonGap = 4;
constexpr float kReadyWidth = 140;
constexpr float kFadeSeconds = 0.4f;

/// A button works only once it is fully opaque, so fading is also how these are switched on and off.
void fade(std::initializer_list<SpriteButton*> buttons, bool in) {
    for (SpriteButton* button : buttons) {
        // A fade may still be running if the player changes his mind within 0.4 seconds. Two at
        // once would both drive the same opacity.
        button->stopActionByTag(Tag::Fade);
        button->run(in ? fadeIn(kFadeSeconds) : fadeOut(kFadeSeconds), Tag::Fade);
    }
}

} // namespace

Scene* MultiplayerRoom::scene(bool first, int mapId, FacebookFriend* opponent) {
    return Scene::with(create(first, mapId, opponent));
}

MultiplayerRoom::MultiplayerRoom(bool first, int mapId, FacebookFriend* opponent)
    : _sheets(pictures().loadSheets({"versus_selector_v2.plist", "spells_icons.plist", "portraits.plist"})),
      _ownPlayer(first ? kLeftPlayer : kRightPlayer),
      _mapId(mapId),
      _opponent(opponent),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }})),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {
    addChild(MovingTiles::create(first ? MovingTiles::kBlue : MovingTiles::kCrimson), Depth::Backdrop);
    // The order matters: the choice buttons are placed by the card of the own seat, so the seats
    // must exist first.
    addSeats();
    addChoiceButtons();
    addStatusLine();
    addChild(SphereButton::create(SphereButton::SphereCommand::Back, this))->setPosition({getWidth() - 30, 30});
    scheduleFinger();

    // The client drops characters and room codes as long as no opponent is named, so without this
    // call the two observers below would hear nothing.
    MultiplayerNetwork::getInstance()->setRoomOpponent(opponent);
    _codes = notifications().observe(this, notification::kOpponentInforms, [this](const std::any& code) {
        playerActionInform(std::any_cast<RoomCode>(code));
    });
    // A character may arrive more than once. The latest stays on the seat, and `startDuel` takes
    // it from there.
    _characters = notifications().observe(this, notification::kOpponentChose, [this](const std::any& sheet) {
        opponentSeat().showCharacter(std::any_cast<std::shared_ptr<Ficha>>(sheet));
    });
    _connection = notifications().observe(this, notification::kConnectionLost, [this] { connectionLost(); });
}

void MultiplayerRoom::onEnter() {
    // The depth is read on entering, because in the constructor the room is not yet on the stack.
    // `startDuel` uses it to find its way back down to the room.
    _sceneDepth = director().getSceneCount();
}

// Building

void MultiplayerRoom::addSeats() {
    BitmapLabel* title = addChild(BitmapLabel::create(translate("MULTIPLAYER GAME"), "ventanas.fnt"));
    title->setScale(0.95f);
    title->setPosition({getWidth() / 2, getHeight() - title->getHeight() / 2});

    // The left player sits under the title, the right one in the lower half. On a screen 320 high
    // with a title of 30, the seats start at 288 and 160.
    const float tops[] = {getHeight() - title->getHeight() - 2, getHeight() / 2};
    for (const int player : {kLeftPlayer, kRightPlayer}) {
        FacebookFriend* account =
            player == _ownPlayer ? MultiplayerNetwork::getInstance()->getMyProfile() : _opponent.get();
        _seats[player] = addChild(RoomSeat::create(player, account, tops[player]));
    }
}

void MultiplayerRoom::addChoiceButtons() {
    _selectButton = addChild(buttons::brown(Command::Select, translate("SELECT"), this));
    _shopButton = addChild(buttons::brown(Command::Shop, translate("GO TO SHOP"), this));
    // Transparent means switched off, so the shop opens only after `fichaSelected` has faded the
    // button in.
    _shopButton->setOpacity(kTransparent);

    const Node& card = ownSeat().getCard();
    const float width = std::max(_selectButton->getWidth(), _shopButton->getWidth());
    // The buttons are centred under the card but keep their gap to both edges of the screen. With
    // a width of 120 on a screen of 480, the centre stays between 64 and 416, so a card at 50
    // gives 64.
    const float x = std::clamp(card.getX(), width / 2 + kButtonGap, getWidth() - width / 2 - kButtonGap);
    float top = card.getBoundingBox().y - kButtonGap;
    for (SpriteButton* button : {_selectButton, _shopButton}) {
        button->setWidth(width);
        // Positions are centres while `top` is an edge, hence the half height. If the card ends at
        // 100 and a button is 30 high, the first is centred at 81 and the next one starts at 62.
        button->setPosition({x, top - button->getHeight() / 2});
        top -= button->getHeight() + kButtonGap;
    }
}

// Runs once, and only after the seat shows a character, because the buttons are placed by the
// character's name and badges.
void MultiplayerRoom::addCharacterButtons() {
    const Node& name = *ownSeat().getCharacterName();
    _readyButton = addChild(buttons::blue(Command::Ready, translate("I'M READY"), this));
    _readyButton->setWidth(std::max(_readyButton->getWidth(), kReadyWidth));
    _readyButton->setPosition({getWidth() / 2, name.getY() - name.getHeight() / 2 - 6});

    const SpellBadges& badges = *ownSeat().getBadges();
    _viewButton = addChild(buttons::brown(Command::ViewCharacter, translate("VIEW CHARACTER"), this));
    // Half of both heights plus the gap puts the button just above the badges: with badges of 30
    // and a button of 20, its centre is 29 above theirs.
    _viewButton->setPosition(
        {getWidth() / 2, badges.getY() + (badges.getBadgeHeight() + _viewButton->getHeight()) / 2 + kButtonGap});
    for (SpriteButton* button : {_readyButton, _viewButton}) button->setOpacity(kTransparent);
}

/// It lies at the foot of the opponent's half, and at the foot of the screen keeps clear of the back button.
void MultiplayerRoom::addStatusLine() {
    _statusLine =
        addChild(labels::shadowed("", kStatusSize, StaticUtils::restTextFontNameForLabel()), Depth::StatusLine);
    // The text is set before the line is placed, since the position below depends on its height.
    // `Entered` is also what `_lastOpponentCode` starts with.
    showSentence(RoomCode::Entered);
    // The host has the upper seat, so the opponent's half ends at the foot of the screen. There
    // the centre is at 137, which leaves 12 free to the left of a line of full width.
    const Vec2 foot = isHost() ? Vec2{kStatusWidth / 2 + 12, 20} : getCentre() + Vec2{0, 10};
    _statusLine->setPosition(foot + Vec2{0, _statusLine->getHeight() / 2});
}

// The player

bool MultiplayerRoom::touchBegan(const Touch& touch) {
    if (const SpellBadges* badges = ownSeat().getBadges(); badges && badges->isTouched(touch)) {
        doAction(_viewButton);
        // `doAction` adds the sheet before it returns, so it can be found here. If the button was
        // switched off there may be no sheet, and nothing more happens.
        if (auto* panel = getChildByTag<VersusProfile>(Tag::Sheet)) panel->setSpellBadgeSelector();
        return true;
    }
    if (!ownSeat().getCard().contains(touch.location)) return false;
    // Touching the card counts as pressing SELECT and passes the same checks, so it does nothing
    // once the player is ready.
    doAction(_selectButton);
    return true;
}

void MultiplayerRoom::doAction(SpriteButton* button) {
    const auto command = button->getCommandId().as<Command>();
    // The dialog of a lost connection is the way out of a room that is over.
    if (command != Command::ConnectionLost && (button->getOpacity() != kOpaque || _isOver)) return;
    removeChildByTag(Tag::Finger);
    switch (command) {
        case Command::Select:
            inform(RoomCode::Selecting);
            return director().pushScene(CCVersusSelector::scene(0, nullptr, this));
        case Command::ViewCharacter: return viewCharacter();
        case Command::Ready: return declareReady();
        case Command::Shop: inform(RoomCode::AtShop); return director().pushScene(ShopLayer::scene(this));
        // `_readyCharacter` is kept although the player is no longer ready. If the opponent's
        // `DuelStarts` crosses this message on its way, the duel can still start, with the
        // character the opponent knows.
        case Command::ChangeMore: inform(RoomCode::NoLongerReady); return showReady(false);
        case Command::Close: return after(0.018f, [this] { myKeyBackClicked(); });
        case Command::ConnectionLost: return goBackToLobby();
    }
}

void MultiplayerRoom::fichaSelected(const std::shared_ptr<Ficha>& sheet) {
    ownSeat().showCharacter(sheet);
    // A second choice finds the buttons already there and only fades them in again.
    if (!_readyButton) addCharacterButtons();
    fade({_viewButton, _shopButton, _readyButton}, true);
    sendCharacter();
}

void MultiplayerRoom::fichaSelectionEnds() {
    inform(RoomCode::CharacterChosen);
    // Pressing SELECT took the finger away. It comes back for the ready button, which exists by
    // now.
    scheduleFinger();
}

void MultiplayerRoom::viewCharacter() {
    inform(RoomCode::ViewingCharacter);
    addChild(VersusProfile::create(ownSeat().getSheet(), ownSeat().getBadges(), nullptr), Depth::Sheet, Tag::Sheet);
}

/// The character may have been trained since it was chosen, and both devices must fight with the same one.
void MultiplayerRoom::declareReady() {
    // The written messages are compared, not the pointers, because training may alter the same
    // sheet in place. The contact is left empty on both sides, so only the character counts. A
    // changed one is sent before `Ready`, so the opponent has it by the time it hears the word.
    if (protocol::writeRequest(protocol::CharacterChoice{{}, ownSeat().getSheet()}) != _sentCharacter) sendCharacter();
    // A copy, so that later changes to the sheet on the seat do not reach the fighter.
    _readyCharacter = std::make_shared<Ficha>(*ownSeat().getSheet());
    inform(RoomCode::Ready);
    // Only the opponent's last word counts. After `Ready` and then `NoLongerReady`, this player
    // just waits, and the opponent starts the duel when it is ready again.
    if (_lastOpponentCode == RoomCode::Ready && canStartDuel()) {
        startDuel();
        inform(RoomCode::DuelStarts);
    }
    showReady(true);
}

void MultiplayerRoom::showReady(bool ready) {
    ownSeat().setReady(ready);
    // The ready button is left out, because it must stay opaque to take the declaration back.
    fade({_viewButton, _shopButton, _selectButton}, !ready);
    // The new caption may change the button's size, so the centre is remembered and restored.
    const Vec2 centre = _readyButton->getCentrePosition();
    _readyButton->setCommandId(ready ? Command::ChangeMore : Command::Ready);
    buttons::setCaption(_readyButton, ready ? translate("CHANGE MORE THINGS") : translate("I'M READY"));
    _readyButton->setPosition(centre);
}

void MultiplayerRoom::inform(RoomCode code) {
    MultiplayerNetwork::getInstance()->sendPlayerInform(code, *_opponent);
}

void MultiplayerRoom::sendCharacter() {
    // Written with an empty contact, to match the comparison in `declareReady`. The message that
    // is really sent names the opponent.
    _sentCharacter = protocol::writeRequest(protocol::CharacterChoice{{}, ownSeat().getSheet()});
    MultiplayerNetwork::getInstance()->sendPlayerSelection(ownSeat().getSheet(), *_opponent);
}

void MultiplayerRoom::myKeyBackClicked() {
    // A second press, or one during a change of scene, must not pop another scene.
    if (_isOver || director().isChangingScene()) return;
    _isOver = true;
    inform(RoomCode::Left);
    director().popScene();
}

void MultiplayerRoom::goBackToLobby() {
    // `connectionLost` has already set `_isOver`, so `myKeyBackClicked` would refuse to leave.
    // This way out asks only whether a scene change is running, and sends no goodbye.
    if (!director().isChangingScene()) director().popScene();
}

// The opponent

void MultiplayerRoom::playerActionInform(RoomCode code) {
    // A start that cannot be followed is dropped before it is recorded, so `_lastOpponentCode`
    // keeps the word before it.
    if (_isOver || (code == RoomCode::DuelStarts && !canStartDuel())) return;
    _lastOpponentCode = code;
    showSentence(code);
    switch (code) {
        case RoomCode::Left: return showOpponentGone();
        case RoomCode::Ready: return opponentSeat().setReady(true);
        case RoomCode::NoLongerReady: return opponentSeat().setReady(false);
        case RoomCode::DuelStarts:
            // A fade still running would go on changing the opacity set below, and the button is
            // to be switched off at once.
            _readyButton->stopActionByTag(Tag::Fade);
            _readyButton->setOpacity(kTransparent);
            return startDuel();
        default: return;
    }
}

void MultiplayerRoom::showSentence(RoomCode code) {
    const auto* sentence = std::ranges::find(kSentences, code, &Sentence::code);
    if (sentence == std::end(kSentences)) return;
    // `shrinkToFit` may have made the last sentence smaller, so each new one starts again from
    // full size.
    _statusLine->setFontSize(kStatusSize);
    _statusLine->setString(format(translate(sentence->text), _opponent->getNombre(kNameLength)));
    _statusLine->shrinkToFit({kStatusWidth, 0});
}

void MultiplayerRoom::showOpponentGone() {
    if (getChildByTag(Tag::GameClosed)) return;
    addChild(createOpponentGoneDialog(*_opponent, Command::Close, this), Depth::GameClosed, Tag::GameClosed);
}

/// Without the server nobody can come, go or start a duel, so the room is over. Whoever has already said goodbye
/// needs no second dialog.
void MultiplayerRoom::connectionLost() {
    if (_isOver || getChildByTag(Tag::GameClosed)) return;
    // From here on `doAction` accepts nothing but the dialog's own command, and the opponent's
    // codes are ignored.
    _isOver = true;
    removeChildByTag(Tag::Finger);
    // A touch beside the dialog must not close it: the back key no longer works in a room that is
    // over, so the dialog's button is the only way out.
    addChild(createConnectionLostDialog(Command::ConnectionLost, this), Depth::ConnectionLost, Tag::ConnectionLost)
        ->setCloseOnOutWindowTouch(false);
}

/// An opponent starts the duel only on the player's I'M READY, and with a character of its own.
bool MultiplayerRoom::canStartDuel() const {
    return _readyCharacter && opponentSeat().getSheet();
}

/// The duel takes the room's place at once, also while the shop or the character selection covers it: the opponent
/// is already fighting. Whatever covers the room goes with it, unfinished, and so does any window of the platform's
/// that they opened, as if cancelled: a code half typed, a purchase not yet paid or a video not yet watched. The game
/// cannot close a phone's windows, so there they stay open over the duel.
void MultiplayerRoom::startDuel() {
    // Sets the flag and reads its old value in one step, so a second start, or one after the
    // player has left, does nothing.
    if (std::exchange(_isOver, true)) return;
    StaticCrossPlatform::cancelPlatformWindows();
    // The fighters are ordered by side, not by whose they are. The guest's own goes to the right
    // on both devices, so both set up the same duel.
    std::array<std::shared_ptr<Ficha>, kPlayerCount> fighters;
    fighters[_ownPlayer] = _readyCharacter;
    fighters[rivalOf(_ownPlayer)] = opponentSeat().getSheet();
    const auto mode = isHost() ? DuelSetup::Mode::Host : DuelSetup::Mode::Guest;
    while (director().getSceneCount() > _sceneDepth) director().popScene();
    // The loop has removed whatever lay above the room. With the room second on the stack and the
    // shop third, one scene is popped, the duel takes the second place, and the scene below
    // remains to return to.
    director().replaceScene(GameVersusMultiplayer::sceneMultiplayer(0, fighters[kLeftPlayer], fighters[kRightPlayer],
                                                                    mode, _opponent, _mapId));
}

// The pointing finger

void MultiplayerRoom::scheduleFinger() {
    after(1.5f, [this] { startTutorialFinger(); });
}

/// It points at the next button to press.
void MultiplayerRoom::startTutorialFinger() {
    // This is checked when the delay ends, not when it begins, since the player may have declared
    // himself ready in the meantime or a finger from an earlier call may be there.
    if (getChildByTag(Tag::Finger) || (_readyButton && _readyButton->getCommandId() == Command::ChangeMore)) return;
    // The ready button exists only after a character has been chosen. Until then the next step is
    // SELECT.
    const SpriteButton& target = _readyButton ? *_readyButton : *_selectButton;
    addChild(makePointingFinger(target.getCentrePosition(), 3), Depth::Finger, Tag::Finger);
}
