/*
 * Runs the game-over screen in three stages: two pictures drop in with the verdict, the screen
 * darkens while they rise to the top, and the menu appears. Each stage starts the next by a timed
 * call, so the waits have to fit the lengths of the movements. The reason of the loss chooses the
 * picture and the boost on offer, and the menu is built from the tip, the boost, a retry and the
 * way out. Their presses, the tip's included, meet in doAction, which asks the listener for a new
 * try or changes scenes itself. Without a listener there is neither boost nor retry.
 */
#include "Classes/adventure/LevelEndScene.h"

#include "Classes/adventure/GameOverTip.h"
#include "Classes/core/CCFadeAction.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Entrances.h"
#include "Classes/ui/PointingFinger.h"
#include "Classes/ui/VideoOffer.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

using namespace engine;

namespace {

using Boost = LevelEndSceneListener::Boost;

enum class Z { Finger = 4, Pictures = 29, Dialogs = 200 };

/// In the lost scene, whose characters stand in front of this screen.
constexpr int kEditorZ = 62;
constexpr auto kZone = Advertising::AdvertisingZone::GameOver;
constexpr float kShade = 190;
constexpr float kFirstPictureWait = 0.1f;
/// Below the middle of the screen, clear of the pictures that land there.
constexpr float kVerdictDrop = 72;

// What goes with one reason for losing. The rows are found by the enum's number, so they have to
// keep its order.
struct Loss {
    const char* picture;
    Boost boost;
    int amount;
    // The boost's texts. Those with a placeholder take the amount.
    const char* button;
    const char* title;
    const char* question;
    const char* leftEarly;
    const char* reward;
};

/// By reason.
constexpr Loss kLosses[] = {
    {"Perdiste_caja.png", Boost::Bombs, 1, translatable("TRY WITH +%d BOMB"), translatable("+%d BOMB"),
     translatable("Do you want to see an ad to get +%d bomb?"),
     translatable("You have to see the whole ad to get +%d bomb."), translatable("You have +%d more bomb.")},
    {"Perdiste_tiempo.png", Boost::Time, 30, translatable("TRY WITH %d%% MORE TIME"), translatable("%d%% MORE TIME"),
     translatable("Do you want to see an ad to get a more time for the next try?"),
     translatable("You have to see the whole ad to get a time increase."),
     translatable("You have %d%% more time for the next try.")},
    {"Perdiste_vida.png", Boost::Life, 25, translatable("TRY WITH %d%% MORE LIFE"), translatable("MORE LIFE"),
     translatable("Do you want to see an ad to get a life increase for the next try?"),
     translatable("You have to see the whole ad to get a life increase."),
     translatable("You have %d%% more life for the next try.")},
};

const Loss& lossBy(LevelEndScene::GameOverReason reason) {
    return kLosses[static_cast<int>(reason)];
}

float randomWait() {
    // Gives 0 to 0.29 seconds in steps of a hundredth.
    return static_cast<float>(randomBelow(30)) * 0.01f;
}

Node* makeVerdict() {
    auto* verdict = BitmapLabel::create(translate("Game Over"), "perdiste.fnt");
    verdict->setPosition(screenCentre() - Vec2{0, kVerdictDrop});
    entrances::spring(verdict, 0.2f, 1);
    return verdict;
}

void springTo(Node* picture, float wait, float y) {
    picture->run(sequence(delay(wait), elasticOut(moveTo(2, {picture->getX(), y}), 0.5f)));
}

} // namespace

LevelEndScene::LevelEndScene(LevelType type, GameOverReason reason, LevelEndSceneListener* listener, int attempts)
    : _sheets(pictures().loadSheets({"game_over.plist", "items.plist"})),
      _type(type),
      _reason(reason),
      _listener(listener),
      _attempts(attempts),
      _sign(addChild(Sprite::create(lossBy(reason).picture), Z::Pictures)),
      _exclamation(addChild(Sprite::create("Perdiste_admiración.png"), Z::Pictures)),
      _verdict(addChild(makeVerdict(), Z::Pictures)),
      _touches(listenAsCover()) {
    SoundUtils::startBackgroundMusic(BackgroundMusic::GameOver, this, false);
    dropPictures();
}

// The splash

void LevelEndScene::dropPictures() {
    // Both start out of sight above the screen and side by side: an exclamation mark 20 wide puts
    // each 8 + 10 = 18 away from the middle.
    const Vec2 overhead{screenWidth() / 2, screenHeight() + _sign->getHeight() + 4};
    const Vec2 apart{8 + _exclamation->getWidth() / 2, 0};
    _sign->setPosition(overhead - apart);
    _exclamation->setPosition(overhead + apart);

    Node* order[] = {_sign, _exclamation};
    shuffle(order);
    const float secondWait = randomWait();
    springTo(order[0], 1 + kFirstPictureWait, screenHeight() / 2);
    // The first picture falls after 1.1 seconds and this one after 1 to 1.29, so even the shuffled
    // second can be ahead.
    springTo(order[1], 1 + secondWait, screenHeight() / 2);

    // The lag is never shorter than the second picture's wait, which keeps the next stage behind
    // both falls. With a wait of 0.2 and a draw of 0.05 the lag is 0.2: the falls end by 1 + 0.2 +
    // 2 = 3.2 seconds and the darkening starts at 3.6.
    const float lag = std::max(secondWait, randomWait());
    entrances::spring(_exclamation, 2.4f + lag, 1);
    after(3.4f + lag, [this] { startDarkLayer(); });
}

