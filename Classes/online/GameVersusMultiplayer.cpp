#include "Classes/online/GameVersusMultiplayer.h"

#include "Classes/core/Text.h"
#include "Classes/online/CCGameEngine2.h"
#include "Classes/online/ConnectionLostDialog.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/online/OpponentGoneDialog.h"
#include "Classes/ui/Labels.h"
#include "Classes/versus/DuelOpening.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace {

enum class Command { ConnectionLost = 61, OpponentLeft = 62 };
enum class Depth { Players = 21, OpponentLeft = 30, ConnectionLost = 200 };

constexpr DuelFighters::Stance kStance{.feet = 25, .glasses = {22, 19}};

constexpr std::size_t kNameLength = 20;

// Between a player's picture and the screen's side, its fighter's banner and its name
constexpr float kSideGap = 15;
constexpr float kBannerGap = 10;
constexpr float kNameGap = 6;

// In seconds
constexpr float kPlayersFade = 0.2f;
constexpr float kPlayersStay = 3.5f;

} // namespace

Scene* GameVersusMultiplayer::sceneMultiplayer(float delay, std::shared_ptr<Ficha> player, std::shared_ptr<Ficha> enemy,
                                               Mode mode, FacebookFriend* opponent, int background) {
    const DuelSetup setup{.musicDelay = delay,
                          .player = std::move(player),
                          .enemy = std::move(enemy),
                          .background = background,
                          .mode = mode};
    return Scene::with(make<GameVersusMultiplayer>(setup, opponent));
}

Scene* GameVersusMultiplayer::scene(const DuelSetup& setup) {
    DuelSetup staged = setup;
    if (setup.isTutorial()) staged.background = BoxPit::kTutorial;
    return Scene::with(make<GameVersusMultiplayer>(staged, nullptr));
}

GameVersusMultiplayer::GameVersusMultiplayer(const DuelSetup& setup, FacebookFriend* opponent)
    : DuelScene(setup, {.pit = BoxPit::Layout::onlineDuel, .stance = kStance, .shopButton = !setup.isBetweenDevices()}),
      _opponentFriend(opponent) {
    if (_setup.isTutorial()) {
        setReferee(std::make_unique<CCGameEngine2>(false, true, this, nullptr));
    } else {
        isOnline() ? refereeOnline() : refereeLocally();
    }
}

void GameVersusMultiplayer::refereeOnline() {
    const bool host = _setup.mode == Mode::Host;
    auto referee = std::make_unique<CCGameEngine2>(true, host, host ? this : nullptr, host ? nullptr : this);
    _attachment = MultiplayerNetwork::getInstance()->setupOnlineEngine(*referee);
    setReferee(std::move(referee));

    _connectionNews = notifications().observe(this, notification::kConnectionLost, [this] { connectionLost(); });
    _friendNews = notifications().observe(this, notification::kFriendChanged,
                                          [this](const std::any& index) { statusUpdate(std::any_cast<int>(index)); });
}

SparringLesson& GameVersusMultiplayer::beginSparringLesson(VersusAvatar* partner, CCTipWindow* tip) {
    return _sparring.emplace(*_tutorial, *_fighters.get(kLeftPlayer), partner, tip,
                             [this] { layOutExercise(CCGameEngine2::kSpellExercise); });
}

// The opening

// The room does not watch the connection, so it may have been lost already, and then no server will ever answer.
void GameVersusMultiplayer::enteredFirstTime() {
    if (!isOnline()) return DuelScene::enteredFirstTime();
    MultiplayerNetwork::isConnected() ? announce(UserAction::Ready) : connectionLost();
}

void GameVersusMultiplayer::presentFighters(DuelOpening& opening) {
    DuelScene::presentFighters(opening);
    if (!isOnline()) return;
    // It lies where the left player's picture comes.
    _roleLabel->run(sequence(fadeOut(kPlayersFade), delay(kPlayersStay), fadeIn(kPlayersFade)));
    presentPlayer(kLeftPlayer, {kSideGap, opening.getBlueBanner().top() + kBannerGap});
    presentPlayer(kRightPlayer, {screenWidth() - kSideGap, opening.getRedBanner().y - kBannerGap});
}

