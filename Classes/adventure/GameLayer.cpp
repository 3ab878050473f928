/*
 * Runs one level from the recipe sheet to the end screen. The constructor puts the parts on this
 * layer; the sheet's end brings in the companion, the bag's introduced event starts the clock, and
 * update() then advances the rounds and steps the pit frame by frame. _state says how far the play
 * has come, while _paused and _timeStopped hold it still, and applyFreeze() passes both on to the
 * clock and the pit. A win or a loss goes through endPlay(), and so does a new try, which clears
 * the old play before it resets the counters.
 */
#include "Classes/adventure/GameLayer.h"

#include "Classes/adventure/Avatar.h"
#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/adventure/CCRecipe.h"
#include "Classes/adventure/LevelDepth.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/BackgroundGenerator.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/ComboTag.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

using GameOverReason = LevelEndScene::GameOverReason;
using SphereCommand = SphereButton::SphereCommand;

constexpr int kRecipeSequence = 1;
constexpr float kMusicDelay = 1.5f;
constexpr float kLifeX = 47;
constexpr float kGapBeforeBag = 22;
/// Any larger, and its head would hide what is in the box behind it.
constexpr float kCompanionScale = 0.7f;

// The handle unloads the effects when it is released, so as the member _effects it keeps them for
// as long as the layer lives.
Handle holdEffects() {
    SoundUtils::preloadAdventureEffect();
    return Handle(&SoundUtils::unloadAdventureEffect);
}

Node* makeTimeOverNotice(Difficulty difficulty) {
    const std::string text = format(translate("TIME IS OVER, DOESN'T MATTER YOU ARE IN %s DIFFICULTY MODE"),
                                    difficulty == Difficulty::Zen ? translate("ZEN") : translate("VERY EASY"));
    auto* notice = BitmapLabel::create(text, "ventanas.fnt", TextAlign::Centre, screenWidth() - 80);
    notice->setPosition({screenWidth() / 2, screenHeight() * 3 / 4});
    notice->setOpacity(kTransparent);
    notice->setScale(0.68f);
    // The fades and the delay add up to 0.2 + 3 + 0.2 = 3.4 s, the length of the rise and the
    // growth, so the notice has faded out when it is removed.
    const Action showing = sequence(fadeIn(0.2f), delay(3), fadeOut(0.2f));
    notice->run(sequence(together(showing, moveBy(3.4f, {0, 30}), scaleTo(3.4f, 1.1f)), removeSelf()));
    return notice;
}

} // namespace

// Building

Scene* GameLayer::scene(float tipDelay, int world, int level) {
    return Scene::with(make<GameLayer>(tipDelay, world, level));
}

// Later members read earlier ones here: the rounds take the pit and the definition, the bag its
// place from the life glass, the combo tag its height from the companion. Members are initialised
// in the order of their declaration, so that order has to respect this.
GameLayer::GameLayer(float tipDelay, int world, int level)
    : _profile(CCSharedProfile::getSessionProfile()),
      _tipDelay(tipDelay),
      _definition(LevelDefinition::getLevelDefinition(world, level)),
      _trapSheet(_definition.trapSheet.empty() ? Handle() : pictures().loadSheet(_definition.trapSheet)),
      _effects(holdEffects()),
      _pit(*this, BoxPit::Layout::level(_definition.world), this),
      _rounds(_pit, _definition, _profile->getDificulty(), [this](ContentType kind) { return packBox(kind); }),
      _pairing(_definition.world),
      _avatar(addCompanion()),
      _life(addLifeGlass()),
      _containers(*this, _definition, this),
      _hud(*this, _definition.timeLimit, this),
      _bag(*this, _profile, _life->getPosition() + Vec2{_life->getWidth() / 2 + kGapBeforeBag, -_life->getHeight() / 2},
           itemBagEvents()),
      _comboTag(
          addChild(ComboTag::create(ComboTag::Side::Left, _avatar->getY() + _avatar->getReach().y), LevelDepth::Combo)),
      _pauseButton(addPauseButton()),
      _recipe(addChild(CCRecipe::create(_definition, kRecipeSequence, this), LevelDepth::Objectives)),
      _touches(listenToTouches({
          .began = [this](const Touch& touch) { return touchBegan(touch); },
          .ended = [this](const Touch&) { _touchLock = false; },
          .cancelled = [this](const Touch&) { _touchLock = false; },
      })),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {
    addChild(BackgroundGenerator::createBackground(_definition.world), LevelDepth::Background);
    scheduleUpdate();
}

Avatar* GameLayer::addCompanion() {
    auto* companion = addChild(Avatar::create(this), LevelDepth::Companion);
    companion->setScale(kCompanionScale);
    companion->setPosition(companion->getReach() + Vec2{10, 30});
    return companion;
}

