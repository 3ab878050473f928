/*
 * Carries finger, wheel and key events to the callbacks of the listeners on screen. A new touch,
 * wheel turn or key gathers the listeners afresh, the overlay's before the running scene's, and
 * walks down them until something takes the event. Whoever accepts a touch is stored with it in
 * `_contacts`, so its moves and its end go to those followers alone, wherever the finger is by
 * then. The gathered lists share ownership of the records, so a callback can drop listeners while
 * a list is being walked.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Half of the starting gap: the two made-up fingers begin 80 points apart, level with the centre.
constexpr Vec2 kPinchReach{40, 0};
constexpr float kSpreadPerWheelClick = 1.06f;

/// Asked again before every call, since any callback may remove or disable any listener.
bool isListening(const ListenerRecord& record) {
    return record.node && record.enabled && record.node->isRunning();
}

// Null both for a silent listener and for one of another kind, so one test covers both.
template <class Handlers>
const Handlers* handlersOf(const ListenerRecord& record) {
    return isListening(record) ? std::get_if<Handlers>(&record.handlers) : nullptr;
}

/// Single-touch listeners by their priority, then everyone else.
int touchRank(const std::shared_ptr<ListenerRecord>& record) {
    const auto* handlers = std::get_if<TouchHandlers>(&record->handlers);
    return handlers ? handlers->priority : std::numeric_limits<int>::max();
}

} // namespace

// Runs against the drawing order and relies on the children being sorted by `_zOrder`: with
// children at -1, 0 and 2 it visits 2, 0, the node's own listeners, then -1.
void Input::collect(Node& node, Records& records) {
    auto child = node._children.rbegin();
    for (; child != node._children.rend() && (*child)->_zOrder >= 0; ++child) collect(**child, records);
    for (auto listener = node._listeners.rbegin(); listener != node._listeners.rend(); ++listener) {
        if (auto record = listener->lock()) records.push_back(std::move(record));
    }
    for (; child != node._children.rend(); ++child) collect(**child, records);
}

Input::Records Input::listenersOnScreen() {
    Records records;
    collect(*director().getOverlay(), records);
    const auto overlayListeners = std::ssize(records);
    if (Scene* scene = director().getRunningScene(); scene && !director().isChangingScene()) collect(*scene, records);
    // Sorts the scene's part alone, so even a priority of -5 there stays behind the overlay. Being
    // stable, the sort leaves equal ranks in the order `collect` found them.
    std::ranges::stable_sort(records.begin() + overlayListeners, records.end(), {}, touchRank);
    return records;
}

// Touches

void Input::touchBegan(Finger finger, Vec2 location) {
    // A finger reported down twice is lifted first, so that `_contacts` does not hold it twice.
    touchEnded(finger, location);
    const Touch touch{freeTouchId(), location, location, location};
    Records followers = offer(touch);
    // Kept even without followers: the finger still occupies its id and holds off the wheel and
    // pinches.
    _contacts.push_back({finger, touch, std::move(followers)});
}

Input::Records Input::offer(const Touch& touch) {
    Records followers;
    for (const auto& record : listenersOnScreen()) {
        if (const auto* single = handlersOf<TouchHandlers>(*record)) {
            if (!single->began || !single->began(touch)) continue;
            followers.push_back(record);
            // In the scene this also shuts out the multi-touch listeners, which rank behind the
            // single-touch ones.
            if (single->swallows) break;
        } else if (const auto* multiple = handlersOf<FingerHandlers>(*record)) {
            if (multiple->began) multiple->began(touch);
            followers.push_back(record);
        }
    }
    return followers;
}

void Input::touchMoved(Finger finger, Vec2 location) {
    // A copy, because a callback may change `_contacts` and leave the pointer dangling.
    if (const Contact* contact = moveContact(finger, location)) follow(Contact(*contact), Phase::Moved);
}

void Input::touchEnded(Finger finger, Vec2 location) {
    const Contact* contact = moveContact(finger, location);
    if (!contact) return;
    const Contact lifted = *contact;
    // Taken out before anyone is told, so a callback that cancels all touches does not end this
    // one a second time.
    std::erase_if(_contacts, [finger](const Contact& each) { return each.finger == finger; });
    follow(lifted, Phase::Ended);
}

void Input::cancelTouches() {
    for (const Contact& contact : std::exchange(_contacts, {})) follow(contact, Phase::Cancelled);
}

void Input::pinch(Vec2 centre, float factor) {
    if (!_contacts.empty()) return;
    Records listeners = listenersOnScreen();
    std::erase_if(listeners, [](const auto& record) { return !handlersOf<FingerHandlers>(*record); });

    std::vector<Contact> fingers;
    for (const Vec2 place : {centre - kPinchReach, centre + kPinchReach}) {
        const int id = static_cast<int>(fingers.size());
        fingers.push_back({id, {id, place, place, place}, listeners});
        for (const auto& record : listeners) {
            const auto* handlers = handlersOf<FingerHandlers>(*record);
            if (handlers && handlers->began) handlers->began(fingers.back().touch);
        }
    }
    for (Contact& finger : fingers) {
        // Around x = 100 with a factor of 1.5, the fingers go from 60 and 140 to 40 and 160, while
        // `previous` keeps the start.
        finger.touch.location = centre + (finger.touch.start - centre) * factor;
        follow(finger, Phase::Moved);
    }
    for (const Contact& finger : fingers) follow(finger, Phase::Cancelled);
}

void Input::wheel(Vec2 location, float clicks) {
    if (!_contacts.empty() || clicks == 0) return;
    // Clicks multiply: 2 give 1.06 * 1.06 = 1.1236, and -1 gives about 0.943, which draws the
    // fingers together.
    if (!offerWheel(location, clicks)) pinch(location, std::pow(kSpreadPerWheelClick, clicks));
}

bool Input::offerWheel(Vec2 location, float clicks) {
    for (const auto& record : listenersOnScreen()) {
        const auto* handlers = handlersOf<TouchHandlers>(*record);
        if (handlers && handlers->wheel && handlers->wheel(location, clicks)) return true;
    }
    return false;
}

void Input::follow(const Contact& contact, Phase phase) {
    if (director().isChangingScene()) return;
    const auto tell = [&](const auto* handlers) {
        if (!handlers) return;
        const TouchCallback& callback = phase == Phase::Moved   ? handlers->moved
                                        : phase == Phase::Ended ? handlers->ended
                                                                : handlers->cancelled;
        if (callback) callback(contact.touch);
    };
    for (const auto& record : contact.followers) {
        tell(handlersOf<TouchHandlers>(*record));
        tell(handlersOf<FingerHandlers>(*record));
    }
}

// The pointer holds only until `_contacts` changes; null means that the finger is not down.
Input::Contact* Input::moveContact(Finger finger, Vec2 location) {
    const auto found = std::ranges::find(_contacts, finger, &Contact::finger);
    if (found == _contacts.end()) return nullptr;
    found->touch.previous = std::exchange(found->touch.location, location);
    return &*found;
}

// The lowest number not in use: with 0 and 2 down, the next finger gets 1.
int Input::freeTouchId() const {
    int id = 0;
    while (std::ranges::any_of(_contacts, [id](const Contact& contact) { return contact.touch.id == id; })) ++id;
    return id;
}

// Keys

void Input::keyPressed(Key key) {
    sendKey(key, &KeyHandlers::pressed);
}

void Input::keyReleased(Key key) {
    sendKey(key, &KeyHandlers::released);
}

void Input::sendKey(Key key, std::function<void(KeyEvent&)> KeyHandlers::*callback) {
    KeyEvent event{key};
    for (const auto& record : listenersOnScreen()) {
        const auto* handlers = handlersOf<KeyHandlers>(*record);
        if (handlers && handlers->*callback) (handlers->*callback)(event);
        if (event.stopped) return;
    }
}

void Input::textTyped(std::string_view text) {
    for (const auto& record : listenersOnScreen()) {
        const auto* handlers = handlersOf<KeyHandlers>(*record);
        if (handlers && handlers->typed) return handlers->typed(text);
    }
}

} // namespace engine
