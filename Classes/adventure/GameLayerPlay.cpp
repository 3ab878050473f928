/*
 * Turns touches and box reports into score, life, time and full containers. A touch opens or
 * closes a box, the box answers through statusChanged, and an opened ingredient goes to the
 * pairing for a verdict, while coins and specials act without a partner. A pair feeds its
 * container, a miss ends the combo and costs life, and a full container draws in what is left of
 * its ingredient and can move the level to Finishing. Potions work at once, but a spell goes to
 * the companion first and takes effect when spellCasted hears of it. A box taken out by removeBox
 * or clearPit is forgotten by the pairing before the pit lets it go.
 */
#include "Classes/adventure/Avatar.h"
#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/CompletionShow.h"
#include "Classes/adventure/GameLayer.h"
#include "Classes/adventure/LevelDepth.h"
#include "Classes/adventure/Worlds.h"
#include "Classes/core/CCFadeAction.h"
#include "Classes/core/CCProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/ComboTag.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

using Verdict = Pairing::Verdict;

// One pair alone is no combo: both the tag and the bonus start at the second.
constexpr int kShortestCombo = 2;
constexpr int kPointsPerComboGrade = 50;
constexpr int kMissesBeforeDespair = 3;
/// Far more than any container holds, so that its picture fills at a rush.
constexpr int kOverflow = 1000;

constexpr int kLifePerMiss = 1;
constexpr int kLifePerBonus = 5;
constexpr int kLifePerTrap = 10;
// Serves both ways: the bonus clock adds it and the time trap takes it off.
constexpr int kSecondsPerClock = 10;
constexpr int kSecondsPerPotion = 30;

} // namespace

// Boxes

CCBoxContent* GameLayer::packBox(ContentType kind) {
    // Gives null once no container lacks anything. The test stands before the switch, so coins and
    // traps stop along with the ingredients.
    const std::vector<ContentProgress*> unfilled = _containers.getUnfilled();
    if (unfilled.empty()) return nullptr;
    switch (kind) {
        case ContentType::Coin: return CCBoxContent::createSpecial(kind);
        case ContentType::Trap: return CCBoxContent::createMudTrap(_definition.world, this);
        case ContentType::GiveTime:
        case ContentType::TakeTime: return CCBoxContent::createSpecial(kind, getTimer()->getClockPos(), this);
        case ContentType::LifeBonus:
        case ContentType::LifeTrap: return CCBoxContent::createSpecial(kind, _life->getPosition(), this);
        case ContentType::Ingredient: break;
    }
    // The draw is among the unfilled containers, so the ingredient of a full one is no longer
    // packed. If the list holds ingredients 0 and 2, a draw of 1 is a place in that list and gives
    // ingredient 2.
    const int ingredient = unfilled[randomBelow(static_cast<int>(unfilled.size()))]->getValue();
    return CCBoxContent::createContent(_definition.ingredientFrameTime[ingredient], ingredient);
}

bool GameLayer::touchBegan(const Touch& touch) {
    if (_bag.touchTip()) return true;
    // The exchange takes the lock and tells in the same step whether another finger already had
    // it; that second finger is refused. A touch on the tip returns earlier and leaves the lock
    // alone.
    if (std::exchange(_touchLock, true)) return false;
    if (!isPlaying()) return true;

    _avatar->lookAtPoint(touch.location);
    // touchBar closes an open bar whatever it answers, so a touch beside the bar both shuts it and
    // goes on to the box under the finger.
    if (_bag.touchBar(touch)) return true;
    if (PhysicsBox* box = _pit.getBoxAt(toLocal(touch.location))) touchBox(*box);
    return true;
}

void GameLayer::touchBox(PhysicsBox& box) {
    if (box.isOpenOrOpening()) {
        box.close();
        // The depth changes only if the box did begin to close; one that stays open keeps its
        // depth.
        if (box.isClosedOrClosing()) box.setZOrder(PhysicsBox::Depth::Closed);
    } else if (box.isClosedOrClosing()) {
        box.open(!isFrozen(), true);
        box.setZOrder(PhysicsBox::Depth::Open);
    }
}

