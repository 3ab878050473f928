/*
 * Plays one of three story scenes on a black cover and handles the ways out of it. onEnter picks
 * the scene by _kind, and from there the film's callback, the buttons and the back key take over.
 * Leaving a scene early or finishing the arrival is reported to the listener through
 * sequenceEnded. The end of the game goes on to credits and then to the offer of a harder replay,
 * whose answers both lead to the root scene.
 */
#include "Classes/map/AnimationSequences.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/map/CastleArrival.h"
#include "Classes/map/Credits.h"
#include "Classes/map/EndFilm.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCPointsSelector.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/versus/RewardScroll.h"
#include "engine/Engine.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

enum class Command {
    SkipArrival = 1,
    Continue = 4,
    PlayAgain = 5,
    SkipCredits = 7,
    // Takes the popup's own value for No, so that the dialog's refusal arrives in doAction like
    // the commands of this screen.
    Decline = static_cast<int>(PopupCommand::No)
};
enum class Z { Continue = 3, Skip = 10, Offer = 200 };

constexpr int kOfferTag = 12;
constexpr float kContinueSeconds = 0.6f;

// Must not be given the last difficulty, as it simply counts one up. offerReplay turns away
// VeryHard before it comes to this.
Difficulty harderThan(Difficulty difficulty) {
    return static_cast<Difficulty>(static_cast<int>(difficulty) + 1);
}

} // namespace

AnimationSequences::AnimationSequences(Animations kind, Id sequence, CCSequenceListener* listener,
                                       Ficha::AvatarType monster)
    : ColorLayer(kBlack, kOpaque),
      _kind(kind),
      _sequence(sequence),
      _listener(listener),
      _monster(monster),
      _touches(listenAsCover()),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {}

void AnimationSequences::onEnter() {
    // A layer can enter the screen more than once, and the story must not start over.
    if (std::exchange(_started, true)) return;
    switch (_kind) {
        case Animations::ARRIVE_THE_CASTLE: return startArriveTheCastleAnimation();
        case Animations::END_VERSUS: return startEndVersusSequence();
        case Animations::END_GAME: return endGame();
    }
}

// The stories

void AnimationSequences::startArriveTheCastleAnimation() {
    _film = addChild(CastleArrival::create([this] { sequenceEnded(); }));
    addChild(buttons::skip(Command::SkipArrival, this), Z::Skip);
    SoundUtils::startBackgroundMusic(BackgroundMusic::CastleArrival, this);
}

// This scene sets no _film and has no skip button, so here it is the back key that leaves it.
void AnimationSequences::startEndVersusSequence() {
    const Handle sheet = pictures().loadSheet("animation_versus_end.plist");
    const Node* meeting = RewardScroll::addMeeting(*this, _monster);
    RewardScroll::addFrame(*this, meeting->getContentSize());
}

void AnimationSequences::endGame() {
    _film = addChild(EndFilm::create([this](Node& finalPicture) { credits(finalPicture); }));
}

void AnimationSequences::credits(Node& finalPicture) {
    addChild(buttons::skip(Command::SkipCredits, this), Z::Skip);
    const float rollSeconds = credits::roll(finalPicture);

    // Made along with the credits but transparent. Its entrance is timed by the length of the
    // roll, so it shows up once they have gone by.
    SpriteButton* onward = addChild(buttons::brown(Command::Continue, translate("CONTINUE"), this), Z::Continue);
    onward->widen(26);
    onward->setPosition({screenWidth() / 2, screenHeight() / 3});
    onward->setOpacity(kTransparent);
    onward->appearAnimation(rollSeconds + kContinueSeconds, kContinueSeconds);
}

// Ending them

void AnimationSequences::doAction(SpriteButton* button) {
    switch (button->getCommandId().as<Command>()) {
        case Command::SkipArrival: return skip();
        // Skipping the credits halts the scene and tells the listener, then goes on to the same
        // question as CONTINUE.
        case Command::SkipCredits: skip(); [[fallthrough]];
        case Command::Continue: return offerReplay();
        case Command::PlayAgain: return playAgain();
        case Command::Decline: return director().popToRootScene();
    }
}

void AnimationSequences::myKeyBackClicked() {
    // The end of the game is left through its buttons, which lead to the replay offer.
    if (_kind == Animations::END_GAME) return;
    removeFromParent();
    sequenceEnded();
}

// Needs _film. The loop reaches the layer's direct children, and movement deeper inside the film
// is left to freeze.
void AnimationSequences::skip() {
    _film->freeze();
    for (Node* child : getChildren()) child->stopAllActions();
    sequenceEnded();
}

void AnimationSequences::sequenceEnded() {
    // The listener is held weakly: if it was null or has gone since, the end passes unreported.
    if (_listener) _listener->sequenceEnded(_sequence.value(), CCSequenceListener::kFinished);
}

void AnimationSequences::offerReplay() {
    const Difficulty played = CCSharedProfile::getSessionProfile()->getDificulty();
    // Nothing is harder than VeryHard, so there is no question to ask. This also keeps harderThan
    // and the lookup of its name below within range.
    if (played >= Difficulty::VeryHard) return director().popToRootScene();
    // Another press while the question is open must not lay a second one over it.
    if (getChildByTag(kOfferTag)) return;

    const std::string question =
        format(translate("Do you want to play the game again in %s dificulty mode keeping your level, gold and items?"),
               translate(kDifficultyNames[static_cast<int>(harderThan(played))]));
    addChild(PopUpDialog::create(translate("WANT MORE?"), question, Command::PlayAgain, this, true), Z::Offer,
             kOfferTag);
}

void AnimationSequences::playAgain() {
    const auto profile = CCSharedProfile::getSessionProfile();
    // The difficulty and the reset both come before the save, so the stored profile holds the two
    // changes together.
    profile->setDificulty(harderThan(profile->getDificulty()));
    profile->resetForPlayAgain();
    profile->saveProfile();
    director().popToRootScene();
}
