#pragma once

#include "Classes/core/GameApplication.h"
#include "app/LaunchOptions.h"
#include "app/PlatformSetUp.h"

#include <memory>

/// One run of the game on the desktop: the engine, the platform part and the application, put together.
class Game final : public engine::Application {
public:
    enum class Mode { Window, Simulation };

    /// Everything is ready but nothing is launched. Null, with a one-line `error`, when the pack or the saves
    /// cannot be had.
    static std::unique_ptr<Game> open(const LaunchOptions& options, Mode mode, std::string& error);

    /// Launches the application, and goes on to the screen that the options name, if any.
    bool didFinishLaunching() override;
    void didEnterBackground() override { _application.didEnterBackground(); }
    void willEnterForeground() override { _application.willEnterForeground(); }

private:
    Game(const LaunchOptions& options, Mode mode, std::unique_ptr<engine::Settings> settings);

    std::string _firstScreen;
    engine::Engine _engine;
    PlatformSetUp _platform;
    engine::Handle _onlineSession; ///< Hangs up after the scenes have gone, while the engine is still there.
    GameApplication _application;
};
