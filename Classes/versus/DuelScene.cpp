/*
 * Runs a duel from its opening to the verdict, as the go-between for the pit, the fighters, the
 * buttons and the referee. Reports go to _referee, which must be set before the first update; its
 * decisions come back through engineCommand, and that is where boxes and fighters change. _phase
 * goes from Opening to Fighting to Fallen, and back to Fighting after a restart or when the boss
 * revives. In the tutorial _tutorial is set, there are no combo tags and no opening, and the
 * lesson's steps decide when the pit runs.
 */
#include "Classes/versus/DuelScene.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/LevelEndScene.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/BackgroundGenerator.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/ui/ComboTag.h"
#include "Classes/versus/CCGameEngine.h"
#include "Classes/versus/CCIAOpponent.h"
#include "Classes/versus/DuelOpening.h"
#include "Classes/versus/KnockOut.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/Engine.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

using Effect = PlayerInterface::EngineEffect;
using SpellType = MagicAttack::SpellType;

constexpr float kSecondsToPresentation = 2;
/// The player's head start, while the first boxes fall.
constexpr float kSecondsToOpponent = 2;
constexpr float kSecondsToRevival = 2;

/// Far more than any honest referee drops, even on a device that has fallen behind it.
constexpr int kMostBoxes = 100;

DuelBox describe(const PhysicsBox& box) {
    return {box.getId(), box.getStatus(), box.isOwn() ? kLeftPlayer : kRightPlayer};
}

/// Two devices would never agree on when a hot box bursts.
BoxPit::Layout layoutFor(const DuelSetup& setup, BoxPit::Layout layout) {
    layout.noSelfBurst = setup.isBetweenDevices();
    return layout;
}

void removeIfShown(Node* node) {
    if (node) node->removeFromParent();
}

} // namespace

DuelScene::DuelScene(const DuelSetup& setup, const Staging& staging)
    : _sheets(pictures().loadSheets({"game_hud.plist", "spells_icons.plist", "items.plist"})),
      _setup(setup.settled()),
      _pit(*this, layoutFor(_setup, staging.pit(_setup.background)), this),
      _fighters(*this, _setup, staging.stance, this),
      _controls(*this, this, staging.shopButton),
      _victory(*this, _setup, _fighters, _tip, [this] { exit(); }),
      _touches(listenToTouches({
          .began = [this](const Touch& touch) { return touchBegan(touch); },
          .ended = [this](const Touch&) { _touchInProgress = false; },
          .cancelled = [this](const Touch&) { _touchInProgress = false; },
      })),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {
    addChild(BackgroundGenerator::createBackground(_setup.background), DuelDepth::Background);
    _setup.isTutorial() ? prepareTutorial() : prepareFight();
}

// Used items and spent trial levels are stored here at the latest.
DuelScene::~DuelScene() {
    for (const auto& sheet : {_setup.player, _setup.enemy}) {
        if (!sheet) continue;
        // Trial levels are taken back before the profile is saved below, and on both sheets.
        for (MagicAttack& spell : sheet->getCombatSpells()) spell.setTestLevelUp(false);
    }
    if (const auto profile = CCSharedProfile::getSessionProfile()) profile->saveProfile();
}

void DuelScene::prepareTutorial() {
    _tutorial.emplace(*this, _setup.tutorialStep, [this](int step) { layOutExercise(step); });
}

void DuelScene::layOutExercise(int set) {
    // The boxes are asked for first, since update takes an empty pit for a finished exercise. Once
    // the pit is empty, update stops itself and moves the lesson on.
    _referee->tutorial(set);
    scheduleUpdate();
}

