/*
 * Plays a duel as a loop of moves, each of which turns a page, waits, drinks a potion or taps one
 * box. Game time passes in watchFor after each move, and that is also where the memory learns what
 * open boxes show, so a choice rests on what earlier waits revealed. Once the fight is over, a
 * lost duel may be tried again, and the end screen then in view decides the verdict.
 */
#include "tools/drive/DuelBot.h"

#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/adventure/LevelEndScene.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/versus/DuelScene.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/Engine.h"
#include "tools/drive/ScriptedPlayer.h"
#include "tools/drive/Sights.h"

#include <algorithm>

using namespace engine;

namespace {

// In seconds
constexpr float kToTakeIn = 0.32f; ///< After opening a box on which the next tap depends.
// Shorter than the wait after a guess, as the next tap is already known.
constexpr float kToMoveOn = 0.2f;  ///< After any other tap.
constexpr float kGlance = 0.1f;
constexpr float kReading = 0.5f;
constexpr float kMenuSettles = 2;
constexpr double kLongestDuel = 900;

/// The last monsters can beat a hero whose spells were never raised, however well the boxes are played.
constexpr int kMostTries = 10;

/// Above this lies the pause button, and boxes that are still falling.
constexpr float kHighestTap = 410;
/// A place that turns the guide's pages and is on no button.
constexpr Vec2 kOpenSky{160, 440};

// The first kind held is the one drunk, so the order is a preference.
constexpr ItemData::Items kHealthPotions[] = {ItemData::Items::FullHealthPotion, ItemData::Items::MediumHealthPotion,
                                              ItemData::Items::SmallHealthPotion};

} // namespace

DuelBot::DuelBot(ScriptedPlayer& player, DuelScene& duel, Aim aim)
    : _player(player),
      _duel(&duel),
      _aim(aim),
      _isTutorial(duel.getSetup().isTutorial()),
      _side(duel.getSetup().localPlayer()) {}

bool DuelBot::play() {
    if (_isTutorial && _aim == Aim::Lose) return _player.fail("the tutorial cannot be lost");
    for (int tries = 1;; ++tries) {
        if (!fight()) return _player.fail("the duel does not end");
        // Out to win, a tenth defeat is judged without asking for another try. A victory gets here
        // too, but tryAgain declines it because no game-over screen shows.
        if (_aim == Aim::Lose || tries == kMostTries || !tryAgain()) return judge();
    }
}

bool DuelBot::fight() {
    // Counted afresh for each try, so ten tries may take up to 9000 seconds in all.
    const double deadline = _player.getSeconds() + kLongestDuel;
    while (!isOver() && _player.getSeconds() < deadline) move();
    return isOver();
}

bool DuelBot::tryAgain() {
    if (!sights::node<LevelEndScene>() || _duel->getSetup().isBetweenDevices()) return false;
    const std::string caption = translate("TRY AGAIN");
    if (!_player.untilText(caption)) return false;
    _player.wait(kMenuSettles);
    return _player.tapText(caption);
}

bool DuelBot::isOver() const {
    // The duel is held weakly and may vanish during any step, so this test has to come before the
    // others, which use it.
    if (!_duel || !_duel->isRunning() || _player.hasQuit()) return true;
    if (_duel->getSetup().isBetweenDevices() && sights::node<PopUpDialog>()) return true;
    // The fight having stopped is not enough: the loop goes on until one of the end screens is
    // there to be judged.
    return !_duel->isFighting() && (sights::node<CCEndLevelLayer>() || sights::node<LevelEndScene>());
}

bool DuelBot::judge() {
    if (_isTutorial) return _player.until([] { return true; });
    const bool won = sights::node<CCEndLevelLayer>() != nullptr;
    if (!won && !sights::node<LevelEndScene>()) return _player.fail("the duel was left before its end");
    // Against another player, doing one's best is all that can be asked.
    if (_aim == Aim::Win && _duel->getSetup().isBetweenDevices()) return true;
    // The outcome has to match the aim both ways, so a victory counts as a failure when the aim
    // was to lose.
    return won == (_aim == Aim::Win) || _player.fail(won ? "the duel was won" : "the duel was lost");
}

