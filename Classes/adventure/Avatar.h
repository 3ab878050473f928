#pragma once

#include "Classes/adventure/AvatarSpellObserver.h"
#include "Classes/core/Entity.h"
#include "Classes/core/Sounds.h"
#include "engine/base/Handle.h"

class CCSequenceListener;

namespace engine {
class Sprite;
}

/// The fennec who keeps the player company in a level: it reacts to the play and casts the spells of the items. It is
/// centred on its position, and unseen until its entrance.
class Avatar final : public Entity {
public:
    /// The observer may be null.
    static Avatar* create(AvatarSpellObserver* observer = nullptr) { return engine::make<Avatar>(observer); }
    explicit Avatar(AvatarSpellObserver* observer);

    /// From its middle to its upper right corner, in its parent's space.
    engine::Vec2 getReach() const { return getCentre() * getScaleX(); }

    // Reactions. A spell, or the won level, holds them back.
    void appearAnimation();
    void appearAnimation(engine::Id sequence, CCSequenceListener* listener);
    void celebracionEstrella(engine::Id sequence, CCSequenceListener* listener);
    void startPairingSuccessAnimation();
    void startPairingFailAnimation();
    void startPairingComboSuccessAnimation();
    void startPairingComboFailAnimation();
    void startContainerCompletedUpAnimation();
    void startContainerCompletedDownAnimation();
    void hurryAnimation();

    // Spells. Their ends are timed by actions on the companion itself, so `stopAllActions` calls them off.
    void throwGrenade();
    void viewContentSpell();
    void viewContentSpellEnd();
    void freezeTimeSpell();

    // At any time
    /// Turns its head to a point of the screen, unless it is busy.
    void lookAtPoint(engine::Vec2 point);
    void lookFrontAction();
    void cleanAnimation();
    void startEndLevelAnimation();
    void startGameOverAnimation();
    /// Rejoices without end.
    void repeatForeverHack();
    /// Back to rest, silencing every sound. An x-ray or a time stop that has begun runs its course.
    void reset();

private:
    using SpellStatus = AvatarSpellObserver::SpellStatus;

    void onEnter() override;
    void onExit() override;

    void perform(const engine::Action& action);
    void performThenIdle(const engine::Action& action);
    void react(SoundEffect sound, const engine::Action& action);
    void cast(const engine::Action& action);
    void report(SpellStatus status);
    void sequenceEnded();

    void launchBomb();
    void explode(engine::Vec2 place);
    void dropBomb();
    void viewContentSpellAction();
    void freezeTimeSpellAction();
    void freezeTimeSpellEnd();

    engine::Handle _sheet;
    engine::Sprite* _body;
    engine::Sprite* _shadow;
    engine::Weak<AvatarSpellObserver> _observer;
    engine::Weak<CCSequenceListener> _sequenceListener;
    engine::Handle _hum;
    int _sequence = 0;
    bool _spellRunning = false;
};