void DuelScene::prepareFight() {
    for (int player = 0; player < kPlayerCount; ++player) {
        const VersusAvatar& fighter = *_fighters.get(player);
        auto* tag = ComboTag::create(player == kLeftPlayer ? ComboTag::Side::Left : ComboTag::Side::Right,
                                     fighter.getY() + fighter.getHeight() / 2);
        // Pushed in player order, so that _comboTags[player] finds the right one.
        _comboTags.push_back(addChild(tag, DuelDepth::ComboTags));
    }
    if (_setup.isBetweenDevices()) {
        const bool isHost = _setup.mode == DuelSetup::Mode::Host;
        _roleLabel = BitmapLabel::create(translate(isHost ? "HOST" : "GUEST"), "combo_simple.fnt");
        addChild(_roleLabel, DuelDepth::RoleLabel)->place(anchor::kLeft, {0, screenHeight() - 15});
    }
    _opening = addChild(DuelOpening::create(_setup), DuelDepth::Opening);
}

void DuelScene::refereeLocally() {
    if (VersusAvatar* enemy = _fighters.get(kRightPlayer)) {
        const auto skill = CCIAOpponent::skillAt(_setup.level, CCSharedProfile::getDifficulty());
        _opponent = addChild(CCIAOpponent::create(_pit, enemy->getLifeControl()->getActualLife(), enemy, skill));
    }
    // The opponent and the rules refer to each other. The opponent is made first and handed to the
    // rules, then gets their address, which moving the unique_ptr does not change. Without a right
    // fighter, as in the tutorial, no opponent is made and the rules get the pointer as it stands.
    auto rules = std::make_unique<CCGameEngine>(CCGameEngine::Role::Master, *this, _opponent);
    if (_opponent) _opponent->setEngine(rules.get());
    setReferee(std::move(rules));
}

// The opening

void DuelScene::onEnter() {
    // A finger that was down when another screen covered this one never lifts here.
    _touchInProgress = false;
    // The scene is also entered on the way back from the shop, in mid-fight, so the buttons follow
    // the phase.
    _controls.setInUse(isFighting());
    after(_setup.musicDelay, [this] { startMusic(); });

    const bool firstTime = !std::exchange(_entered, true);
    if (_tutorial) {
        // A lesson begun at a later step is not one to be skipped.
        if (_tutorial->getStep() == DuelTutorial::Step::Greeting) _controls.showSkipButton();
        _tutorial->tutorialSequence(_tutorial->getStep());
    } else if (firstTime) {
        enteredFirstTime();
    }
}

void DuelScene::startMusic() {
    if (_tutorial || _setup.background >= DuelSetup::kFirstCastleFloor) {
        SoundUtils::startWorldMusic(_setup.background, this);
    } else {
        SoundUtils::startBackgroundMusic(BackgroundMusic::Duel, this);
    }
}

void DuelScene::startVersusAnimation() {
    after(kSecondsToPresentation, [this] {
        // Asked after the delay and not before it, so a presentation started in the meantime is
        // not played twice.
        if (_opening && !_opening->hasStarted()) presentFighters(*_opening);
    });
}

void DuelScene::presentFighters(DuelOpening& opening) {
    opening.play(_setup, [this] { presentationEnded(); });
}

void DuelScene::presentationEnded() {
    _fighters.appear();
    const bool isNewcomer = CCSharedProfile::getSessionProfile()->getVersusTipOption() < CCProfile::Status::Announced;
    // Returning here leaves the start of the fight to the end of the tip.
    if (isNewcomer && offersVersusTip()) return versusTutorial();
    startFight();
}

void DuelScene::versusTutorial() {
    const std::vector texts{
        translate("This is the versus mode. You have to pair two boxes to throw a spell."),
        translate("You are the blue selector and your enemy uses the red one."),
        translate("You can't use the boxes that your enemy has open."),
        translate("Good Luck!"),
    };
    _tip.show(texts, [this] {
        const auto profile = CCSharedProfile::getSessionProfile();
        profile->setVersusTipOption(CCProfile::Status::Done);
        profile->saveProfile();
        startFight();
    });
}

