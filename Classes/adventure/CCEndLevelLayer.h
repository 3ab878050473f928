#pragma once

#include "Classes/adventure/DuelOutcome.h"
#include "Classes/adventure/LevelOutcome.h"
#include "Classes/ui/SpriteButton.h"

class IncrementableScore;

/// The results of a won level or duel, laid over its scene. It pays the rewards into the profile and saves it.
class CCEndLevelLayer final : public engine::Layer, public SpriteButtonListener {
public:
    /// A level's results. With `evaluate` the objectives are judged and recorded. GO leaves the level's scene.
    static CCEndLevelLayer* create(bool evaluate, LevelOutcome outcome) {
        return engine::make<CCEndLevelLayer>(evaluate, std::move(outcome));
    }
    /// A duel's card. GO reaches the listener with `goCommand`; without a listener it leaves the scene.
    static CCEndLevelLayer* createVersus(const DuelOutcome& outcome, engine::Id goCommand,
                                         SpriteButtonListener* goListener) {
        return engine::make<CCEndLevelLayer>(outcome, goCommand, goListener);
    }
    CCEndLevelLayer(bool evaluate, LevelOutcome outcome);
    CCEndLevelLayer(const DuelOutcome& outcome, engine::Id goCommand, SpriteButtonListener* goListener);

    // The level's own counters, which run down to 0 as their gold and score are paid
    void setGameGoldCounter(IncrementableScore* counter);
    void setGameScoreCounter(IncrementableScore* counter);

    void doAction(SpriteButton* button) override;
};
