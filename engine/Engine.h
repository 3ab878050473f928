#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Settings;

/// The engine always advances by this much, whatever the display does.
constexpr float kStepSeconds = 1.0f / 60;

/// What the engine runs: the game's side of launching and of going to the background.
class Application {
public:
    virtual ~Application() = default;

    /// Runs the first scene. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

struct EngineOptions {
    std::filesystem::path resourceFolder;
    std::filesystem::path saveFolder;
    std::string language = "en"; ///< Two-letter code of the device's language.
    Size screenSize{320, 480};   ///< The design area, in points.
    bool simulation = false;     ///< No window and no sound: nothing is decoded until something is drawn.
    /// A missing or damaged file of the pack is noted and the engine goes on, where otherwise it ends the game. Only
    /// tests of the loaders want that.
    bool recordsBrokenResources = false;
};

/// Owns the engine's services for one run. One exists at a time; `director()`, `files()` and the like reach into it.
class Engine {
public:
    Engine(EngineOptions options, std::unique_ptr<Settings> settings);
    ~Engine();

    static Engine& current();
    const EngineOptions& getOptions() const { return _options; }

    /// One step: posted work and network results, actions, timers, the scene change, `draw`, the end of the frame.
    void step(const std::function<void()>& draw = {});
    /// Takes every scene down, so that the game can go while the services are still there.
    void closeScenes();

    /// Hands work to the start of the next step. Safe from any thread; dropped when no engine runs.
    static void post(std::function<void()> work);

    struct Services;

private:
    EngineOptions _options;
    std::unique_ptr<Services> _services;
};

Size screenSize();
inline float screenWidth() {
    return screenSize().width;
}
inline float screenHeight() {
    return screenSize().height;
}
inline Vec2 screenCentre() {
    return screenSize().centre();
}

} // namespace engine