void DuelScene::startFight() {
    _controls.showGuiCommands(*_fighters.getGlass(_setup.localPlayer()), this);
    // Past the opening the rest has been done already, and a second pass would set another timer
    // for the opponent.
    if (_phase != Phase::Opening) return;
    _phase = Phase::Fighting;
    scheduleUpdate();
    after(kSecondsToOpponent, [this] { startOpponentMovesAccessor(); });
}

// If the duel is paused, resuming starts the opponent instead.
void DuelScene::startOpponentMovesAccessor() {
    if (_opponent && isFighting() && !isPauseShown()) _opponent->restart();
}

// The pit

void DuelScene::update(float seconds) {
    if (!_tutorial) {
        _referee->update();
    } else if (_tutorial->isExercise() && _pit.getBoxCount() == 0) {
        // Stopped before the step changes, because laying out the next exercise schedules the
        // update again, and the other order could cancel that.
        unscheduleUpdate();
        _tutorial->nextStep();
    }
    _pit.step(seconds);
}

void DuelScene::setPitRunning(bool running) {
    running ? scheduleUpdate() : unscheduleUpdate();
    _pit.setHeating(running);
}

void DuelScene::createBoxAtPosition(int id, bool translucent, int x, int y, int content) {
    // An id already in the pit is passed over and its box stays as it is. With 99 boxes one more
    // goes in; with 100 it is dropped.
    if (_pit.getBox(id) || _pit.getBoxCount() >= kMostBoxes) return;
    CCBoxContent* inside =
        _tutorial && _tutorial->usesIngredients()
            ? CCBoxContent::createTutorialContent(content)
            : CCBoxContent::getSpellAsBoxContent(static_cast<SpellType>(content), _pit.getBoxSheet());
    PhysicsBox* box = _pit.createBox(inside, {static_cast<float>(x), static_cast<float>(y)}, id);
    if (translucent) box->setTransparency(true);
}

std::optional<DuelBox> DuelScene::getBox(int id) const {
    const PhysicsBox* box = _pit.getBox(id);
    return box ? std::optional(describe(*box)) : std::nullopt;
}

void DuelScene::statusChanged(PhysicsBox* box, PhysicBoxObserver::Status status) {
    _referee->statusChanged(describe(*box));
    // The report above is read off the box, so the removal has to come last. With a status other
    // than these two the box stays in the pit.
    if (status == PhysicsBox::Status::Gone || status == PhysicsBox::Status::Exploded) _pit.remove(box);
}

// Reports for the referee

void DuelScene::makeDamage(int player, int lifeChange, DamageKind kind) {
    // What the last two numbers mean depends on the action: here the change of life and the kind
    // of damage, for a critic the spell and its level.
    _referee->userAction(player, UserAction::ChangeLife, lifeChange, static_cast<int>(kind));
}

void DuelScene::addShield(int player, int countChange, int level) {
    _referee->userAction(player, UserAction::ChangeShield, countChange, level);
}

void DuelScene::makeCritic(int player, SpellType type, int level) {
    _referee->userAction(player, UserAction::SufferCritic, static_cast<int>(type), level);
}

void DuelScene::receiveRemoteAction(int player, UserAction action, int element, int extra) {
    // A guest does not judge, so remote actions are dropped there, as are those that arrive once
    // the duel is decided.
    if (_setup.mode != DuelSetup::Mode::Guest && !isDecided()) _referee->userAction(player, action, element, extra);
}

// Touches

bool DuelScene::touchBegan(const Touch& touch) {
    // exchange raises the flag and answers whether it was up already, so a second finger is
    // refused until the first lifts or is cancelled.
    if (std::exchange(_touchInProgress, true)) return false;
    if (_controls.isItemBarAt(touch)) {
        // A touch on the bar ends here, so the box behind it is not tapped and no tip or lesson
        // page is turned.
        useItem(_controls.itemAt(touch));
        return true;
    }
    _controls.closeItemBar();
    if (PhysicsBox* box = _pit.getBoxAt(touch.location)) tapBox(*box);
    if (CCTipWindow* tip = _tip.getWindow()) tip->doNext();
    if (_tutorial) _tutorial->turnPage();
    return true;
}

