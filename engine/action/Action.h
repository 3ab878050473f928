#pragma once

#include <memory>

namespace engine {

class ActionScript;

/// What a node should do over time. It is a value that never changes: keep it, run it again, run it on several
/// nodes at once. The builders are in Actions.h. A default action does nothing and takes no time.
class Action {
public:
    Action();
    explicit Action(std::shared_ptr<const ActionScript> script) : _script(std::move(script)) {}

    /// In seconds; infinite for an action that repeats for ever.
    float getDuration() const;
    /// Plays backwards: parts in the opposite order, relative changes undone, fades in and out swapped.
    /// An action that heads for an absolute value has no way back and stays as it is.
    Action reversed() const;

    const ActionScript& getScript() const { return *_script; }
    /// Copies of one action are the same action.
    bool operator==(const Action&) const = default;

private:
    std::shared_ptr<const ActionScript> _script;
};

} // namespace engine
