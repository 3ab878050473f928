/*
 * Matches each opened box with the one left waiting. `judge` empties the slot when two boxes meet,
 * so a third starts a new couple. A box that shuts has to go through `forget`, or the next one
 * would be judged against it.
 */
#include "Classes/adventure/Pairing.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/Worlds.h"

#include <algorithm>

namespace {

/// Two ingredients that must not be open together.
struct Predation {
    int world;
    int bird;
    int worm;
};

constexpr Predation kPredations[] = {{worlds::kForest, 1, 2}, {worlds::kMoor, 0, 1}};

// The box must have content.
int valueOf(const PhysicsBox& box) {
    return box.getContent()->getValue();
}

} // namespace

Pairing::Couple Pairing::judge(PhysicsBox* opened) {
    PhysicsBox* other = std::exchange(_waiting, nullptr);
    if (!other) {
        _waiting = opened;
        return {};
    }
    if (valueOf(*other) == valueOf(*opened)) {
        ++_combo;
        _failStreak = 0;
        return {Verdict::Pair, other, opened};
    }
    ++_failStreak;
    // Tried both ways round to put the bird first: in the forest, a waiting 2 and an opened 1 give
    // the opened box first.
    if (eats(*opened, *other)) return {Verdict::BirdAndWorm, opened, other};
    return {eats(*other, *opened) ? Verdict::BirdAndWorm : Verdict::Mismatch, other, opened};
}

void Pairing::forget(const PhysicsBox* box) {
    if (_waiting.get() == box) _waiting = nullptr;
}

bool Pairing::eats(const PhysicsBox& bird, const PhysicsBox& worm) const {
    return std::ranges::any_of(kPredations, [&](const Predation& rule) {
        return rule.world == _world && rule.bird == valueOf(bird) && rule.worm == valueOf(worm);
    });
}
