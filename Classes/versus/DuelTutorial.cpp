/*
 * Walks a new player through the lesson by alternating the guide's speeches with exercises. A
 * step's texts go to the guide, whose end of dialogue comes back through agentsEndsDialog; that
 * either has the owner lay out boxes or closes the lesson. The owner moves on with nextStep, so
 * the current step is the state that decides what each report means.
 */
#include "Classes/versus/DuelTutorial.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/Text.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

using Step = DuelTutorial::Step;

constexpr Transition kToMap = Transition::fade(1.5f);

std::vector<std::string> textsOf(Step step) {
    switch (step) {
        case Step::Greeting:
            return {
                format(translate("Hello %s, my name is Dovuzezu. I have summoned you to free Lumenfold from the "
                                 "shadows that are haunting us."),
                       CCSharedProfile::getSessionProfile()->getProfileName()),
                translate("Tap the boxes to open them and match their content to catch their magical ingredients.")};
        case Step::MoreBoxes:
            return {translate("That was easy!!! Let's see how you do it with more boxes and different contents...")};
        case Step::Farewell:
            return {translate("It seems that you are good, but when you're looking for ingredients, don't let the "
                              "boxes reach the ceiling."),
                    translate("Now the adventure begins, I'll be watching you and try to help you whenever I can."),
                    translate("Good Luck!")};
        case Step::Sparring:
            return {translate(
                        "Well done, but be careful in real combat - your enemy will also open boxes to attack you..."),
                    translate("From here the adventure begins, trust Vaze, he will always back you, I'll be watching "
                              "you and try to help you whenever I can.")};
        case Step::Skipped:
            return {translate("Congratulations, you are ready for the adventure."),
                    translate("I'll be around trying to help you. Good luck on your way through Lumenfold.")};
    }
    // Reached by a number that is no named step: nextStep after Sparring gives 4, which has no
    // words.
    return {};
}

} // namespace

DuelTutorial::DuelTutorial(Node& stage, int step, std::function<void(int)> layOut)
    : _stage(stage), _step(static_cast<Step>(step)), _layOut(std::move(layOut)) {}

void DuelTutorial::tutorialSequence(Step step) {
    // The guide is made once, at the first speech, and reused by later steps. Until then turnPage
    // and finish have to cope without him, as a skip may come first.
    if (!_guide) {
        _guide = _stage.addChild(CCAgente::create(this));
        _guide->setPosition({0, _guide->getHeight() / 2});
    }
    _step = step;
    const std::vector<std::string> texts = textsOf(step);
    if (texts.empty()) return;
    _guide->setTextArray(texts);
    // The first text waits 0.9 seconds for the guide to come in. At the greeting one more second
    // goes before that, so the words start after 1.9 seconds.
    _stage.run(sequence(delay(step == Step::Greeting ? 1 : 0), call(_guide, &CCAgente::appear), delay(0.9f),
                        call(_guide, &CCAgente::nextText)));
}

void DuelTutorial::nextStep() {
    tutorialSequence(static_cast<Step>(static_cast<int>(_step) + 1));
}

void DuelTutorial::turnPage() {
    if (_guide) _guide->doNext();
}

void DuelTutorial::skip() {
    // Set before finish, which reads the step to choose how the scene is left.
    _step = Step::Skipped;
    finish();
}

// Sparring matches neither branch, so the end of its speech starts nothing here and the guide is
// not sent away.
void DuelTutorial::agentsEndsDialog() {
    if (usesIngredients()) {
        _guide->dissappear();
        _layOut(static_cast<int>(_step));
    } else if (_step == Step::Farewell || _step == Step::Skipped) {
        finish();
    }
}

void DuelTutorial::finish() {
    if (_guide) _guide->dissappear();
    const auto profile = CCSharedProfile::getSessionProfile();
    // The tutorial counts as done even when skipped, and is saved before the scene changes.
    profile->setTutorial(true);
    profile->saveProfile();
    // A skipped lesson gives up its scene to the map, while a completed one has the map pushed
    // over it.
    if (_step == Step::Skipped) {
        director().replaceScene(routes::worldMap(), kToMap);
    } else {
        director().pushScene(routes::worldMap(), kToMap);
    }
}