/// The left player's picture stands above that corner, and the right one's hangs below it.
void GameVersusMultiplayer::presentPlayer(int side, Vec2 corner) {
    FacebookFriend* account =
        side == _setup.localPlayer() ? MultiplayerNetwork::getInstance()->getMyProfile() : _opponentFriend.get();
    if (!account) return;
    const bool onLeft = side == kLeftPlayer;
    const float inwards = onLeft ? 1 : -1;

    Sprite* picture = Sprite::create();
    account->setAsocciatedSprite(picture);
    picture->setPosition(corner + picture->getCentre() * inwards);
    Node* name = labels::plain(account->getNombre(kNameLength), 16, StaticUtils::restTextFontNameForLabel());
    name->place(onLeft ? anchor::kLeft : anchor::kRight,
                picture->getPosition() + Vec2{picture->getWidth() / 2 + kNameGap, 0} * inwards);

    for (Node* piece : std::array<Node*, 2>{picture, name}) {
        addChild(piece, Depth::Players)->setOpacity(kTransparent);
        piece->run(sequence(fadeIn(kPlayersFade), delay(kPlayersStay), fadeOut(kPlayersFade), removeSelf()));
    }
}

void GameVersusMultiplayer::presentationEnded() {
    DuelScene::presentationEnded();
    act(UserAction::PresentationEnded, 0);
}

// The fight

void GameVersusMultiplayer::engineCommand(int player, EngineEffect effect, int element, int extra) {
    switch (effect) {
        case EngineEffect::StartPresentation: _awaitingStart = false; return startVersusAnimation();
        case EngineEffect::PlayerLeft: return opponentLeft();
        // The server takes no report of the last fight from here on: some may still be on their way to it.
        case EngineEffect::Restarted:
            DuelScene::engineCommand(player, effect, element, extra);
            if (isOnline()) announce(UserAction::Ready);
            return;
        default: return DuelScene::engineCommand(player, effect, element, extra);
    }
}

void GameVersusMultiplayer::doAction(SpriteButton* button) {
    const Id command = button->getCommandId();
    if (command == Command::ConnectionLost || command == Command::OpponentLeft) return exit();
    DuelScene::doAction(button);
}

// The other device may keep this one waiting for as long as it likes, so there is always a way out.
void GameVersusMultiplayer::myKeyBackClicked() {
    if (_tutorial) return;
    isOnline() && _awaitingStart ? exit() : DuelScene::myKeyBackClicked();
}

void GameVersusMultiplayer::exit() {
    if (_lostAfterFall && !_brokenOff) return showConnectionLost();
    announce(UserAction::Leave);
    DuelScene::exit();
}

// When it cannot go on

// A fight that is decided needs no server to end. The winner is paid by the results card first, and hears of the
// loss when leaving it.
void GameVersusMultiplayer::connectionLost() {
    if (isDecided() && !isDead()) {
        _lostAfterFall = true;
        return;
    }
    showConnectionLost();
}

void GameVersusMultiplayer::showConnectionLost() {
    breakOff(createConnectionLostDialog(Command::ConnectionLost, this), Depth::ConnectionLost);
}

void GameVersusMultiplayer::statusUpdate(int friendIndex) {
    if (MultiplayerNetwork::getInstance()->getFriend(friendIndex) == _opponentFriend) opponentLeft();
}

// After the fall either player is free to go, and the other's results are none the worse for it.
void GameVersusMultiplayer::opponentLeft() {
    if (!_opponentFriend || isDecided()) return;
    breakOff(createOpponentGoneDialog(*_opponentFriend, Command::OpponentLeft, this), Depth::OpponentLeft);
}

// One farewell often arrives in several ways. Only the first is shown, and nothing is heard after it.
void GameVersusMultiplayer::breakOff(PopUpDialog* dialog, Id depth) {
    if (std::exchange(_brokenOff, true)) return;
    _attachment = {};
    DuelScene::engineCommand(kNoArgument, EngineEffect::Paused, kNoArgument, kNoArgument);
    addChild(dialog, depth)->setCloseOnOutWindowTouch(false);
}