CCLifeControl* GameLayer::addLifeGlass() {
    auto* glass = CCLifeControl::create(false, _profile->getActiveAvatar()->getLifePoints(), true);
    glass->setPosition({kLifeX, glass->getHeight() / 2 + 10});
    return addChild(glass, LevelDepth::Life);
}

SphereButton* GameLayer::addPauseButton() {
    auto* button = addChild(SphereButton::create(SphereCommand::Pause, this), LevelDepth::PauseButton);
    button->setPosition({screenWidth() - 30, button->getHeight() / 2 + 10});
    // Invisible until sequenceEnded() lets it grow.
    button->setScale(0);
    return button;
}

ItemBag::Events GameLayer::itemBagEvents() {
    return {.introduced = [this] { start(); },
            .itemChosen = [this](Items item) { useItem(item); },
            .shopWanted = [this] { visitShop(); }};
}

// Starting and running

void GameLayer::onEnter() {
    _touchLock = false;
    after(kMusicDelay, [this] { SoundUtils::startWorldMusic(_definition.world, this); });
}

void GameLayer::sequenceEnded(int sequence, int) {
    // Other sequences are ignored, and a second report finds _recipe empty.
    if (sequence != kRecipeSequence || !_recipe) return;
    std::exchange(_recipe, nullptr)->removeFromParent();
    _avatar->appearAnimation();
    _pauseButton->run(elasticOut(scaleTo(1, 1)));
}

void GameLayer::start() {
    // The clock starts before the state changes, as setState() ends in applyFreeze(), which pauses
    // it again if the level is frozen just then.
    getTimer()->myStart();
    setState(LevelState::Playing);
}

void GameLayer::setState(LevelState state) {
    _state = state;
    applyFreeze();
}

// To be called after each change of _state, _paused or _timeStopped. The clock runs only in an
// unfrozen play, whereas the pit's heating depends on the freeze alone, whatever the state.
void GameLayer::applyFreeze() {
    _state == LevelState::Playing && !isFrozen() ? getTimer()->myResume() : getTimer()->myPause();
    _pit.setHeating(!isFrozen());
}

void GameLayer::update(float seconds) {
    if (isFrozen()) return;
    if (isPlaying()) _rounds.update(seconds);
    if (isPlaying() && _pit.hasBoxRestingOnTopLine()) gameOver(GameOverReason::BoxOnTopLine);
    _pit.step();
}

// Pausing

void GameLayer::sphereCallBack(SphereButton* button) {
    if (button->getCommand() == SphereCommand::Pause) myKeyBackClicked();
    if (button->getCommand() == SphereCommand::Back) myResume();
}

void GameLayer::myKeyBackClicked() {
    // One pause window at a time, and none over an end screen.
    if (_paused || _endScreen) return;
    addChild(CCPauseLayer::create(this, false), LevelDepth::PauseWindow);
    myPause();
}

void GameLayer::myPause() {
    trace(format("Pausa, hay %d cajas", _pit.getBoxCount()));
    trace(format("Pausa, hay %d items", _rounds.countInPit(ContentType::Ingredient)));
    _paused = true;
    applyFreeze();
}

void GameLayer::visitShop() {
    // The pause comes first, so the level stands still under the shop and the player returns to
    // the pause window.
    myKeyBackClicked();
    director().pushScene(routes::shop());
}

// The world moves again even if a time stop has seconds left.
void GameLayer::myResume() {
    _paused = _timeStopped = false;
    applyFreeze();
    catchUp();
}

// Boxes that were open act on under the pause window, but the level neither ends nor is lost there.
void GameLayer::catchUp() {
    // The time is up only if the clock still shows 0, as seconds may have been added since it ran
    // out.
    const bool timeIsUp = std::exchange(_timeRanOutInPause, false) && getTimer()->getTime() == 0;
    // The win is looked for before the losses. With all containers full, gameOver() turns away, so
    // a player who is also out of life or time still wins. While a show is up, the win waits.
    if (_state == LevelState::Playing && _containers.isFull()) setState(LevelState::Finishing);
    if (!_latestShow) containerCompletedEnd();
    if (_life->getActualLife() == 0) gameOver(GameOverReason::OutOfLife);
    if (timeIsUp) timeRanOut();
}

void GameLayer::exit() {
    director().popScene();
}

// Ending

void GameLayer::timeEvent(float seconds, float) {
    if (seconds > 0) return;
    // Noted for catchUp(), since timeRanOut() does nothing while the level is not playing.
    _timeRanOutInPause = _paused;
    timeRanOut();
}

