#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Node.h"

class CCGameTimer;
class CCGameTimerListener;
class IncrementableScore;

/// The strip along the top of a level, with the clock, the score and the gold. They are children of the stage, of which
/// it is a member.
class LevelHud {
public:
    /// A sum that has been won, and the counter that follows it at its own pace.
    class Tally {
    public:
        explicit Tally(IncrementableScore* counter) : _counter(counter) {}

        int getTotal() const { return _total; }
        IncrementableScore* getCounter() const { return _counter; }
        void add(int amount);
        void reset();

    private:
        IncrementableScore* _counter;
        int _total = 0;
    };

    LevelHud(engine::Node& stage, float seconds, CCGameTimerListener* listener);

    CCGameTimer* getTimer() const { return _timer; }
    Tally& score() { return _score; }
    Tally& gold() { return _gold; }
    const Tally& score() const { return _score; }
    const Tally& gold() const { return _gold; }
    /// Where the open field begins.
    float getBottom() const { return _strip->getBoundingBox().y; }

private:
    engine::Handle _sheet;
    engine::Node* _strip;
    CCGameTimer* _timer;
    Tally _score;
    Tally _gold;
};