void LevelEndScene::startDarkLayer() {
    auto* shade = addChild(ColorLayer::create(kBlack, kTransparent));
    // The shade takes one second, as long as the verdict's wait and fade together (0.6 + 0.4), so
    // the menu finds its place empty.
    shade->run(sequence(CCFadeAction::create(1, 0, kShade), call([this] { showMenu(); })));
    // The menu needs its place.
    _verdict->run(sequence(delay(0.6f), fadeOut(0.4f), hide()));
    _exclamation->run(forever(sequence(delay(0.4f), scaleTo(0.2f, 1.1f), scaleTo(0.6f, 1))));

    Node* order[] = {_sign, _exclamation};
    shuffle(order);
    const float top = screenHeight() - 38;
    // Half its own height is taken off for each picture, so that the upper edges line up whatever
    // their sizes: on a screen 480 high the line is at 442, and a picture 100 high goes to 392.
    springTo(order[0], kFirstPictureWait, top - order[0]->getHeight() / 2);
    springTo(order[1], randomWait(), top - order[1]->getHeight() / 2);
}

// The menu

void LevelEndScene::showMenu() {
    auto* tip = addChild(GameOverTip::create(_type, _reason, _attempts, this));
    tip->place(anchor::kTop, {screenWidth() / 2, screenHeight() * 3 / 4 - 8});

    // Made early because its height sets the spacing, but placed last, below whatever else the
    // menu holds.
    auto* leave = addMenuButton(Command::Return,
                                _type == LevelType::VersusFight ? translate("RETURN") : translate("RETURN TO MAP"));
    const float height = leave->getHeight();
    Vec2 place = tip->getPosition();
    // The tip's button hangs over its lower edge and needs room. For a tip 120 high with both
    // buttons 30 high the step is 120 + 30 + 15 = 165; without a button it is 120 + 46 = 166.
    place.y -= tip->getHeight() + (tip->getButton() ? tip->getButton()->getHeight() + height / 2 : 46);

    if (offersBoost()) {
        auto* boost = addBoostButton();
        boost->setPosition(place);
        addChild(makePointingFinger(place, 0.8f), Z::Finger);
        place.y -= boost->getHeight() * 3 / 2 + height / 6;
    }
    if (_listener) {
        addMenuButton(Command::TryAgain, translate("TRY AGAIN"))->setPosition(place);
        place.y -= height * 7 / 6;
    }
    leave->setPosition(place);
}

SpriteButton* LevelEndScene::addMenuButton(Id command, std::string_view caption) {
    auto* button = addChild(buttons::blue(command, caption, this, 15));
    button->setWidth(screenWidth() * 3 / 5);
    return button;
}

bool LevelEndScene::offersBoost() const {
    // A bomb is no use to a player who has no inventory yet.
    const bool hasInventory = CCSharedProfile::getSessionProfile()->getInventoryOptions() != CCProfile::Status::Hidden;
    // A boost needs someone to hand it to and a video that is ready when the menu is built.
    return _listener && (hasInventory || lossBy(_reason).boost != Boost::Bombs) && Advertising::isVideoAvailable(kZone);
}

SpriteButton* LevelEndScene::addBoostButton() {
    const Loss& loss = lossBy(_reason);
    // The text is translated before the amount goes in, so a translation has to keep the
    // placeholder. An amount of 30 turns "%d%% MORE TIME" into "30% MORE TIME".
    const auto text = [&](const char* english) { return format(translate(english), loss.amount); };
    const VideoOffer::Texts texts{text(loss.title), text(loss.question), text(loss.leftEarly), text(loss.reward)};
    // The short delay lets the offer's callback return first; the restart then does not run from
    // inside it.
    const auto reward = [this] { after(0.01f, [this] { restartWithBoosterAccessor(); }); };
    _videoOffer = addChild(VideoOffer::create(kZone, texts, reward), Z::Dialogs);
    return addChild(SpriteButton::createAdButton(Command::Boost, text(loss.button), this));
}

void LevelEndScene::restartWithBoosterAccessor() {
    if (_listener) _listener->restartWithaBoost(lossBy(_reason).boost, lossBy(_reason).amount);
}

void LevelEndScene::doAction(SpriteButton* button) {
    const auto profile = CCSharedProfile::getSessionProfile();
    switch (button->getCommandId().as<Command>()) {
        // The shop and the resting area are pushed on top, so this screen is still there when the
        // player comes back; Return pops the scene instead.
        case Command::Shop: director().pushScene(routes::shop()); break;
        case Command::TryAgain:
            if (_listener) _listener->myRestart();
            break;
        case Command::Return: director().popScene(); break;
        // The offer exists whenever this button does, since addBoostButton makes both.
        case Command::Boost: _videoOffer->ask(); break;
        case Command::RestingArea: director().pushScene(routes::restingArea(1, profile->isInCastleMap(), true)); break;
        case Command::Difficulty:
            // Added to the parent and not to this screen, because its depth has to count among the
            // characters standing in front.
            getParent()->addChild(routes::difficultyEditor(profile->getProfileName()), kEditorZ);
            break;
    }
}