void GameLayer::timeRanOut() {
    if (!isPlaying()) return;
    // At VeryEasy or below, Zen included, running out of time does not end the level: play goes on
    // after a notice, and no more clocks are dealt.
    if (_profile->getDificulty() > Difficulty::VeryEasy) return gameOver(GameOverReason::OutOfTime);
    _rounds.stopDealingClocks();
    addChild(makeTimeOverNotice(_profile->getDificulty()), LevelDepth::Notice);
}

void GameLayer::containerCompletedEnd() {
    // Ignored in other states, so the end of a show for an earlier container does not end the
    // level.
    if (getState() == LevelState::Finishing) levelCompleted();
}

void GameLayer::levelCompleted() {
    endPlay(LevelState::Won);
    auto* results = CCEndLevelLayer::create(true, getOutcome());
    results->setGameScoreCounter(getPartialScore());
    results->setGameGoldCounter(getPartialCoins());
    _endScreen = addChild(results, LevelDepth::EndScreen);
    _avatar->setZOrder(LevelDepth::WinningCompanion);
    _avatar->startEndLevelAnimation();
}

// The last pair has won the level, though its container takes another second to look full.
void GameLayer::gameOver(GameOverReason reason) {
    if (!isPlaying() || _containers.isFull()) return;
    endPlay(LevelState::Lost);
    // _attempts counts this loss too, and resetCounters() leaves it alone.
    auto* screen = LevelEndScene::create(LevelEndScene::LevelType::AdventureLevel, reason, this, ++_attempts);
    _endScreen = addChild(screen, LevelDepth::EndScreen);
    _avatar->setZOrder(LevelDepth::BeatenCompanion);
    _avatar->startGameOverAnimation();
}

/// Nothing of a play outlasts it: no dirt, spell, box or combo.
void GameLayer::endPlay(LevelState state) {
    // clean() resets the companion, so it comes before the companion's actions are stopped.
    if (_dirt) _dirt->clean();
    _avatar->stopAllActions();
    _avatar->viewContentSpellEnd();
    _timeStopped = false;
    _bag.closeBar();
    clearPit();
    endCombo();
    setState(state);
    getTimer()->myStop();
}

LevelOutcome GameLayer::getOutcome() const {
    return {.definition = _definition,
            .itemsUsed = _itemsUsed,
            .trapsSuffered = _trapsSuffered,
            .secondsLeft = getTimer()->getTime(),
            .lifeLeft = _life->getActualLife(),
            .gold = _hud.gold().getTotal(),
            .score = _hud.score().getTotal()};
}

// Trying again

// The difficulty may have changed. The rounds follow it, while the clock and the containers keep their sizes.
void GameLayer::myRestart() {
    // The play has not begun, so there is nothing to undo and leaving the pause is enough.
    if (_state == LevelState::Waiting) return myResume();
    endPlay(LevelState::Waiting);
    if (_endScreen) std::exchange(_endScreen, nullptr)->removeFromParent();
    _avatar->reset();
    _avatar->setZOrder(LevelDepth::Companion);

    _definition = LevelDefinition::getLevelDefinition(_definition.world, _definition.level);
    _rounds.restart(_definition, _profile->getDificulty());
    resetCounters();
    _paused = _timeRanOutInPause = false;
    // applyFreeze() pauses the clock again at once, as the state is Waiting. It then stands until
    // the bag's introduced event calls start().
    getTimer()->myStart();
    applyFreeze();
    SoundUtils::startWorldMusic(_definition.world, this);
    // The player's first item may have been bought or won since the last try, and then the bag comes with it.
    _bag.checkInventory(_tipDelay);
}

void GameLayer::resetCounters() {
    _containers.reset();
    _pairing.reset();
    _comboTag->endComboSeq();
    _hud.score().reset();
    _hud.gold().reset();
    _itemsUsed.clear();
    _trapsSuffered = 0;
    fillLife(0);
}

void GameLayer::fillLife(int extraPercentage) {
    const int points = _profile->getActiveAvatar()->getLifePoints();
    // Whole points, rounded down: 55 points with 25 per cent extra give 55 + 13 = 68.
    _life->setInitialLife(points + points * extraPercentage / 100);
    _life->reset();
}

void GameLayer::restartWithaBoost(Boost kind, int amount) {
    const int seconds = getTimer()->getInitialTime();
    // Time and bombs come before myRestart(), which starts the clock and has the bag check the
    // inventory. The initial time is not put back between tries, so boosts add up: 60 s with 25
    // per cent become 75, and with another 25 per cent 93.
    if (kind == Boost::Time) getTimer()->setInitialTime(seconds + seconds * amount / 100);
    if (kind == Boost::Bombs) {
        for (int bomb = 0; bomb < amount; ++bomb) _profile->addItem(Items::Bomb);
    }
    myRestart();
    // After the restart, since resetCounters() fills the life without any extra.
    if (kind == Boost::Life) fillLife(amount);
}