void DuelScene::useItem(ItemData::Items item) {
    // Taken from the profile first: if that fails, the item has no effect and the bar stays open.
    if (!CCSharedProfile::getSessionProfile()->removeItem(item)) return;
    act(UserAction::UseItem, static_cast<int>(item));
    _controls.closeItemBar();
}

// A blind player may tap: not seeing is hindrance enough.
void DuelScene::tapBox(PhysicsBox& box) {
    switch (_fighters.get(_setup.localPlayer())->getStatus()) {
        case VersusAvatar::Status::Frozen: return box.showBlockedUserFrostenAnimation();
        case VersusAvatar::Status::SeaSick: return box.showBlockedUserSeaSickAnimation();
        default: return act(UserAction::TapBox, box.getId());
    }
}

// Commands

void DuelScene::doAction(SpriteButton* button) {
    const Id command = button->getCommandId();
    // Comes before the tip and the phase are looked at, so neither can hold up the skip button.
    // While a tip is up, the other buttons just turn its text.
    if (command == DuelControls::Command::SkipTutorial) return _tutorial->skip();
    if (CCTipWindow* tip = _tip.getWindow()) return tip->nextText();
    if (!isFighting()) return;
    if (command == DuelControls::Command::Items) _controls.toggleItemBar();
    if (command == DuelControls::Command::GoToShop) goToShop();
}

void DuelScene::myKeyBackClicked() {
    _tutorial ? exit() : pause();
}

// Only the pit and the opponent stop. Spells under way still land, so a fighter may fall behind the window.
void DuelScene::pause() {
    if (!isFighting() || isPauseShown()) return;
    // The pit is not stopped here but in setPitRunning, when the Paused effect arrives.
    announce(UserAction::Pause);
    _pauseWindow = addChild(CCPauseLayer::create(this, !_setup.isAdventure()), DuelDepth::PauseWindow);
}

bool DuelScene::isPauseShown() const {
    // The pointer alone is not enough: a window that has been taken off the screen has no parent.
    return _pauseWindow && _pauseWindow->getParent();
}

void DuelScene::goToShop() {
    pause();
    // Pushing keeps this scene beneath the shop. The pause comes first, so that the fight stands
    // still meanwhile and its window is there on the way back.
    director().pushScene(routes::shop());
    _controls.closeItemBar();
}

void DuelScene::exit() {
    director().popScene();
}

// The referee's effects

void DuelScene::engineCommand(int player, Effect effect, int element, int extra) {
    switch (effect) {
        case Effect::OpenBox:
        case Effect::CloseBox:
        case Effect::TakeBox:
        case Effect::ExplodeBox:
        case Effect::BoxHeld: return applyToBox(player, effect, element);
        // Here element and extra are the ids of the two boxes.
        case Effect::ClosePair:
            applyToBox(player, Effect::CloseBox, element);
            return applyToBox(player, Effect::CloseBox, extra);
        case Effect::Winner:
        // For a verdict the number of the fighter is in element, which therefore takes the place
        // of player.
        case Effect::Loser: return applyToFighter(element, effect, element, extra);
        case Effect::FightOver: return endFight();
        case Effect::Paused: return setPitRunning(false);
        // The fight may fall while it is paused, and then the pit has to stay still.
        case Effect::Resumed: return setPitRunning(isFighting());
        case Effect::Restarted: return startOver();
        default: return applyToFighter(player, effect, element, extra);
    }
}

