/*
 * Keeps a node's running actions and named timers and moves them on step by step. Stopping an
 * entry only marks it, because a callback may do so while the lists are being walked; sweep()
 * erases the marked ones later. beginStep() comes first in a step: it sweeps and notes how many
 * entries are admitted, so what a callback adds waits for the next step.
 */
#include "engine/action/Timeline.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Timeline::run(const Action& action, Id tag) {
    _actions.push_back(std::make_unique<RunningAction>(RunningAction{action, tag, {_node}}));
}

void Timeline::stop(const Action& action) {
    for (const auto& running : _actions) running->performer.stopped |= running->action == action;
}

void Timeline::stopTagged(Id tag) {
    for (const auto& running : _actions) running->performer.stopped |= running->tag == tag;
}

void Timeline::stopActions() {
    for (const auto& running : _actions) running->performer.stopped = true;
    _paused = false;
}

bool Timeline::hasAction(Id tag) const {
    return std::ranges::any_of(_actions,
                               [tag](auto& running) { return running->tag == tag && !running->performer.stopped; });
}

bool Timeline::hasActions() const {
    return std::ranges::any_of(_actions, [](auto& running) { return !running->performer.stopped; });
}

void Timeline::setSpeed(Id tag, float speed) {
    for (const auto& running : _actions) {
        if (running->tag == tag) running->speed = speed;
    }
}

void Timeline::schedule(std::string_view name, float period, std::function<void()> callback) {
    if (Timer* timer = findTimer(name)) {
        // A timer already running under this name keeps its callback and its elapsed time; the new
        // callback is dropped.
        timer->period = period;
        return;
    }
    _timers.push_back(std::make_unique<Timer>(Timer{std::string(name), period, std::move(callback)}));
}

void Timeline::unschedule(std::string_view name) {
    if (Timer* timer = findTimer(name)) timer->stopped = true;
}

void Timeline::clear() {
    stopActions();
    for (const auto& timer : _timers) timer->stopped = true;
    // In mid-advance the callback that led here may belong to an entry on the list, so erasing
    // waits until the loop has ended.
    if (!_advancing) sweep();
}

bool Timeline::beginStep() {
    sweep();
    _admittedActions = _actions.size();
    _admittedTimers = _timers.size();
    return !_actions.empty() || !_timers.empty();
}

void Timeline::advanceActions(float seconds) {
    _advancing = true;
    for (std::size_t i = 0; i < _admittedActions && !_paused && _node.isRunning(); ++i) advance(*_actions[i], seconds);
    _advancing = false;
    if (!_node.isRunning()) sweep();
}

void Timeline::advance(RunningAction& running, float seconds) {
    if (running.performer.stopped) return;
    const ActionScript& script = running.action.getScript();
    if (!running.playback) running.playback = script.begin(_node);

    running.elapsed += seconds * running.speed;
    if (running.elapsed < script.getDuration() - kTimeTolerance) {
        running.playback->seek(running.performer, running.elapsed);
    } else {
        running.playback->finish(running.performer);
        // Marked after finishing, so a callback run by finish still finds the action in
        // hasActions().
        running.performer.stopped = true;
    }
}

void Timeline::advanceTimers(float seconds) {
    _advancing = true;
    for (std::size_t i = 0; i < _admittedTimers && _node.isRunning(); ++i) {
        Timer& timer = *_timers[i];
        timer.elapsed += seconds;
        if (timer.stopped || timer.elapsed < timer.period - kTimeTolerance) continue;
        // The remainder carries over: with a period of 0.5 and steps of 0.2, the timer fires at
        // 0.6 and keeps 0.1. A period no longer than the step fires once a step and keeps nothing.
        timer.elapsed = timer.period > seconds ? timer.elapsed - timer.period : 0;
        timer.callback();
    }
    _advancing = false;
    if (!_node.isRunning()) sweep();
}

Timeline::Timer* Timeline::findTimer(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_timers, [name](auto& timer) { return timer->name == name && !timer->stopped; });
    return found == _timers.end() ? nullptr : found->get();
}

void Timeline::sweep() {
    // Erasing shifts the entries, so the admitted count no longer fits; zero ends this step's loop
    // over them until beginStep() counts again.
    if (std::erase_if(_actions, [](auto& running) { return running->performer.stopped; }) > 0) _admittedActions = 0;
    if (std::erase_if(_timers, [](auto& timer) { return timer->stopped; }) > 0) _admittedTimers = 0;
}

} // namespace engine