void GameLayer::statusChanged(PhysicsBox* box, PhysicsBox::Status status) {
    switch (status) {
        // A box stops being a candidate as soon as it begins to close, whereas it becomes one only
        // when fully open.
        case Status::Closing: return _pairing.forget(box);
        case Status::Open: return boxOpened(*box);
        case Status::Gone: return boxGone(*box);
        case Status::Exploded: removeBox(box, false); return box->disappear(false);
        default: return;
    }
}

void GameLayer::boxGone(PhysicsBox& box) {
    if (box.getContent()->getContentType() == ContentType::Coin) {
        if (isPlaying()) _avatar->startPairingSuccessAnimation();
        // The coin pays when its box is gone, not when it opens, and pays even if play has stopped
        // meanwhile; only the companion's cheer depends on that.
        _hud.gold().add(CCBoxContent::kGoldPerCoin);
    }
    _pit.queueRemoval(&box);
}

void GameLayer::removeBox(PhysicsBox* box, bool flyToContainer) {
    _pairing.forget(box);
    _pit.retire(box);
    CCBoxContent* content = box->getContent();
    // The flight uses the content's value as an index into the containers, so only an ingredient
    // may be sent with flyToContainer. The box has to outlive its retirement, as its content is
    // still used here.
    if (flyToContainer) content->disappearAnimation(_containers[content->getValue()].getPosition());
}

void GameLayer::clearPit() {
    _pairing.forgetAll();
    _pit.queueRemovalOfAll();
}

// Pairs

// Specials and traps need no partner: they act by themselves.
void GameLayer::boxOpened(PhysicsBox& box) {
    if (box.getContent()->getContentType() != ContentType::Ingredient) return;
    const auto [verdict, first, second] = _pairing.judge(&box);
    if (verdict == Verdict::Waiting) return;
    if (verdict == Verdict::Pair) return pairFound(*first, *second);

    // Both remaining verdicts are misses and differ only in what becomes of the boxes: bird and
    // worm leave the pit, a plain mismatch closes again and can be retried.
    if (verdict == Verdict::BirdAndWorm) {
        birdEatsWorm(*first, *second);
    } else {
        second->close();
        first->close();
    }
    missed();
}

void GameLayer::pairFound(PhysicsBox& first, PhysicsBox& second) {
    _hud.score().add(_definition.pointsPerPair);
    removeBox(&second, true);
    removeBox(&first, true);

    ContentProgress& container = _containers[first.getContent()->getValue()];
    // Counted before the pair goes in, because the tests below ask how many were lacking when it
    // was found. At zero or less the container was full already: the pair still scores, but
    // completes nothing a second time.
    const int missing = container.getMaxItemsNumber() - container.getActualItems();
    if (missing > 0) container.addItem(CCBoxContent::kPair);
    if (missing > 0 && container.isFull()) containerCompleted(container);

    const bool inCombo = _pairing.getCombo() >= kShortestCombo && isPlaying();
    if (inCombo) _comboTag->startComboAnimation(_pairing.getCombo());
    // The companion saves its cheer when the container is full now or lacks a single item.
    if (missing > 0 && missing <= CCBoxContent::kPair + 1) return;
    inCombo ? _avatar->startPairingComboSuccessAnimation() : _avatar->startPairingSuccessAnimation();
}

// The bird has to be the first argument, since its content runs the animation on the worm's.
// Neither box flies to a container, so the pair brings no progress.
void GameLayer::birdEatsWorm(PhysicsBox& bird, PhysicsBox& worm) {
    bird.getContent()->specialBirdAnimation(worm.getContent(), _definition.world);
    bird.setZOrder(PhysicsBox::Depth::Bird);
    worm.setZOrder(PhysicsBox::Depth::Open);
    removeBox(&bird, false);
    removeBox(&worm, false);
}

