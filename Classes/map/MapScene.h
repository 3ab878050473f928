#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

/// The screen on which the adventure travels through its eight worlds. It is built from the profile each time it comes
/// on screen and taken down when it leaves, so nothing that it has started outlives a visit; only the pictures that it
/// showed stay loaded in between.
class MapScene final : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::with(engine::make<MapScene>()); }

private:
    void onEnter() override;
    void onExit() override;

    engine::Handle _sheet;
    engine::Handle _shownBefore;
};