void DuelScene::applyToBox(int player, Effect effect, int id) {
    PhysicsBox* box = _pit.getBox(id);
    if (!box) return;
    const VersusAvatar* fighter = _fighters.get(player);
    if (effect == Effect::OpenBox) {
        box->setZOrder(PhysicsBox::Depth::Open);
        box->open(true, player == kLeftPlayer);
    } else if (effect == Effect::CloseBox) {
        box->setZOrder(PhysicsBox::Depth::Closed);
        box->close();
    } else if (effect == Effect::BoxHeld) {
        box->showBlockedByOtherUserAnimation();
    } else if (effect == Effect::ExplodeBox) {
        box->explode();
    } else if (fighter && fighter->isVisible()) {
        // What is left is TakeBox: the content goes to the fighter who took the box. The
        // tutorial's hidden fighter offers no place to fly to, so there the box simply disappears.
        box->getContent()->disappearAnimation(fighter->getPosition());
    } else {
        box->disappearAccessor();
    }
}

void DuelScene::applyToFighter(int player, Effect effect, int element, int extra) {
    VersusAvatar* fighter = _fighters.get(player);
    // Until the sparring step a lesson drops the effects on fighters, while those on boxes still
    // go through.
    if (!fighter || (_tutorial && _tutorial->getStep() != DuelTutorial::Step::Sparring)) return;
    switch (effect) {
        case Effect::CastSpell: return _fighters.cast(player, static_cast<SpellType>(element));
        case Effect::LifeChanged: return _fighters.changeLife(player, element);
        case Effect::ShieldChanged: return _fighters.changeShield(player, element, extra);
        case Effect::ItemUsed: return _fighters.drink(player, static_cast<ItemData::Items>(element));
        case Effect::Critic:
            return fighter->sufferCritic(static_cast<SpellType>(element), extra, player == _setup.localPlayer());
        case Effect::Winner: return fighter->startWinAnimation();
        case Effect::Loser: return fighter->startLoseAnimation();
        // The tutorial makes no combo tags, so the index would run past the end of an empty list.
        case Effect::ComboGrew: return _tutorial ? void() : _comboTags[player]->startComboAnimation(element);
        case Effect::ComboEnded: return _tutorial ? void() : _comboTags[player]->stopComboTag(element);
        default: return;
    }
}

void DuelScene::clearComboTags() {
    for (ComboTag* tag : _comboTags) tag->endComboSeq();
}

// The fall

// From here on nothing can be paused, restarted or drunk, or the outcome could still be changed.
void DuelScene::endFight() {
    // The first call sets Fallen, and a repeated end finds it set and leaves at once.
    if (std::exchange(_phase, Phase::Fallen) == Phase::Fallen) return;
    unscheduleUpdate();
    for (PhysicsBox* box : _pit.getBoxes()) box->disappear(false);
    _controls.setInUse(false);
    if (isPauseShown()) _pauseWindow->close();

    // The first form revives if it has itself run out of life. If the player lost, or the boss is
    // Ziroru by now, the knock-out follows.
    if (isBossFirstForm() && _fighters.isOutOfLife(kRightPlayer)) {
        after(kSecondsToRevival, [this] { reviveZiroruSequence(); });
    } else {
        startKOAnimation();
    }
}

void DuelScene::startKOAnimation() {
    clearComboTags();
    _fighters.setDepth(DuelDepth::FightersOverKnockOut);
    _fighters.putGlassesAway();
    _knockOut = addChild(KnockOut::create([this] { judge(); }), DuelDepth::KnockOut);
}

void DuelScene::judge() {
    const int player = _setup.localPlayer();
    // The verdict is read from the local fighter alone: whoever is not dead has won.
    if (_fighters.get(player)->isDead()) return gameOver();
    _victory.youWinScene(
        {_fighters.getGlass(player)->getActualLife(), _referee->getHits(player), _referee->getCombos(player)});
}