void GameLayer::missed() {
    endCombo();
    // No reaction is played when this miss takes the last of the life, because the game over
    // follows at once. With 2 left the companion reacts and 1 remains; with 1 left the test fails
    // and loseLife ends the game.
    if (isPlaying() && _life->getActualLife() > kLifePerMiss) {
        const bool despair = _pairing.getFailStreak() >= kMissesBeforeDespair;
        despair ? _avatar->startPairingComboFailAnimation() : _avatar->startPairingFailAnimation();
    }
    loseLife(kLifePerMiss);
}

void GameLayer::loseLife(int points) {
    _life->addLife(-points);
    // The test for exactly zero needs addLife to stop there: a trap takes 10 even when only 4 are
    // left.
    if (_life->getActualLife() == 0) gameOver(LevelEndScene::GameOverReason::OutOfLife);
}

void GameLayer::endCombo() {
    const int length = _pairing.endCombo();
    if (length < kShortestCombo) return;
    // This comes on top of what each pair earned when it was found. At 10 points a pair, a combo
    // of 3 that the tag grades 1 adds 10 * 3 + 50 * 1 = 80.
    _hud.score().add(_definition.pointsPerPair * length + kPointsPerComboGrade * ComboTag::getGrade(length));
    _comboTag->stopComboTag(length);
}

// Containers

void GameLayer::containerCompleted(ContentProgress& container) {
    CompletionShow::Cues cues{.ended = [this] { containerCompletedEnd(); }};
    // Whether the companion takes part is settled now, but the level may end while the show runs,
    // so the leaving cue looks for an end screen again. The ended cue is set in either case.
    if (isPlaying()) {
        cues.enters = [this] { _avatar->startContainerCompletedUpAnimation(); };
        cues.leaves = [this] {
            if (!_endScreen) _avatar->startContainerCompletedDownAnimation();
        };
    }
    auto* show = CompletionShow::create(container.getValue(), static_cast<int>(_containers.getUnfilled().size()), cues);
    // Half the band's height is taken off to leave a gap of 10 under the HUD: with its lower edge
    // at 400 and a band 60 high, y is 400 - 10 - 30 = 360.
    show->setY(_hud.getBottom() - 10 - show->getBandHeight() / 2);
    _latestShow = addChild(show, LevelDepth::Show);
    container.setActualItems(kOverflow);
    SoundUtils::playEffect(SoundEffect::ContainerFull);
}

// A full container draws in the boxes of its ingredient that are left.
void GameLayer::contentStatusChanged(ContentProgress* container) {
    for (PhysicsBox* box : _pit.getBoxes()) {
        if (box->getContent()->getValue() != container->getValue()) continue;
        box->markOpen();
        removeBox(box, true);
    }
    // Finishing is entered only from Playing, so a level that is paused or already decided keeps
    // its state.
    if (isPlaying() && _containers.isFull()) setState(LevelState::Finishing);
}

// Specials and traps

void GameLayer::timeExtenderAction() {
    if (isPlaying()) _avatar->startPairingSuccessAnimation();
    // A clock opened after the time has run out must not set it going again.
    if (getTimer()->getTime() > 0) getTimer()->addTime(kSecondsPerClock);
}

void GameLayer::lifeExtenderAction() {
    if (isPlaying()) _avatar->startPairingSuccessAnimation();
    _life->addLife(kLifePerBonus);
}

void GameLayer::timeTrapAction() {
    ++_trapsSuffered;
    if (isPlaying()) _avatar->startPairingFailAnimation();
    if (getTimer()->getTime() > 0) getTimer()->addTime(-kSecondsPerClock);
}

void GameLayer::lifeTrapAction() {
    ++_trapsSuffered;
    if (isPlaying()) _avatar->startPairingFailAnimation();
    loseLife(kLifePerTrap);
}

