#pragma once

#include "Classes/core/StaticUtils.h"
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

    /// Where the word stands from the band's middle, and in which font. The level's hangs below the band.
    struct Caption {
        float rise = -88;
        const char* font = StaticUtils::restTextFontNameForLabel();
    };

    /// The ingredient is one of the loaded world's.
    static CompletionShow* create(int ingredient, int containersLeft, Cues cues, Caption caption) {
        return engine::make<CompletionShow>(ingredient, containersLeft, std::move(cues), caption);
    }
    /// With the level's caption.
    static CompletionShow* create(int ingredient, int containersLeft, Cues cues) {
        return create(ingredient, containersLeft, std::move(cues), Caption());
    }
    CompletionShow(int ingredient, int containersLeft, Cues cues, Caption caption);

    float getBandHeight() const { return _band->getHeight(); }

private:
    void sweepBand();
    void addCaption(int containersLeft, Caption caption);
    void addDancer(int ingredient, const Cues& cues);

    engine::Handle _sheet;
    Node* _band;
};