void DuelScene::gameOver() {
    using enum LevelEndScene::LevelType;
    announce(UserAction::Pause);
    // A rival on another device has its win by now, and cannot be made to fight again.
    LevelEndSceneListener* retries = _setup.isBetweenDevices() ? nullptr : this;
    auto* screen = LevelEndScene::create(_setup.isAdventure() ? AdventureFight : VersusFight,
                                         LevelEndScene::GameOverReason::OutOfLife, retries, ++_attempts);
    _gameOver = addChild(screen, DuelDepth::GameOver);
    _fighters.setDepth(DuelDepth::FightersOverGameOver);
}

// Another try

void DuelScene::restartWithaBoost(Boost, int percent) {
    // Multiplied first, since percent / 100 in whole numbers would give 0 below 100: 250 life and
    // 30 percent make 75.
    restartWithBonus(_setup.player->getLifePoints() * percent / 100);
}

void DuelScene::restartWithBonus(int life) {
    // Stored before the restart is announced, because startOver reads it on the Restarted effect.
    // It replaces the last bonus and is not added to it.
    _bonusLife = life;
    announce(UserAction::Restart);
    startMusic();
}

void DuelScene::startOver() {
    // During the opening there is nothing to start over, and setting Fighting here would make
    // startFight return before it sets the opponent going.
    if (_phase == Phase::Opening) return;
    removeIfShown(_knockOut);
    removeIfShown(_gameOver);
    _victory.cancel();
    clearComboTags();
    _pit.removeAll();

    if (std::exchange(_bossRevived, false)) {
        // Measured against the player, as at the first try.
        const auto firstForm = Ficha::create(Ficha::AvatarType::Reradu, true);
        firstForm->generate(*_setup.player, _setup.level, true);
        replaceEnemy(firstForm);
    }
    // Comes after the boss has been swapped back, because reset takes the life from the sheet of
    // the fighter now in the corner.
    _fighters.reset(_bonusLife);
    _controls.setInUse(true);
    _phase = Phase::Fighting;
    scheduleUpdate();
}

// The last boss, who comes back as Ziroru

bool DuelScene::isBossFirstForm() const {
    // Reviving needs an opponent run on this device. Once the boss is Ziroru the name no longer
    // matches, so the second fall is final.
    return _setup.isAdventure() && _opponent &&
           _fighters.get(kRightPlayer)->getAvatarName() == Ficha::AvatarType::Reradu;
}

void DuelScene::reviveZiroruSequence() {
    clearComboTags();
    _fighters.get(kLeftPlayer)->reverseCelebration();
    const float seconds = _fighters.get(kRightPlayer)->ziroruMorfingAnimation();
    // The phase stays Fallen during the change, so pausing and the bag do nothing until the second
    // step is over.
    after(seconds + 0.5f, [this] { reviveZiroruStep2(); });
}

void DuelScene::reviveZiroruStep2() {
    CCLifeControl* glass = _fighters.getGlass(kRightPlayer);
    const auto ziroru = Ficha::create(Ficha::AvatarType::Ziroru, true);
    // Measured against the first form and not the player, so that fighter's sheet has to be read
    // before replaceEnemy removes it.
    ziroru->generate(*_fighters.get(kRightPlayer)->getAvatarData(), _setup.level, true);
    // Overrides the generated life, so that both forms fill the same glass: if it held 300, Ziroru
    // has 300.
    ziroru->setLifePoints(glass->getInitialLife());
    replaceEnemy(ziroru);
    // Tells the next startOver to bring the first form back.
    _bossRevived = true;

    _fighters.get(kLeftPlayer)->resetZiroruMorfing();
    _opponent->restart();
    after(glass->refillAnimation(), [this] {
        _phase = Phase::Fighting;
        _controls.setInUse(true);
        scheduleUpdate();
    });
}

void DuelScene::replaceEnemy(const std::shared_ptr<Ficha>& sheet) {
    // The opponent keeps a pointer to the fighter it plays, so it must be given the new one, or it
    // would go on with the one removed.
    _opponent->setVersusAvatar(_fighters.replaceEnemy(sheet), sheet->getLifePoints());
}