void DuelBot::move() {
    if (isBeingTalkedTo()) {
        _player.tap(kOpenSky);
        watchFor(kReading);
    } else if (_aim == Aim::Lose || !canTap()) {
        // Losing takes no wrong pairs: the bot just leaves the boxes alone and lets the other side
        // win.
        watchFor(kGlance);
    } else if (!drinkIfWeak()) {
        openBox();
    }
}

void DuelBot::watchFor(float seconds) {
    // The duel is checked again before each step because the step before may have ended it.
    // Looking comes before stepping, so what is open at the start of the wait is noted too.
    for (float passed = 0; passed < seconds && _duel; passed += kStepSeconds) {
        if (canSee()) _memory.watch(_duel->getPit().getBoxes());
        _player.step();
    }
}

// What the player can do just now

bool DuelBot::canSee() const {
    return _duel->getFighters().get(_side)->getStatus() != VersusAvatar::Status::Blind;
}

bool DuelBot::canTap() const {
    // The tutorial allows taps even while the duel does not count as fighting.
    return (_isTutorial || _duel->isFighting()) &&
           _duel->getFighters().get(_side)->getStatus() == VersusAvatar::Status::Normal;
}

bool DuelBot::isBeingTalkedTo() const {
    return _duel->getPit().getBoxCount() == 0 && (_isTutorial || sights::node<CCTipWindow>(_duel));
}

bool DuelBot::drinkIfWeak() {
    const CCLifeControl* glass = _duel->getFighters().getGlass(_side);
    // With an initial life of 90, a life of 30 calls for a potion and 31 does not.
    if (!glass || glass->getActualLife() > glass->getInitialLife() / 3) return false;
    const auto profile = CCSharedProfile::getSessionProfile();
    const auto* potion =
        std::ranges::find_if(kHealthPotions, [&](auto item) { return profile->getItemQuantity(item) > 0; });
    // The bag is opened only once a potion is known to be held; otherwise the move is left for a
    // box.
    if (potion == std::end(kHealthPotions) || !_player.tapFrame("boton_inventario.png")) return false;

    watchFor(kToTakeIn);
    if (const auto icon = sights::findFrame(ItemData::getItemSpriteName(*potion))) _player.tap(icon->bounds.centre());
    watchFor(kToTakeIn);
    // The move is spent even if the icon was not found, so no box is tapped until the next one.
    return true;
}

// Pairing

/// Two open boxes are a turn that has been played already.
PhysicsBox* DuelBot::findOwnOpenBox() const {
    std::vector<PhysicsBox*> open = _duel->getPit().getBoxes();
    // Ownership is told from the left player's view, so the right player's boxes are those that
    // are not own.
    std::erase_if(open, [this](const PhysicsBox* box) {
        return !box->isOpenOrOpening() || box->isOwn() != (_side == kLeftPlayer);
    });
    return open.size() == 1 ? open.front() : nullptr;
}

std::vector<PhysicsBox*> DuelBot::boxesInReach() const {
    // This is a copy, so erasing from it leaves the pit as it is.
    std::vector<PhysicsBox*> boxes = _duel->getPit().getBoxes();
    std::erase_if(boxes, [](const PhysicsBox* box) { return !box->isClosedOrClosing() || box->getY() > kHighestTap; });
    return boxes;
}

void DuelBot::openBox() {
    const std::vector<PhysicsBox*> boxes = boxesInReach();
    if (boxes.empty()) return watchFor(kGlance);

    // A turn takes two moves. The first taps one box of a known pair, or an unknown one; the
    // second finds that box open and looks for its partner, guessing again if none is known.
    const PhysicsBox* open = findOwnOpenBox();
    PhysicsBox* box = open ? _memory.findPartner(open, boxes) : _memory.findPair(boxes);
    const bool isGuess = !box;
    if (isGuess) box = _memory.findUnknown(boxes);
    // With nothing known or unknown to choose, the first box in reach is tapped, which exists
    // because an empty list returned above.
    _player.tap((box ? box : boxes.front())->getPosition());
    watchFor(isGuess ? kToTakeIn : kToMoveOn);
}
