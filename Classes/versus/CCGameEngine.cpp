/*
 * Referees a duel by turning player actions and box reports into effects that are sent to one or
 * two borrowed sides. A tap becomes an order to open or close; the report that the box is fully
 * open comes back through statusChanged and leads to a match or a mismatch. Box contents by id and
 * one record per player are the state behind this. A guest relays actions and pairs nothing
 * itself. The sides have to outlive the engine.
 */
#include "Classes/versus/CCGameEngine.h"

#include <algorithm>
#include <utility>

namespace {

using Status = PhysicBoxObserver::Status;

// Both the number of boxes at which dropping stops and the size of a burst.
constexpr int kFullPit = 15;

// In points. Boxes start up to a window's height above the window.
constexpr int kPitWidth = 320;
constexpr int kPitHeight = 480;
constexpr int kDropMargin = 35;

// Each content from 0 to 3 stands here twice, so the exercise can be cleared in pairs.
constexpr int kSecondExercise[] = {0, 1, 1, 2, 3, 0, 3, 2};

} // namespace

// The pool is filled once, so spells selected later do not reach the boxes. A null right side
// leaves the engine with one side.
CCGameEngine::CCGameEngine(Role role, PlayerInterface& left, PlayerInterface* right) : _role(role), _sides{&left} {
    if (right) _sides.push_back(right);
    for (const PlayerInterface* side : _sides) {
        for (const MagicAttack& spell : side->getSelectedCombatSpell()) _spellPool.push_back(spell.getType());
    }
}

void CCGameEngine::tell(int player, Effect effect, int element, int extra) {
    for (PlayerInterface* side : _sides) side->engineCommand(player, effect, element, extra);
}

void CCGameEngine::userAction(int player, UserAction action, int element, int extra) {
    if (!isPlayer(player)) return;
    if (_role == Role::Guest) {
        // The host's own fighters report the same blows and shields.
        if (action == UserAction::ChangeLife || action == UserAction::ChangeShield) return;
        return _sides[kLeftPlayer]->sendRemoteAction(player, action, element, extra);
    }

    switch (action) {
        case UserAction::TapBox: return tap(player, element, extra);
        case UserAction::ChangeLife: return changeLife(player, element, extra);
        case UserAction::Restart: return restart(player, element, extra);
        case UserAction::Pause: return tell(player, Effect::Paused, element, extra);
        case UserAction::Resume: return tell(player, Effect::Resumed, element, extra);
        case UserAction::ChangeShield: return tell(player, Effect::ShieldChanged, element, extra);
        case UserAction::Leave: return tell(player, Effect::PlayerLeft, element, extra);
        case UserAction::UseItem: return tell(player, Effect::ItemUsed, element, extra);
        case UserAction::SufferCritic: return tell(player, Effect::Critic, element, extra);
        default: return;
    }
}

// New boxes

// Boxes come in bursts of a pitful, and starting a burst takes a frame of its own.
void CCGameEngine::update() {
    if (_role != Role::Master || std::ssize(_boxContents) >= kFullPit) return;
    if (_boxesToCreate == 0) {
        // From an empty pit, one call sets 15 and the next fifteen drop a box each. If a pair then
        // goes, the next call sets 15 again, two boxes refill the pit and 13 stay owed.
        _boxesToCreate = kFullPit;
    } else {
        createBoxAccessor();
    }
}

CCGameEngine::Place CCGameEngine::drawDropPlace() {
    // With a source that answers from 0 up, x lies from 35 to 284 and y from 480 to 959.
    const int x = kDropMargin + _randomInt() % (kPitWidth - 2 * kDropMargin);
    return {x, kPitHeight + _randomInt() % kPitHeight};
}

void CCGameEngine::createBoxAccessor() {
    // An empty pool would make the modulo below divide by zero.
    if (_spellPool.empty()) return;
    const Place place = drawDropPlace();
    const int content = static_cast<int>(_spellPool[_randomInt() % _spellPool.size()]);
    for (PlayerInterface* side : _sides) side->createBoxAtPosition(_nextBoxId, false, place.x, place.y, content);
    _boxContents[_nextBoxId++] = content;
    --_boxesToCreate;
}

void CCGameEngine::tutorial(int step) {
    if (step == 0) {
        placeExerciseBox({150, 180}, 0);
        placeExerciseBox({250, 180}, 0);
    } else if (step == 1) {
        scatterExercise(kSecondExercise);
    }
}

void CCGameEngine::scatterExercise(std::span<const int> contents) {
    for (const int content : contents) placeExerciseBox(drawDropPlace(), content);
}

void CCGameEngine::placeExerciseBox(Place place, int content) {
    _sides[kLeftPlayer]->createBoxAtPosition(_nextBoxId, false, place.x, place.y, content);
    _boxContents[_nextBoxId++] = content;
}

