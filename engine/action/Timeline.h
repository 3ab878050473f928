#pragma once

#include "engine/action/ActionScript.h"
#include "engine/base/Id.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One node's running actions and timers.
///
/// Stopping only marks an entry, so a callback may stop anything, itself included. Marked entries are swept at the
/// start of a step, which is also when new ones are admitted: nothing advances in the step that started it.
class Timeline {
public:
    explicit Timeline(Node& node) : _node(node) {}

    void run(const Action& action, Id tag);
    void stop(const Action& action);
    void stopTagged(Id tag);
    void stopActions();
    bool hasAction(Id tag) const;
    bool hasActions() const;
    void setSpeed(Id tag, float speed);
    void setPaused(bool paused) { _paused = paused; }

    void schedule(std::string_view name, float period, std::function<void()> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const { return findTimer(name) != nullptr; }

    /// Stops everything, and lets go of what the callbacks hold as soon as none of them is running.
    void clear();

    /// False when there is nothing to advance.
    bool beginStep();
    void advanceActions(float seconds);
    void advanceTimers(float seconds);

private:
    struct RunningAction {
        Action action;
        Id tag;
        Performer performer;
        std::unique_ptr<Playback> playback;
        double elapsed = 0;
        float speed = 1;
    };
    struct Timer {
        std::string name;
        float period;
        std::function<void()> callback;
        double elapsed = 0;
        bool stopped = false;
    };

    void advance(RunningAction& running, float seconds);
    Timer* findTimer(std::string_view name) const;
    void sweep();

    Node& _node;
    std::vector<std::unique_ptr<RunningAction>> _actions;
    std::vector<std::unique_ptr<Timer>> _timers;
    std::size_t _admittedActions = 0;
    std::size_t _admittedTimers = 0;
    bool _paused = false;
    bool _advancing = false;
};

} // namespace engine
