#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class CCGameTimerListener {
public:
    virtual ~CCGameTimerListener() = default;

    /// The time has run out: `seconds` is 0.
    virtual void timeEvent(float seconds, float initialSeconds) = 0;
};

/// The level's countdown. It ticks once a second and hurries from ten seconds down. The layer's origin lies at the
/// middle of its left edge.
class CCGameTimer final : public engine::Layer {
public:
    /// It shows the time but stands still until `myStart`. The listener may be null.
    static CCGameTimer* create(float seconds, CCGameTimerListener* listener) {
        return engine::make<CCGameTimer>(seconds, listener);
    }
    CCGameTimer(float seconds, CCGameTimerListener* listener);

    // Running
    /// Counts down from the initial time.
    void myStart();
    void myStop();
    /// Freezes the second under way, which `myResume` finishes.
    void myPause();
    void myResume();

    // Time, in whole seconds
    int getTime() const { return static_cast<int>(_remaining); }
    /// Negative takes time away. Time given to a clock that had run out sets it going again.
    void addTime(int seconds);
    int getInitialTime() const { return static_cast<int>(_initial); }
    /// What the next `myStart` counts down from.
    void setInitialTime(int seconds) { _initial = static_cast<float>(seconds); }

    /// The middle of the clock face in the parent's space: where time bonuses fly to.
    engine::Vec2 getClockPos() const;

private:
    void startTicking();
    void timeTick();
    void refreshTime();
    void setHurry(bool hurry);
    void modifierAnimation(int seconds);

    engine::Handle _sheet;
    engine::Weak<CCGameTimerListener> _listener;
    engine::Sprite* _icon;
    engine::Label* _number;
    float _initial;
    float _remaining;
    bool _hurry = false;
};