// Opening and pairing

void CCGameEngine::tap(int player, int id, int extra) {
    // The left side's pit is asked for both players, so one pit settles what state a box is in.
    const auto box = _sides[kLeftPlayer]->getBox(id);
    if (!box) return;
    if (box->status == Status::Open || box->status == Status::Opening) {
        tell(player, box->opener == player ? Effect::CloseBox : Effect::BoxHeld, id, extra);
    } else if (box->status == Status::Closed || box->status == Status::Closing) {
        tell(player, Effect::OpenBox, id, extra);
    }
}

void CCGameEngine::statusChanged(const DuelBox& box) {
    // A box that starts to close no longer waits for a partner; otherwise the next one opened
    // would be paired with a shut box.
    if (box.status == Status::Closing) std::erase(_records[box.opener].openBoxes, box.id);
    if (box.status == Status::Open) boxOppened(box.opener, box.id);
    if (box.status == Status::Gone || box.status == Status::Exploded) forget(box.id);
    if (box.status == Status::Exploded && _sides.size() > kRightPlayer) {
        _sides[kRightPlayer]->engineCommand(kLeftPlayer, Effect::BoxBurst, box.id, kNoArgument);
    }
}

void CCGameEngine::boxOppened(int player, int id) {
    std::vector<int>& open = _records[player].openBoxes;
    // A repeated Open report for the waiting box has to be dropped, or the box would be matched
    // with itself.
    if (_role != Role::Master || !_boxContents.contains(id) || std::ranges::count(open, id) > 0) return;
    if (open.empty()) return open.push_back(id);

    // Read before the clear, which empties the list.
    const int first = open.front();
    open.clear();
    if (_boxContents[first] == _boxContents[id]) {
        match(player, first, id);
    } else {
        mismatch(player, first, id);
    }
}

// Three pairs in a row make runs of 1, 2 and 3 but count as two combos, since the first pair only
// starts the run.
void CCGameEngine::match(int player, int first, int second) {
    Record& record = _records[player];
    const int run = ++record.run;
    if (run > 1) ++record.combos;

    const int content = _boxContents[first];
    for (PlayerInterface* side : _sides) {
        side->engineCommand(player, Effect::TakeBox, first, kNoArgument);
        side->engineCommand(player, Effect::TakeBox, second, kNoArgument);
        side->engineCommand(player, Effect::CastSpell, content, kNoArgument);
        if (run > 1) side->engineCommand(player, Effect::ComboGrew, run, kNoArgument);
    }
}

void CCGameEngine::mismatch(int player, int first, int second) {
    tell(player, Effect::ClosePair, first, second);
    // A run of one pair was never announced as a combo, so it ends silently.
    const int run = std::exchange(_records[player].run, 0);
    if (run > 1) tell(player, Effect::ComboEnded, run);
}

void CCGameEngine::forget(int id) {
    _boxContents.erase(id);
    for (Record& record : _records) std::erase(record.openBoxes, id);
}

// Life, and the end of it

void CCGameEngine::changeLife(int player, int change, int kind) {
    // The tutorial has one side and no life to lose. Once a side is dead further changes are
    // dropped, which keeps endFight from running twice in a fight.
    if (_sides.size() < kPlayerCount || std::ranges::any_of(_sides, &PlayerInterface::isDead)) return;
    tell(player, Effect::LifeChanged, change, kind);
    if (change < 0) ++_records[rivalOf(player)].hits;

    // The sides hear of the change first because each answers isDead for itself.
    const auto fallen = std::ranges::find_if(_sides, &PlayerInterface::isDead);
    if (fallen != _sides.end()) endFight(static_cast<int>(fallen - _sides.begin()), player, kind);
}

// Each side hears Loser, then the end of the hurt player's combo if there was one, then Winner and
// FightOver. The run is read once up front and cleared after both sides have been told.
void CCGameEngine::endFight(int loser, int hurtPlayer, int kind) {
    const int run = _records[hurtPlayer].run;
    for (int receiver = 0; receiver < kPlayerCount; ++receiver) {
        PlayerInterface& side = *_sides[receiver];
        side.engineCommand(receiver, Effect::Loser, loser, kind);
        if (run > 1) side.engineCommand(hurtPlayer, Effect::ComboEnded, run, kind);
        side.engineCommand(receiver, Effect::Winner, rivalOf(loser), kind);
        side.engineCommand(receiver, Effect::FightOver, receiver, kind);
    }
    for (Record& record : _records) record.run = 0;
}

// Ids go on counting, so that a late word about an old box cannot be taken for a new one.
void CCGameEngine::restart(int player, int element, int extra) {
    _records = {};
    _boxContents.clear();
    tell(player, Effect::Restarted, element, extra);
}
