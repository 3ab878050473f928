/*
 * Implements the scene tree: ownership, entering and leaving the screen, transforms, drawing, and
 * the links to actions and input. Children are held by reference and sorted by z, and `visit`
 * relies on that order. Entering and leaving spread from a node through its subtree, and handlers
 * may change the tree meanwhile, so those walks use copies and check again. Actions and timers
 * live in a `Timeline` that is made on first use.
 */
#include "engine/scene/Node.h"

#include "engine/action/Actions.h"
#include "engine/action/Timeline.h"

#include <algorithm>

namespace engine {
namespace {

// Integer division rounds down: 128 dimmed by 128 gives 64, while 255 leaves a value as it is.
// Both inputs must lie in 0 to 255 for the result to fit.
std::uint8_t dim(int value, int by) {
    return static_cast<std::uint8_t>(value * by / 255);
}

/// Shortens everything across the tilted axis, as a card looks when it is turned.
Transform cardTurn(float degrees, float tilt) {
    const Vec2 across{std::cos(toRadians(tilt)), -std::sin(toRadians(tilt))};
    // The identity plus a loss along `across`. At 60 degrees and no tilt the loss is (-0.5, 0), so
    // widths halve and heights stay; at 90 degrees the width vanishes.
    const Vec2 loss = across * (std::cos(toRadians(degrees)) - 1);
    return {Vec2{1, 0} + loss * across.x, Vec2{0, 1} + loss * across.y, {}};
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // Children and listener records may be held elsewhere and outlive the node, so their pointers
    // back to it are cleared.
    for (Node* child : _children) child->_parent = nullptr;
    for (const auto& listener : _listeners) {
        if (const auto record = listener.lock()) record->node = nullptr;
    }
}

// The tree

void Node::adopt(Node* child, Id z, Id tag) {
    // Detaching comes first, so a node never sits in two lists of children. Its actions and timers
    // survive the move.
    child->detach();
    child->_parent = this;
    child->_zOrder = z.value();
    child->_tag = tag;
    insertByZOrder(child);
    // Under a parent that is off screen, the child enters later, together with the parent.
    if (_running) child->enter();
}

void Node::insertByZOrder(Ref<Node> child) {
    // The upper bound puts a newcomer behind its equals in the list, hence in front on screen: z 0
    // added to 0, 0, 1 lands third. The child's `_zOrder` must be set before this.
    const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder);
    _children.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!_parent) return;
    detach();
    // Safe to reach after the parent's reference is gone, because `detach` keeps the node for the
    // frame.
    cleanUp();
}

void Node::detach() {
    if (!_parent) return;
    keepForFrame();
    leave();
    // The exit handler may have removed the node already.
    if (Node* parent = std::exchange(_parent, nullptr)) std::erase(parent->_children, this);
}

void Node::removeChildByTag(Id tag) {
    if (Node* child = getChildByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!_children.empty()) _children.back()->removeFromParent();
}

Node* Node::getChildByTag(Id tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

void Node::setZOrder(Id z) {
    // The new z is stored even when the node has no parent; only the reordering is skipped.
    if (std::exchange(_zOrder, z.value()) == z.value() || !_parent) return;
    // The parent's list may hold the last reference, and erasing it would destroy the node before
    // it is put back.
    const Ref<Node> self = this;
    std::erase(_parent->_children, this);
    _parent->insertByZOrder(self);
}

void Node::enter() {
    // The flag is set before the children are visited, so a child added by a handler meanwhile
    // enters through `adopt`.
    if (std::exchange(_running, true)) return;
    for (Node* child : std::vector(_children)) {
        // A handler may have taken this node off screen or moved a sibling away; such children
        // must not enter here.
        if (_running && child->_parent == this) child->enter();
    }
    if (_running) onEnter();
}

void Node::leave() {
    // Cleared before `onExit`, so a handler that removes the node does not set off a second exit.
    if (!std::exchange(_running, false)) return;
    onExit();
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this) child->leave();
    }
}

void Node::cleanUp() {
    // Listeners and children stay in place; only updates, actions and timers end.
    _updating = false;
    if (_timeline) _timeline->clear();
    for (Node* child : _children) child->cleanUp();
}

// Placement

void Node::place(Vec2 anchor, Vec2 position) {
    setAnchor(anchor);
    setPosition(position);
}

void Node::setTurn(float degrees, float tilt) {
    _turn = degrees;
    _turnTilt = tilt;
}

