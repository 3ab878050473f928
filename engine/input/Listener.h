#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>
#include <variant>

namespace engine {

/// One finger on the screen, in points.
struct Touch {
    int id = 0; ///< Small, and used again once the finger has lifted.
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

using TouchCallback = std::function<void(const Touch&)>;
/// The mouse wheel turned by `clicks` over `location`: positive away from the player, that is upwards, and a part of a
/// click from a smooth wheel. Answers whether the listener took it, which keeps it from everything below.
using WheelCallback = std::function<bool(Vec2 location, float clicks)>;

/// A single-touch listener. Only a touch that `began` claims, by answering true, reaches the other callbacks.
struct TouchHandlers {
    std::function<bool(const Touch&)> began = {};
    TouchCallback moved = {};
    TouchCallback ended = {};
    TouchCallback cancelled = {};
    WheelCallback wheel = {};
    bool swallows = true; ///< A claimed touch goes no further.
    int priority = 0;     ///< 0 follows the drawing order; negative is heard before those, positive after.
};

/// A multi-touch listener.
struct FingerHandlers {
    TouchCallback began = {};
    TouchCallback moved = {};
    TouchCallback ended = {};
    TouchCallback cancelled = {};
};

enum class Key { Back, Enter, Backspace, Other };

struct KeyEvent {
    /// Keeps the key from the listeners further down.
    void stop() { stopped = true; }

    Key key = Key::Other;
    bool stopped = false;
};

struct KeyHandlers {
    std::function<void(KeyEvent&)> pressed = {};
    std::function<void(KeyEvent&)> released = {};
    /// Typed UTF-8 text; only the topmost listener that wants it gets it.
    std::function<void(std::string_view)> typed = {};
};

class Node;

/// What the input dispatcher knows of a listener.
struct ListenerRecord {
    std::variant<TouchHandlers, FingerHandlers, KeyHandlers> handlers;
    Node* node = nullptr; ///< Null once the listener or its node has gone.
    bool enabled = true;
};

/// A registered touch or key listener. Dropping it unregisters it, even in the middle of an event.
class [[nodiscard]] Listener {
public:
    Listener() = default;
    explicit Listener(std::shared_ptr<ListenerRecord> record) : _record(std::move(record)) {}
    Listener(Listener&&) noexcept = default;
    Listener& operator=(Listener other) noexcept {
        _record.swap(other._record);
        return *this;
    }
    ~Listener() { reset(); }

    void reset() {
        if (_record) _record->node = nullptr;
        _record.reset();
    }
    /// Does nothing while no listener is registered.
    void setEnabled(bool enabled) {
        if (_record) _record->enabled = enabled;
    }
    bool isEnabled() const { return _record && _record->enabled; }
    explicit operator bool() const { return _record != nullptr; }

private:
    std::shared_ptr<ListenerRecord> _record;
};

} // namespace engine
