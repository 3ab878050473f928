#pragma once

#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// A simulated engine without the game, showing one empty scene. Its pack is an empty folder of its own, and what it
/// lacks is only noted.
class EngineFixture : public testing::Test {
protected:
    EngineFixture()
        : _engine({.resourceFolder = pack.path(),
                   .saveFolder = _saves.path(),
                   .simulation = true,
                   .recordsBrokenResources = true},
                  openSettings()) {
        scene = engine::Scene::create();
        engine::director().pushScene(scene);
        step();
    }

    void step(int steps = 1) {
        while (steps-- > 0) _engine.step();
    }
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds / engine::kStepSeconds))); }

    TemporaryFolder pack;
    engine::Scene* scene = nullptr;

private:
    std::unique_ptr<engine::Settings> openSettings() {
        std::string error;
        return engine::Settings::open(_saves.path(), error);
    }

    TemporaryFolder _saves;
    engine::Engine _engine;
};