Transform Node::getTransform() const {
    // In a product the right-hand transform applies first, so a point is turned like a card, then
    // skewed, scaled and rotated. Steps at zero are skipped, as they would change nothing.
    Transform transform{{_scale.x, 0}, {0, _scale.y}, {}};
    if (_rotation != 0) {
        const float cosine = std::cos(toRadians(_rotation));
        const float sine = std::sin(toRadians(_rotation));
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    if (_skew != Vec2{}) {
        transform = transform * Transform{{1, std::tan(toRadians(_skew.y))}, {std::tan(toRadians(_skew.x)), 1}, {}};
    }
    if (_turn != 0) transform = transform * cardTurn(_turn, _turnTilt);

    const Vec2 pivot = _size.at(_anchor);
    // Keeps the anchor point fixed under scaling and turning. With pivot (50, 25), scale 2 and
    // position (200, 100) the origin is (100, 50); placed by its corner, it is (150, 75).
    transform.origin = (_placedByCorner ? _position + pivot : _position) - transform.direction(pivot);
    return transform;
}

Transform Node::getWorldTransform() const {
    return _parent ? _parent->getWorldTransform() * getTransform() : getTransform();
}

Rect Node::getBoundingBox() const {
    return getTransform().bounds(Rect::of(getContentSize()));
}

// Appearance

void Node::setOpacity(int opacity) {
    _opacity = std::clamp(opacity, kTransparent, kOpaque);
}

int Node::getDisplayedOpacity() const {
    // The chain stops at the first parent that does not cascade: a fading grandparent has no
    // effect through it.
    return _parent && _parent->_cascadeOpacity ? dim(_opacity, _parent->getDisplayedOpacity()) : _opacity;
}

Color Node::getDisplayedColor() const {
    if (!_parent || !_parent->_cascadeColor) return _color;
    const Color tint = _parent->getDisplayedColor();
    return {dim(_color.r, tint.r), dim(_color.g, tint.g), dim(_color.b, tint.b)};
}

void Node::visit(DrawList& list, const Transform& parent) {
    // Hides the whole subtree, though its actions and timers go on.
    if (!_visible) return;
    const Transform transform = parent * getTransform();
    auto child = _children.begin();
    // Children below zero are drawn behind the node's own picture: with z -1, 0 and 2 the order is
    // -1, the node, 0, 2.
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->visit(list, transform);
    draw(list, transform);
    for (; child != _children.end(); ++child) (*child)->visit(list, transform);
}

// Actions and timers

Timeline& Node::timeline() {
    // The `has` and `is` queries test the pointer instead, so asking creates no timeline.
    if (!_timeline) _timeline = std::make_unique<Timeline>(*this);
    return *_timeline;
}

void Node::run(const Action& action, Id tag) {
    timeline().run(action, tag);
}

void Node::after(float seconds, std::function<void()> callback, Id tag) {
    run(sequence(delay(seconds), call(std::move(callback))), tag);
}

void Node::stopAction(const Action& action) {
    timeline().stop(action);
}

void Node::stopActionByTag(Id tag) {
    timeline().stopTagged(tag);
}

void Node::stopAllActions() {
    timeline().stopActions();
}

bool Node::hasAction(Id tag) const {
    return _timeline && _timeline->hasAction(tag);
}

bool Node::hasActions() const {
    return _timeline && _timeline->hasActions();
}

void Node::setActionSpeed(Id tag, float speed) {
    timeline().setSpeed(tag, speed);
}

void Node::pauseActions() {
    timeline().setPaused(true);
}

void Node::resumeActions() {
    timeline().setPaused(false);
}

void Node::schedule(std::string_view name, float period, std::function<void()> callback) {
    timeline().schedule(name, period, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    timeline().unschedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return _timeline && _timeline->isScheduled(name);
}

// Input

Listener Node::addListener(ListenerRecord record) {
    record.node = this;
    auto shared = std::make_shared<ListenerRecord>(std::move(record));
    // The node holds only weak pointers, so it does not keep a listener alive. Records whose
    // handles are gone are swept out at each registration.
    std::erase_if(_listeners, [](const auto& listener) { return listener.expired(); });
    _listeners.push_back(shared);
    return Listener(std::move(shared));
}

Listener Node::listenToTouches(TouchHandlers handlers) {
    return addListener({std::move(handlers)});
}

Listener Node::listenAsCover(TouchHandlers handlers) {
    if (!handlers.began) handlers.began = [](const Touch&) { return true; };
    // The caller's handler is moved into the wrapper before being replaced. Its answer is ignored,
    // since a cover takes the wheel in any case.
    handlers.wheel = [own = std::move(handlers.wheel)](Vec2 location, float clicks) {
        if (own) own(location, clicks);
        return true;
    };
    return listenToTouches(std::move(handlers));
}

Listener Node::listenToFingers(FingerHandlers handlers) {
    return addListener({std::move(handlers)});
}

Listener Node::listenToKeys(KeyHandlers handlers) {
    return addListener({std::move(handlers)});
}

Listener Node::listenToBackKey(std::function<void()> callback) {
    return listenToKeys({.released = [callback = std::move(callback)](KeyEvent& event) {
        // Comes before the key is tested, so other keys are stopped as well.
        event.stop();
        if (event.key == Key::Back) callback();
    }});
}

} // namespace engine
