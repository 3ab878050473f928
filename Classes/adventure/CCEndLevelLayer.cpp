/*
 * Shows the results of a won level or duel, pays them and leads on. A level first plays its splash
 * and star ceremony, while a duel opens its window at once; both then meet in showScore, which
 * starts makeRecount after the panel's entrance. The counters report back through markReached and
 * endVariation, and the first variation to end reveals the buttons. GO may have to show an ad
 * before goAction leaves. _earnings is fixed in the constructors, and both the payment and the
 * video's bonus are worked out from it.
 */
#include "Classes/adventure/CCEndLevelLayer.h"

#include "Classes/adventure/Avatar.h"
#include "Classes/adventure/ResultsPanel.h"
#include "Classes/adventure/StarCeremony.h"
#include "Classes/adventure/VictorySplash.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Entrances.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PopupWindow.h"
#include "Classes/ui/VideoOffer.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

/// What differs between the results of a level and those of a duel.
struct CCEndLevelLayer::Card {
    static const Card kLevel;
    static const Card kDuel;

    Advertising::AdvertisingZone zone;
    int bonusPercent;
    bool paysGold;
    float height;
    float heightWithVideo; ///< The video's button adds its own height to this.
    float lift;            ///< Above the middle of the screen.
};

// A level's video adds 25 percent and a duel's 30. Only the level's panel is told that gold is
// paid.
const CCEndLevelLayer::Card CCEndLevelLayer::Card::kLevel{
    Advertising::AdvertisingZone::LevelResults, 25, true, 372, 384, 0};
const CCEndLevelLayer::Card CCEndLevelLayer::Card::kDuel{
    Advertising::AdvertisingZone::DuelResults, 30, false, 254, 278, 26};

namespace {

enum class Command { Go = 1, Video = 6 };
enum class Z { Window = 5, LevelUp = 9, Dialogs = 200 };

constexpr float kWindowWidth = 250;
constexpr int kLastLevelWithLevelUp = 19;
/// Each time the score passes a multiple of this, the resting area offers an attribute for a video.
constexpr int kScorePerUpgradeOffer = 2000;
/// A player whose ad never answers gets away with the next press.
constexpr int kMaxInterstitialRequests = 2;

/// The winged sign, unseen at first.
Sprite* createLevelUpSign() {
    auto* sign = Sprite::create("Level_up_letras.png");
    for (const float side : {-1.0f, 1.0f}) {
        // The wings start 20 inside the sign's edges: on a sign 200 wide, 80 to either side of its
        // centre. They drift outward and up for 1.2 s, just as long as their fades take.
        const Vec2 shoulder = sign->getCentre() + Vec2{side * (sign->getWidth() / 2 - 20), 0};
        auto* wing = sign->addChild(Sprite::create("Level_up_ala.png", shoulder), -1);
        wing->setFlippedX(side > 0);
        wing->setOpacity(kTransparent);
        wing->run(together(sequence(fadeIn(0.2f), delay(0.8f), fadeOut(0.2f)), moveBy(1.2f, {side * 20, 20})));
    }
    sign->setScale(0);
    entrances::fade(sign, 0, 0.2f);
    return sign;
}

} // namespace

// _character is looked up through _profile, so _profile has to stay declared before it in the
// class.
CCEndLevelLayer::CCEndLevelLayer(const Card& card, Ficha::AvatarType character)
    : _sheet(pictures().loadSheet("recetas.plist")),
      _card(card),
      _profile(CCSharedProfile::getSessionProfile()),
      _character(_profile->getAvatar(character)),
      _touches(listenAsCover()) {
    // The profile may have no such character; the active one then gets the experience.
    if (!_character) _character = _profile->getActiveAvatar();
    Advertising::preloadInterstitial();
}

CCEndLevelLayer::CCEndLevelLayer(bool evaluate, LevelOutcome outcome)
    : CCEndLevelLayer(Card::kLevel, Ficha::AvatarType::Reradu) {
    // Judging comes before the earnings are taken from the outcome.
    if (evaluate) outcome.judge(*_profile);
    _earnings = Earnings::of(outcome);
    // The definition is moved out of the outcome, so this has to follow everything that reads it.
    addChild(VictorySplash::create([this, level = std::move(outcome.definition)] { windowStep(level); }));
}

CCEndLevelLayer::CCEndLevelLayer(const DuelOutcome& outcome, Id goCommand, SpriteButtonListener* goListener)
    : CCEndLevelLayer(Card::kDuel, outcome.playerType) {
    _earnings = Earnings::of(outcome);
    _spellWon = MagicAttack::create(Ficha::getSpeciaSpell(outcome.opponentType, outcome.opponentDarkSide), 0);
    _goCommand = goCommand;
    _goListener = goListener;
    // The adventure's story goes on without an ad.
    _owesInterstitial = outcome.selectionFight || !goListener;
    // Comes last: it opens the window in the constructor itself and relies on the card and
    // character being set.
    versusRecount(outcome);
}

