#pragma once

#include "Classes/ui/CCAgente.h"

/// The first lesson: the guide talks, the player clears a few boxes, and so on until the world map opens.
class DuelTutorial final : public engine::Watchable, public CCAgentListener {
public:
    enum class Step {
        Greeting = 0,  ///< Then one pair of ingredients.
        MoreBoxes = 1, ///< Then four pairs.
        Farewell = 2,
        Sparring = 3, ///< With spells, which are cast. The usual lesson does not come to it.
        Skipped = 13,
    };

    /// `layOut` is called when the guide has said what an exercise is about.
    DuelTutorial(engine::Node& stage, int step, std::function<void(int step)> layOut);

    Step getStep() const { return _step; }
    void setStep(Step step) { _step = step; }
    bool usesIngredients() const { return _step == Step::Greeting || _step == Step::MoreBoxes; }
    /// Whether the step is over when its boxes have gone.
    bool isExercise() const { return usesIngredients() || _step == Step::Sparring; }

    /// The guide comes and says what he has to say at that step.
    void tutorialSequence(Step step);
    void nextStep();
    /// What a tap anywhere does.
    void turnPage();
    void skip();

    void agentsEndsDialog() override;

private:
    void finish();

    engine::Node& _stage;
    Step _step;
    std::function<void(int)> _layOut;
    CCAgente* _guide = nullptr;
};
