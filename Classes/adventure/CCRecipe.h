#pragma once

#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

class CCSequenceListener;
struct LevelDefinition;

/// The sheet that lies over a level before it starts: what to collect, in what time, and the three objectives.
class CCRecipe final : public engine::Layer, public SpriteButtonListener {
public:
    /// GO and the back key report the sequence finished, and the listener removes the sheet. Without a listener it
    /// removes itself. The ingredients are those of the loaded world.
    static CCRecipe* create(const LevelDefinition& definition, engine::Id sequence, CCSequenceListener* listener) {
        return engine::make<CCRecipe>(definition, sequence, listener);
    }
    CCRecipe(const LevelDefinition& definition, engine::Id sequence, CCSequenceListener* listener);

    void doAction(SpriteButton* button) override;
    void myKeyBackClicked();

private:
    // From the top down. Each takes the height at which the one before ended, and answers where it ends.
    float addHeader(const LevelDefinition& definition);
    float addIngredients(const LevelDefinition& definition, float top);
    void addObjectives(const LevelDefinition& definition, float top);

    void addTimeAndCount(const LevelDefinition& definition, float y, float countX);
    void addGoButton();

    engine::Handle _sheet;
    engine::Node* _window;
    engine::Weak<CCSequenceListener> _listener;
    int _sequence;
    engine::Listener _touches;
    engine::Listener _keys;
};