void CCEndLevelLayer::onEnter() {
    SoundUtils::startBackgroundMusic(BackgroundMusic::ScoreCount, this);
    // Each entrance allows the full number of requests again, as onExit has dropped the ad's
    // listener.
    _interstitialRequests = 0;
}

// The window

void CCEndLevelLayer::openWindow() {
    _window = addChild(NineSlice::create(PopupWindow::kLightPanel, PopupWindow::kPanelInsets), Z::Window);
    // The offer comes before the size because its button decides the height: with a button 50 high
    // a level's window is 384 + 50 = 434, without one 372.
    if (Advertising::isVideoAvailable(_card.zone)) addVideoOffer();
    _window->setContentSize({kWindowWidth, _adButton ? _card.heightWithVideo + _adButton->getHeight() : _card.height});
    _window->setPosition(screenCentre() + Vec2{0, _card.lift});
    addButtons();

    _window->setScale(0.05f);
    // Opens sideways into a flat line first, then unfolds to its full height.
    _window->run(sequence(scaleTo(0.1f, 1, 0), scaleTo(0.1f, 1, 1)));
}

void CCEndLevelLayer::addVideoOffer() {
    // The pattern is filled after translation, and "%%" becomes a single sign: a level's title
    // reads "GET 25% MORE".
    const auto filled = [this](std::string_view pattern) { return format(pattern, _card.bonusPercent); };
    const VideoOffer::Texts texts{
        .title = filled(translate("GET %d%% MORE")),
        .question = filled(translate("Do you want to see an ad to get %d%% more reward?")),
        .leftEarly = filled(translate("You have to see the whole ad to get a %d%% more.")),
        .reward = filled(translate("You have earnt %d%% more reward.")),
    };
    _videoOffer = addChild(VideoOffer::create(_card.zone, texts, [this] { makeAdBoost(); }), Z::Dialogs);
    _adButton = _window->addChild(SpriteButton::createAdButton(Command::Video, texts.title, this));
}

void CCEndLevelLayer::addButtons() {
    _goButton = _window->addChild(SpriteButton::create(Command::Go, "icono_go.png", this));
    // The button's centre lies a sixth of its height above the window's lower edge, so most of its
    // lower half hangs out.
    const float goY = _goButton->getHeight() / 6;
    _goButton->setPosition({kWindowWidth - 15 - _goButton->getWidth() / 2, goY});
    // Unseen until endVariation lets it appear.
    _goButton->setOpacity(kTransparent);
    _goButton->run(forever(sequence(moveBy(0.2f, {4, 0}), moveBy(0.2f, {-4, 0}))));

    if (!_adButton) return;
    _adButton->setPosition({kWindowWidth / 2, goY + 36 + _adButton->getHeight() / 2});
    _adButton->setOpacity(kTransparent);
}

void CCEndLevelLayer::windowStep(const LevelDefinition& level) {
    openWindow();
    // Reads _companion when it is called. The next statement sets that only after the ceremony has
    // been created, so the ceremony must not call this from within create.
    const auto showPanel = [this] { showScore(_companion->getY() - _companion->getHeight() / 2 - 30); };
    _companion = _window->addChild(StarCeremony::create(_window->getContentSize(), level, showPanel))->getCompanion();
}

void CCEndLevelLayer::versusRecount(const DuelOutcome& duel) {
    openWindow();
    const std::pair<std::string, int> figures[] = {
        {translate("LIFE"), duel.life}, {translate("ATTACKS"), duel.hits}, {translate("COMBOS"), duel.combos}};
    float y = _window->getHeight() - 30;
    for (const auto& [name, value] : figures) {
        auto* label = _window->addChild(labels::shadowed(name, 20));
        label->setShadowPos({2, -2});
        label->place(anchor::kLeft, {25, y});
        auto* counter = _window->addChild(ResultsPanel::createCounter(value));
        counter->place(anchor::kRight, {kWindowWidth - 27, y});
        // Kept so that makeRecount can run the figure down to 0.
        _countersToEmpty.emplace_back(counter);
        y -= label->getHeight() + 10;
    }
    showScore(y);
}

void CCEndLevelLayer::showScore(float top) {
    // The totals from before the payment, from which the panel's counters start.
    const Earnings totals{_character->getExperience(), _profile->getCoins(), _profile->getScore()};
    _panel = _window->addChild(ResultsPanel::create(kWindowWidth, totals, _card.paysGold));
    _panel->setPosition({kWindowWidth / 2, top});
    // Above level 19 the experience counter gets no listener, and this one alone brings the
    // buttons in through endVariation.
    _panel->getScoreCounter()->setScoreListener(this);
    after(ResultsPanel::kEntranceSeconds, [this] { makeRecount(); });
}

