#pragma once

#include "Classes/adventure/PhysicsBox.h"

/// Judges a level's ingredient boxes, two by two, as they open, and counts the runs of pairs and of misses.
class Pairing {
public:
    enum class Verdict { Waiting, Pair, Mismatch, BirdAndWorm };

    struct Couple {
        Verdict verdict = Verdict::Waiting;
        PhysicsBox* first = nullptr; ///< The bird, or else the box that was opened first.
        PhysicsBox* second = nullptr;
    };

    explicit Pairing(int world) : _world(world) {}

    Couple judge(PhysicsBox* opened);
    /// The box has shut or left.
    void forget(const PhysicsBox* box);
    void forgetAll() { _waiting = nullptr; }
    void reset() { *this = Pairing(_world); }

    /// Pairs made in a row. A miss leaves the count for `endCombo`.
    int getCombo() const { return _combo; }
    /// Answers how long the combo was.
    int endCombo() { return std::exchange(_combo, 0); }
    int getFailStreak() const { return _failStreak; }

private:
    bool eats(const PhysicsBox& bird, const PhysicsBox& worm) const;

    int _world;
    engine::Weak<PhysicsBox> _waiting;
    int _combo = 0;
    int _failStreak = 0;
};