void GameLayer::testTrapLayer() {
    ++_trapsSuffered;
    if (_definition.world == worlds::kDesert) {
        auto* flash = addChild(ColorLayer::create(kWhite), LevelDepth::Flash);
        // The white stays whole for 2 seconds and fades for another 2, then the layer removes
        // itself.
        flash->run(sequence(delay(2), CCFadeAction::create(2, kOpaque, kTransparent), removeSelf()));
    } else if (_dirt) {
        _dirt->makeItDirty(_definition.world);
    } else {
        // The pause button stays off for as long as the dirt is there; dirtyLayerCleaned is the
        // counterpart that turns it on again. A further trap in the meantime only adds dirt to the
        // same layer.
        _pauseButton->mySetTouchEnabled(false);
        _dirt = addChild(DirtyLayer::create(_avatar, this), LevelDepth::Dirt);
    }
}

void GameLayer::dirtyLayerCleaned() {
    // Without this the next trap would try to dirty a layer that is already done with.
    _dirt = nullptr;
    _pauseButton->mySetTouchEnabled(true);
}

// Items. One that the companion casts is only spent when the spell takes effect.

void GameLayer::useItem(Items item) {
    switch (item) {
        case Items::XRay: return _avatar->viewContentSpell();
        case Items::Bomb: return _avatar->throwGrenade();
        case Items::TimeStopClock: return _avatar->freezeTimeSpell();
        case Items::MoreTimePotion: return drinkTimePotion();
        // The potions heal a share of the initial life, not of what is missing, cut to a whole
        // number: an initial 90 gives 22, 45 and 90.
        case Items::SmallHealthPotion: return drinkHealthPotion(item, _life->getInitialLife() / 4);
        case Items::MediumHealthPotion: return drinkHealthPotion(item, _life->getInitialLife() / 2);
        case Items::FullHealthPotion: return drinkHealthPotion(item, _life->getInitialLife());
        default: return;
    }
}

void GameLayer::drinkTimePotion() {
    SoundUtils::playEffect(SoundEffect::DrinkPotion);
    _life->consumeItem(Items::MoreTimePotion);
    getTimer()->addTime(kSecondsPerPotion);
    // The freeze is applied anew after the timer has changed, so that a potion drunk during a time
    // stop leaves the clock standing.
    applyFreeze();
    consumeItem(Items::MoreTimePotion);
}

void GameLayer::drinkHealthPotion(Items potion, int points) {
    _life->heal(points);
    consumeItem(potion);
    if (potion != Items::SmallHealthPotion) return _avatar->startPairingComboSuccessAnimation();
    SoundUtils::playEffect(SoundEffect::DrinkPotion);
    _avatar->after(0.5f, [this] { _avatar->startPairingComboSuccessAnimation(); });
}

void GameLayer::consumeItem(Items item) {
    _profile->removeItem(item);
    // A set, so it tells which kinds were used and not how often: two bombs leave one entry.
    _itemsUsed.insert(item);
}

void GameLayer::spellCasted(SpellStatus status) {
    switch (status) {
        case SpellStatus::Ready: return _bag.checkInventory(_tipDelay);
        case SpellStatus::BombExploded: consumeItem(Items::Bomb); return clearPit();
        case SpellStatus::XRayOn: consumeItem(Items::XRay); return setXRay(true);
        case SpellStatus::XRayOff: return setXRay(false);
        case SpellStatus::TimeStopOn: consumeItem(Items::TimeStopClock); return setTimeStopped(true);
        case SpellStatus::TimeStopOff: return setTimeStopped(false);
    }
}

void GameLayer::setXRay(bool on) {
    _rounds.setXRay(on);
    for (PhysicsBox* box : _pit.getBoxes()) box->setTransparency(on);
}

void GameLayer::setTimeStopped(bool stopped) {
    // The flag goes first because isFrozen reads it.
    _timeStopped = stopped;
    applyFreeze();
    for (PhysicsBox* box : _pit.getBoxes()) {
        // Closed boxes are passed over: touchBox asks isFrozen at the moment it opens one.
        if (box->getStatus() == Status::Closed) continue;
        stopped ? box->getContent()->stopAnimation() : box->getContent()->startAnimation();
    }
}
