#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Node.h"

#include <functional>

/// The show for an ingredient whose container is full: a band sweeps in and the ingredient dances on it, over a word on
/// how many are left. Its position is the band's left middle. It removes itself.
class CompletionShow final : public engine::Node {
public:
    /// Each may be empty.
    struct Cues {
        std::function<void()> enters = {};
        std::function<void()> leaves = {};
        std::function<void()> ended = {};
    };

    /// The ingredient is one of the loaded world's.
    static CompletionShow* create(int ingredient, int containersLeft, Cues cues) {
        return engine::make<CompletionShow>(ingredient, containersLeft, std::move(cues));
    }
    CompletionShow(int ingredient, int containersLeft, Cues cues);

    float getBandHeight() const { return _band->getHeight(); }

private:
    void sweepBand();
    void addCaption(int containersLeft);
    void addDancer(int ingredient, const Cues& cues);

    engine::Handle _sheet;
    Node* _band;
};
