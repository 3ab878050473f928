/*
 * Plays the right side of a duel on a timer. Effects from the engine feed its memory of opened
 * boxes, its own count of life and the timer's stops and starts. On each move it looks in that
 * memory for a useful box and otherwise taps at random, and the tap goes to the engine like any
 * player's action. The engine has to be set before the first move.
 */
#include "Classes/versus/CCIAOpponent.h"

#include "Classes/adventure/BoxPit.h"
#include "Classes/adventure/CCBoxContent.h"
#include "Classes/versus/CCGameEngine.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

/// By level.
constexpr CCIAOpponent::Skill kSkills[] = {
    // forget %, boxes remembered, seconds per move
    {20, 5, 1.32f}, {15, 5, 1.31f}, {10, 5, 1.30f}, {17, 5, 1.27f}, {16, 6, 1.25f},
    {15, 6, 1.23f}, {14, 6, 1.20f}, {13, 7, 1.17f}, {12, 8, 1.12f}, {11, 9, 1.10f},
};

/// Added to the seconds per move, by difficulty.
constexpr float kHesitations[kDifficultyCount] = {0.6f, 0.3f, 0.15f, 0, -0.02f, -0.05f};

/// With fewer boxes than this it does not look whether the one it taps is shut.
constexpr std::size_t kFewestToChooseFrom = 3;

constexpr std::string_view kMoveTimer = "move";

int spellIn(const PhysicsBox& box) {
    return box.getContent()->getValue();
}

} // namespace

CCIAOpponent::Skill CCIAOpponent::skillAt(int level, Difficulty difficulty) {
    // Levels outside the table are pulled to its ends, so 12 plays as 9. Level 0 at the first
    // difficulty waits 1.32 + 0.6 = 1.92 seconds per move.
    Skill skill = kSkills[std::clamp<int>(level, 0, std::ssize(kSkills) - 1)];
    skill.secondsPerMove += kHesitations[static_cast<int>(difficulty)];
    return skill;
}

CCIAOpponent::CCIAOpponent(const BoxPit& pit, int life, VersusAvatar* fighter, Skill skill)
    : _pit(pit), _skill(skill), _fighter(fighter), _life(life), _initialLife(life) {}

// The initial life changes too, so a restart refills to the new form's life. Memory and timer
// carry on.
void CCIAOpponent::setVersusAvatar(VersusAvatar* fighter, int life) {
    _fighter = fighter;
    _life = _initialLife = life;
}

// CCGameEngine's constructor asks for these spells, so the fighter must be set by then.
std::vector<MagicAttack> CCIAOpponent::getSelectedCombatSpell() const {
    return _fighter->getAvatarData()->getSelectedSpells();
}

void CCIAOpponent::restart() {
    schedule(kMoveTimer, _skill.secondsPerMove, [this] { iaMove(); });
}

void CCIAOpponent::engineCommand(int player, EngineEffect effect, int element, int) {
    switch (effect) {
        // Boxes are remembered whoever opened them, so it also learns from the rival's taps.
        case EngineEffect::OpenBox: return remember(_pit.getBox(element));
        case EngineEffect::TakeBox:
        case EngineEffect::BoxBurst: return forgetNewest(element);
        case EngineEffect::LifeChanged:
            if (player == kRightPlayer) _life += element;
            return;
        case EngineEffect::Winner:
        case EngineEffect::Loser:
        case EngineEffect::Paused: return unschedule(kMoveTimer);
        case EngineEffect::Resumed: return restart();
        case EngineEffect::Restarted:
            _memory.clear();
            _life = _initialLife;
            return restart();
        default: return;
    }
}

// Memory

void CCIAOpponent::remember(PhysicsBox* box) {
    if (!box) return;
    // A full memory loses a random box, not the oldest, and so stays at memorySize.
    if (std::ssize(_memory) >= _skill.memorySize) _memory.erase(_memory.begin() + randomBelow(_skill.memorySize));
    _memory.emplace_back(box);
}

void CCIAOpponent::forgetNewest(int id) {
    const auto newest =
        std::find_if(_memory.rbegin(), _memory.rend(), [id](const auto& box) { return box->getId() == id; });
    // The step forward before base() is needed because a reverse iterator's base lies one element
    // past the one it shows.
    if (newest != _memory.rend()) _memory.erase(std::next(newest).base());
}

/// Thinks back from the newest box to the first shut one that is wanted. Each box passed over may be forgotten.
PhysicsBox* CCIAOpponent::recall(const std::function<bool(const PhysicsBox&)>& isWanted) {
    // Counts an index down because erasing from the vector would invalidate an iterator.
    for (auto index = std::ssize(_memory) - 1; index >= 0; --index) {
        PhysicsBox* box = _memory[index];
        // The test for shut comes first, so an open box never reaches isWanted and its spell is
        // not noted by recallPair.
        if (box->isClosedOrClosing() && isWanted(*box)) return box;
        if (randomBelow(100) < _skill.forgetPercent)
            _memory.erase(std::ranges::find(_memory, box, &Ref<PhysicsBox>::get));
    }
    return nullptr;
}

// Finds the first box whose spell was already met on the way back. With spells 3, 1, 3 from the
// newest, the last one is returned, and recallPartnerOf looks for its partner on a later move.
PhysicsBox* CCIAOpponent::recallPair() {
    std::set<int> spellsSeen;
    return recall([&](const PhysicsBox& box) { return !spellsSeen.insert(spellIn(box)).second; });
}

PhysicsBox* CCIAOpponent::recallPartnerOf(const PhysicsBox& open) {
    return recall([&](const PhysicsBox& box) { return spellIn(box) == spellIn(open); });
}

// Moves

void CCIAOpponent::iaMove() {
    if (!_fighter || _fighter->getStatus() != VersusAvatar::Status::Normal) return;
    const std::vector<int>& openBoxes = _engine->getPlayerOpenBoxes(kRightPlayer);
    // If the pit no longer has the box, this is null and the move starts a new pair.
    const PhysicsBox* open = openBoxes.empty() ? nullptr : _pit.getBox(openBoxes.front());
    const PhysicsBox* box = open ? recallPartnerOf(*open) : recallPair();
    box ? tap(*box) : randomOpen();
}

void CCIAOpponent::randomOpen() {
    std::vector<PhysicsBox*> boxes = _pit.getBoxes();
    if (boxes.size() >= kFewestToChooseFrom) {
        std::erase_if(boxes, [](const PhysicsBox* box) { return !box->isClosedOrClosing(); });
    }
    // The filter may leave nothing, and then this move is skipped.
    if (!boxes.empty()) tap(*boxes[randomBelow(static_cast<int>(boxes.size()))]);
}

void CCIAOpponent::tap(const PhysicsBox& box) {
    _engine->userAction(kRightPlayer, UserAction::TapBox, box.getId(), kNoArgument);
}
