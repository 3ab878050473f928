#pragma once

#include "engine/action/Action.h"

#include <memory>

// The inside of an action. A script says what happens; a playback is one node's way through it.
namespace engine {

class Node;

/// Steps are sixtieths of a second and durations are decimals; moments closer than this are the same moment.
constexpr double kTimeTolerance = 1e-5;

/// The node that plays an action, and whether a callback has stopped it meanwhile.
struct Performer {
    Node& node;
    bool stopped = false;
};

class Playback {
public:
    virtual ~Playback() = default;

    /// Shows the moment `seconds` after the start. An ease may overshoot either end.
    virtual void seek(Performer& performer, double seconds) = 0;
    /// Does whatever is left and lands exactly on the end. Called once.
    virtual void finish(Performer& performer) = 0;
};

class ActionScript {
public:
    explicit ActionScript(double duration) : _duration(duration > 0 ? duration : 0) {}
    virtual ~ActionScript() = default;

    double getDuration() const { return _duration; }
    /// The playback may refer to the script, which outlives it.
    virtual std::unique_ptr<Playback> begin(Node& node) const = 0;
    /// `self` is the action that holds this script.
    virtual Action reversed(const Action& self) const { return self; }

private:
    double _duration;
};

} // namespace engine
