/*
 * Deals a level's boxes by counting frames, and picks the content of each from pools that spread
 * the specials over the play. When the pit runs low or the player idles too long, update starts a
 * countdown, and at even intervals in it one box is dropped. For each box the pools name a kind,
 * and the pit is asked whether the random place is free. A special that finds no room goes back to
 * its pool.
 */
#include "Classes/adventure/BoxRounds.h"

#include "Classes/adventure/BoxPit.h"
#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/Worlds.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/core/Text.h"
#include "engine/base/Log.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kFramesPerBox = 10;
constexpr int kFramesPerBoxAtSea = 20;

/// A play deals about this many boxes for each item that one container holds.
constexpr int kBoxesPerItem = 5;
constexpr int kMostOfOneSpecial = 4;
constexpr int kMostBoxesBeforeARound = 9;
constexpr float kRoomForANewBox = 30;

struct Thresholds {
    int firstTry;
    int laterTries;
};

constexpr Thresholds thresholdsAt(Difficulty difficulty) {
    return difficulty == Difficulty::Zen ? Thresholds{10, 9} : Thresholds{8, 5};
}

} // namespace

// The pools

SpecialPools::SpecialPools(const LevelDefinition& definition) {
    // With 12 items this expects 60 boxes, so a kind with 3 specials falls due after 20 each time.
    // A kind with none keeps an empty pool and is not divided by.
    const auto boxes = static_cast<float>(definition.ingredientBoxes[0] * kBoxesPerItem);
    for (int kind = 0; kind < kContentTypeCount; ++kind) {
        const int count = definition.specialBoxes[kind];
        if (count > 0) _pools[kind] = {.dueAfter = boxes / static_cast<float>(count), .remaining = count};
    }
}

ContentType SpecialPools::pick(const std::function<int(ContentType)>& countInPit) {
    for (int number = static_cast<int>(ContentType::Coin); number < kContentTypeCount; ++number) {
        const auto kind = static_cast<ContentType>(number);
        Pool& pool = poolOf(kind);
        // A pool due after 20 is passed over 20 times and picked on the 21st call.
        if (pool.remaining <= 0 || static_cast<float>(pool.timesPassedOver) < pool.dueAfter) {
            ++pool.timesPassedOver;
            continue;
        }
        // The kind stays due and is tried again for the next box. Stopping here gives an
        // ingredient now, and higher kinds are neither dealt nor counted in this call.
        if (countInPit(kind) >= kMostOfOneSpecial) break;
        pool.timesPassedOver = 0;
        --pool.remaining;
        return kind;
    }
    return ContentType::Ingredient;
}

// The rounds

BoxRounds::BoxRounds(BoxPit& pit, const LevelDefinition& definition, Difficulty difficulty, Packer packer)
    : _pit(pit), _packer(std::move(packer)), _roundThreshold(thresholdsAt(difficulty).firstTry) {
    follow(definition, difficulty);
}

void BoxRounds::restart(const LevelDefinition& definition, Difficulty difficulty) {
    follow(definition, difficulty);
    _roundThreshold = thresholdsAt(difficulty).laterTries;
    _idleSeconds = 0;
}

void BoxRounds::follow(const LevelDefinition& definition, Difficulty difficulty) {
    _pools = SpecialPools(definition);
    _framesPerBox = definition.world == worlds::kSea ? kFramesPerBoxAtSea : kFramesPerBox;
    _boxesPerRound = definition.boxesPerRound;
    // Idle time never reaches infinity, so in Zen only a low pit brings a round.
    _patience = difficulty == Difficulty::Zen ? std::numeric_limits<float>::infinity() : definition.forcedRoundSeconds;
    _hasTrap = !definition.trapSheet.empty();
}

void BoxRounds::stopDealingClocks() {
    _pools.drain(ContentType::GiveTime);
    _pools.drain(ContentType::TakeTime);
}

void BoxRounds::update(float seconds) {
    if (_pendingFrames == 0) {
        _idleSeconds += seconds;
    } else if (_pendingFrames-- % _framesPerBox == 0) {
        roundOfBoxes();
    }
    if (_pendingFrames == 0 && isRoundDue()) {
        _pendingFrames = _boxesPerRound * _framesPerBox;
        _idleSeconds = 0;
    }
}

bool BoxRounds::isRoundDue() const {
    // In Zen the ingredient limit is at least 9, so the total alone decides. Otherwise 9 boxes
    // with 7 ingredients bring a round on the first try, but not on later ones, where the limit is
    // 5.
    const bool runningLow =
        _pit.getBoxCount() <= kMostBoxesBeforeARound && countInPit(ContentType::Ingredient) <= _roundThreshold;
    return runningLow || _idleSeconds >= _patience;
}

void BoxRounds::roundOfBoxes() {
    ContentType kind = _pools.pick([this](ContentType counted) { return countInPit(counted); });
    trace(format("type selected %d", static_cast<int>(kind)));
    // The pool has already given up the trap, so a level without a trap sheet deals an ingredient
    // in its place.
    if (kind == ContentType::Trap && !_hasTrap) kind = ContentType::Ingredient;
    createBoxAtPosition(BoxPit::randomDropPoint(), kind);
}

// No box starts inside another: that one is left out.
void BoxRounds::createBoxAtPosition(Vec2 place, ContentType kind) {
    if (_pit.hasBoxNear(place, kRoomForANewBox)) {
        // The pick has already taken it from the pool. Only the number is restored, so the kind
        // waits its full interval again.
        if (kind != ContentType::Ingredient) _pools.giveBack(kind);
    } else if (CCBoxContent* content = _packer(kind)) {
        _pit.createBox(content, place)->setTransparency(_xRay);
    }
}

int BoxRounds::countInPit(ContentType kind) const {
    // Each box in play must have content; retired boxes are not counted.
    const auto holdsIt = [kind](const PhysicsBox* box) { return box->getContent()->getContentType() == kind; };
    return static_cast<int>(std::ranges::count_if(_pit.getBoxes(), holdsIt));
}