void CCEndLevelLayer::showLevelUp() {
    auto* sign = _window->addChild(createLevelUpSign(), Z::LevelUp);
    // A duel has no companion, so the sign rises from the panel instead.
    sign->setPosition({kWindowWidth / 2 - 1, _companion ? _companion->getY() : _panel->getY()});
    const Action rise = together(scaleTo(0.5f, 1), moveBy(0.5f, {0, _companion ? _companion->getHeight() / 2 : 14}));
    sign->run(sequence(rise, forever(sequence(scaleTo(0.5f, 1.01f), scaleTo(0.5f, 0.99f)))));
    // A second action, since the first pulses without end. The sign is removed after 1.8 s, and
    // its pulse with it.
    sign->run(sequence(delay(1), fadeOut(0.8f), removeSelf()));
    if (_companion) _companion->startPairingComboSuccessAnimation();
}

// Paying

void CCEndLevelLayer::makeRecount() {
    // The marks are worked out from the old experience and score, so they must be set before payTo
    // changes the character and profile.
    addMarks();
    for (const auto& counter : _countersToEmpty) {
        // A counter may have been destroyed meanwhile, which its weak reference shows.
        if (counter) counter->addScoreVariation(-counter->getValue());
    }
    _panel->count(_earnings);
    if (_spellWon) _character->learnSpell(*_spellWon);
    _earnings.payTo(*_profile, *_character);
}

void CCEndLevelLayer::addMarks() {
    if (_character->getLevel() <= kLastLevelWithLevelUp) {
        _panel->getExperienceCounter()->addScoreMark(_character->getNextLevelExperience());
        _panel->getExperienceCounter()->setScoreListener(this);
    }
    if (!_profile->isAdAttributeUpgradeAllowed()) {
        IncrementableScore* score = _panel->getScoreCounter();
        // The next multiple above the score: both 4000 and 4500 give 6000. The product is made in
        // 64 bits and then cut to the range of int, as for a score of 2147483647 it would be
        // 2147484000.
        score->addScoreMark(
            saturate(std::int64_t{score->getValue() / kScorePerUpgradeOffer + 1} * kScorePerUpgradeOffer));
    }
}

void CCEndLevelLayer::markReached(int, IncrementableScore* counter) {
    // Only two counters carry marks, so one that is not the experience is the score.
    if (counter == _panel->getExperienceCounter()) return showLevelUp();
    _profile->setAdAttributeUpgradeAllowed(true);
}

void CCEndLevelLayer::endVariation(int, IncrementableScore*) {
    // Several counters end here, and those of the bonus do so again later. Only the first may show
    // the buttons, or the used ad button would come back.
    if (std::exchange(_buttonsShown, true)) return;
    _goButton->appearAnimation(0.2f);
    if (_adButton) _adButton->appearAnimation(0.2f);
}

void CCEndLevelLayer::makeAdBoost() {
    // Taken from the original earnings: 200 points at 25 percent give 50 more.
    const Earnings bonus = _earnings.percent(_card.bonusPercent);
    _panel->countBonus(bonus);
    bonus.payTo(*_profile, *_character);
    _adButton->disappearAnimation(0.5f);
    // Whoever has watched the video is spared the ad on leaving.
    _owesInterstitial = false;
}

// Leaving

void CCEndLevelLayer::doAction(SpriteButton* button) {
    if (_left) return;
    if (button->getCommandId() == Command::Go)
        go();
    else
        _videoOffer->ask();
}

void CCEndLevelLayer::go() {
    // The first two presses ask for the ad and the third leaves. Nothing is counted when no ad is
    // owed.
    if (!_owesInterstitial || _interstitialRequests++ >= kMaxInterstitialRequests) return goAction();
    if (!_interstitial) {
        // One listener serves both requests. The short delay lets its callback return first, since
        // goAction destroys the listener.
        _interstitial = Advertising::listenToInterstitial(this, [this] { after(0.01f, [this] { goAction(); }); });
    }
    Advertising::showInterstitial();
}

void CCEndLevelLayer::goAction() {
    // The ad's callback and a further press can both arrive here, but the scene may be left only
    // once.
    if (std::exchange(_left, true)) return;
    _interstitial.reset();
    if (_goListener) {
        // The listener receives this layer's own button, so it has to carry the command that the
        // listener knows.
        _goButton->setCommandId(_goCommand);
        _goListener->doAction(_goButton);
    } else if (_profile->getActiveAvatar()->getPendingLevelUp()) {
        director().replaceScene(routes::restingArea(1, false, false), Transition::fade(1.5f));
    } else {
        director().popScene();
    }
}
