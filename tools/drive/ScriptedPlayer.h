#pragma once

#include "app/LaunchOptions.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class Game;
struct Sight;

/// Looks on at each step of a scripted player, to measure it. A step starts with the touches and keys that it handles.
class StepWatcher {
public:
    virtual ~StepWatcher() = default;

    virtual void stepStarted() {}
    /// Runs where a window would draw the frame.
    virtual void draw() {}
    virtual void stepEnded() {}
    /// The player went straight to a screen, as no person can. The change that follows is not one the game makes.
    virtual void screenOpened() {}
};

/// Plays the real game without a window, on a fixed clock and as fast as it can, by touches and keys alone.
///
/// The game launches at the first thing that needs it, so settings can be stored beforehand. An operation that
/// fails answers false and says why in `getError`.
class ScriptedPlayer {
public:
    static constexpr float kPatience = 30;
    /// The most clicks that one turn of the wheel may take, either way; each takes a step.
    static constexpr int kMostWheelClicks = 100;

    /// A simulation decodes pictures only when something is drawn, and opens no sound device. A run as in a window
    /// decodes them ahead, as the game does, and plays sound if there is a device.
    enum class Run { Simulation, AsInAWindow };

    /// Without a save folder in the options it plays in a temporary one, which goes with the player.
    explicit ScriptedPlayer(LaunchOptions options, std::uint64_t seed = 1, Run run = Run::Simulation);
    ~ScriptedPlayer();

    /// False when the pack or the save folder could not be had; nothing else may be called then.
    bool isReady() const { return _game != nullptr; }
    const std::string& getError() const { return _error; }
    /// Notes why something failed, and answers false. A file that the pack lacks, or holds damaged, is no failure of
    /// this kind: it ends the process there, with status 1, as it ends the game.
    bool fail(std::string why);

    // The game's life
    void launch();
    /// Quits in good order and starts again on the same saves.
    bool relaunch();
    /// Starts again as after a crash: only what had reached the disk is still there.
    bool killAndRelaunch();
    bool open(std::string_view screen, std::span<const int> arguments = {});
    void setInBackground(bool inBackground);
    bool hasQuit() const;

    // Time
    void step();
    void wait(float seconds);
    /// Runs until the condition holds and no scene change is under way.
    bool until(const std::function<bool()>& condition, float seconds = kPatience);
    /// These wait until the topmost label or sprite that `tapText` or `tapFrame` would touch takes a tap.
    bool untilText(std::string_view text, float seconds = kPatience);
    bool untilFrame(std::string_view frame, float seconds = kPatience);
    /// Game time since the player was made.
    double getSeconds() const;
    /// Null stops the watching. The watcher must outlive it.
    void watch(StepWatcher* watcher) { _watcher = watcher; }

    // Hands
    void tap(engine::Vec2 point);
    bool tapText(std::string_view text);
    bool tapFrame(std::string_view frame);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Turns the mouse wheel over the point by whole clicks, one a step; positive clicks turn it upwards. Fails for
    /// more than `kMostWheelClicks` either way.
    bool wheel(engine::Vec2 over, int clicks);
    void back();
    /// Answers the open text dialog.
    bool type(std::string_view text);

    /// Saves the screen at 640 x 960.
    bool shot(const std::filesystem::path& file);

private:
    bool start();
    /// Tells the watcher, once, that a step has begun, before the first touch or key that it handles is given.
    void beginStep();
    /// Runs until what `find` finds takes a tap. `showed` completes "no ... within" and "the ..., but took no tap".
    bool untilTapped(const std::function<std::optional<Sight>()>& find, float seconds, std::string_view showed);

    LaunchOptions _options;
    Run _run;
    std::filesystem::path _temporaryFolder;
    /// The temporary folder goes also when the pack ends the game.
    engine::Handle _removalOnStop;
    std::unique_ptr<Game> _game;
    std::string _error;
    long _steps = 0;
    bool _launched = false;
    StepWatcher* _watcher = nullptr;
    bool _stepBegun = false;
};
