#pragma once

#include "Classes/core/StaticCrossPlatform.h"
#include "engine/Engine.h"
#include "engine/base/Handle.h"

/// The game as the engine sees it: it launches into the splash, and rests while in the background.
class GameApplication final : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    StaticCrossPlatform _bridge;
    engine::Handle _commonSheet;
};
