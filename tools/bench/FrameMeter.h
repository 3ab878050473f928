#pragma once

#include "tools/bench/DirectReplay.h"
#include "tools/bench/Measures.h"
#include "tools/drive/ScriptedPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
class Texture;
} // namespace engine

/// Draws every step of a scripted player off screen, as a window would, and times its parts. Each frame is then drawn
/// once more by handing its shapes straight to SDL, which is what the whole frame is compared with.
class FrameMeter final : public StepWatcher {
public:
    static constexpr float kPixelsPerPoint = 2;
    /// A screen that has just come in may still be fetching what it shows: its first half second counts as the change.
    static constexpr int kSettlingSteps = 30;

    /// One frame, in seconds.
    struct Frame {
        double logic = 0;    ///< Input, actions, timers, physics and the scene change.
        double building = 0; ///< Gathering the draw list.
        double whole = 0;    ///< The whole step, drawing and finishing included.
        double directly = 0; ///< The same shapes handed straight to SDL, and finished.
        int drawCalls = 0;
    };
    /// The longest that one step took while the screen changed, or in the half second after.
    struct SceneChange {
        std::string from;
        std::string to;
        double seconds = 0;
    };

    /// Drawing starts when something is first drawn, so making a meter opens nothing. Make it on a running game.
    FrameMeter();
    ~FrameMeter() override;

    /// Frames from now on are drawn and measured; the ones before are forgotten.
    void startScenario();
    /// Draws only one step in so many, and none for 0. Steps that are not drawn still count for scene changes.
    void drawEvery(int steps) { _drawEvery = steps; }
    const std::vector<Frame>& getFrames() const { return _frames; }
    /// The slowest scene change seen since the meter was made, or since it was last forgotten.
    const SceneChange& getSlowestSceneChange() const { return _slowestChange; }
    void forgetSceneChanges() { _slowestChange = {}; }

    void stepStarted() override;
    void draw() override;
    void stepEnded() override;
    void screenOpened() override { _openedByScript = true; }

private:
    bool drawFrame(Frame& frame);
    /// Waits until the driver has drawn everything that it was given.
    void finish();

    std::shared_ptr<engine::Texture> _canvas;
    DirectReplay _replay;
    std::vector<Frame> _frames;
    SceneChange _slowestChange;
    Frame _frame;
    BenchClock::time_point _stepStart;
    double _notOurs = 0; ///< Time spent on the yardstick inside the step.
    const engine::Scene* _sceneAtStart = nullptr;
    std::string _steadyScreen; ///< What showed when no scene was changing.
    bool _changingAtStart = false;
    bool _openedByScript = false; ///< The change under way is the scripted player's own cut, which is not measured.
    int _stepsSettled = kSettlingSteps + 1;
    int _drawEvery = 1;
    long _steps = 0;
    bool _drawn = false;
};
