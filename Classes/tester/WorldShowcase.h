#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

class Avatar;
class Picker;
struct LevelDefinition;

/// The test scene's boxes mode: one world's background, music and four ingredients, each of which dances when touched.
class WorldShowcase final : public engine::Layer {
public:
    /// It is empty until `setWorld`. The companion cheers the dances.
    static WorldShowcase* create(engine::Vec2 pickerPlace, Avatar* companion) {
        return engine::make<WorldShowcase>(pickerPlace, companion);
    }
    WorldShowcase(engine::Vec2 pickerPlace, Avatar* companion);

    /// One past either end comes back in at the other. The castle's rooms and the tutorial have no boxes.
    void setWorld(int world);
    void startEndAnimation(int ingredient);
    void touchBegan(const engine::Touch& touch);

private:
    void addBoxes(const LevelDefinition& definition);

    engine::Handle _sheets;
    engine::Weak<Avatar> _companion;
    Node* _scenery;
    Picker* _worldPicker;
    std::vector<Node*> _boxes; ///< By ingredient.
    int _world = 0;
};
