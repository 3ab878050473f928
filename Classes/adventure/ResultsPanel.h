#pragma once

#include "Classes/adventure/Earnings.h"
#include "engine/scene/Node.h"

class IncrementableScore;

/// The RESULTS heading, with the player's totals of experience, gold and score counting up under it.
class ResultsPanel final : public engine::Node {
public:
    /// The time it takes to fade in.
    static constexpr float kEntranceSeconds = 2.4f;

    /// It hangs from its position, which is the middle of the heading.
    static ResultsPanel* create(float width, const Earnings& totals, bool showsGold) {
        return engine::make<ResultsPanel>(width, totals, showsGold);
    }
    ResultsPanel(float width, const Earnings& totals, bool showsGold);

    /// A counter in the style of the results.
    static IncrementableScore* createCounter(int value);
    IncrementableScore* getExperienceCounter() const { return _experience; }
    IncrementableScore* getScoreCounter() const { return _score; }

    void count(const Earnings& earnings);
    /// Also lets each amount float off its counter.
    void countBonus(const Earnings& bonus);

private:
    struct Row;

    Node* addPlaque(engine::Size size, engine::Vec2 centre, float faceWait);
    IncrementableScore* addRow(const Row& row, int total);

    float _width;
    float _nextRowY;
    IncrementableScore* _experience = nullptr;
    IncrementableScore* _gold = nullptr;
    IncrementableScore* _score = nullptr;
};
