#pragma once

#include "Classes/core/GameApplication.h"
#include "app/LaunchOptions.h"
#include "app/PlatformSetUp.h"
#include "engine/storage/Settings.h"

#include <memory>

/// One run of the game on the desktop: the engine, the platform part and the application, put together.
class Game final : public engine::Application {
public:
    enum class Mode { Window, Simulation };

    /// The settings store to start a game on. Null, with a one-line `error`, when it or the pack cannot be had, and
    /// the reason when the store is what failed.
    static std::unique_ptr<engine::Settings> prepare(const LaunchOptions& options, std::string& error,
                                                     engine::Settings::Failure* reason = nullptr);
    /// As `prepare`, and a store that cannot be had is also told to the player in a box, where there is a display.
    static std::unique_ptr<engine::Settings> prepareTellingThePlayer(const LaunchOptions& options, std::string& error);
    /// Everything is ready, but nothing is launched.
    Game(const LaunchOptions& options, Mode mode, std::unique_ptr<engine::Settings> settings);

    /// Launches the application, and goes on to the screen that the options name, if any.
    bool didFinishLaunching() override;
    /// The save as the player quits: what it could not store is lost, so a box tells them, where there is a display.
    void saveTellingThePlayer();
    void didEnterBackground() override { _application.didEnterBackground(); }
    void willEnterForeground() override { _application.willEnterForeground(); }

private:
    std::string _firstScreen;
    engine::Engine _engine;
    engine::Handle _saveNotices; ///< Stops watching the store before the engine closes it.
    PlatformSetUp _platform;
    engine::Handle _onlineSession; ///< Hangs up after the scenes have gone, while the engine is still there.
    GameApplication _application;
};
