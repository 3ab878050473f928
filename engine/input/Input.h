#pragma once

#include "engine/input/Listener.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Takes fingers and keys from a window or a script to the listeners, topmost first.
class Input {
public:
    /// The device's own number for a finger; listeners see a small id instead.
    using Finger = std::int64_t;

    void touchBegan(Finger finger, Vec2 location);
    void touchMoved(Finger finger, Vec2 location);
    void touchEnded(Finger finger, Vec2 location);
    void cancelTouches();
    /// A whole pinch at once: two fingers around `centre` spread by `factor` and are cancelled. Only multi-touch
    /// listeners hear it, so it presses nothing.
    void pinch(Vec2 centre, float factor);
    /// The mouse wheel, turned by `clicks` (positive upwards) over `location`. It goes down the listeners as a touch
    /// would, to the first that takes it; when none does, it pinches, spreading for upward clicks. Nothing hears it
    /// while a finger is down.
    void wheel(Vec2 location, float clicks);

    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(std::string_view text);

private:
    using Records = std::vector<std::shared_ptr<ListenerRecord>>;

    struct Contact {
        Finger finger;
        Touch touch;
        Records followers;
    };
    enum class Phase { Moved, Ended, Cancelled };

    static void collect(Node& node, Records& records);
    static Records listenersOnScreen();
    static Records offer(const Touch& touch);
    static bool offerWheel(Vec2 location, float clicks);
    static void follow(const Contact& contact, Phase phase);
    static void sendKey(Key key, std::function<void(KeyEvent&)> KeyHandlers::*callback);

    Contact* moveContact(Finger finger, Vec2 location);
    int freeTouchId() const;

    std::vector<Contact> _contacts;
};

Input& input();

} // namespace engine
