/*
 * Moves a tall container behind a clipped window by touch, throw and wheel. A touch takes the grip
 * from None to Held, and to Dragging once it has wandered far enough. While gripped, update
 * measures the content's speed; after release, glide spends that speed and springs back any
 * overscroll. Movement goes through scrollTo, which places the container and reports changes to
 * subclasses.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 6;     // Points a finger may wander and still tap.
constexpr float kOverscrollGrip = 0.4f; // How much of a drag past either end the content follows.
constexpr float kVelocityBlend = 0.4f;  // The last step's share in the speed of a throw.
constexpr float kGlideFriction = 3;     // Rates of decay, per second.
constexpr float kOverscrollFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kRestingSpeed = 8; // Points per second.
constexpr float kCatchingSpeed = 120;
constexpr float kRestingOverscroll = 0.25f;
constexpr float kWheelStep = 30;

// Checks the ancestors too, since a visible node may have a hidden parent. Running out of parents
// counts as shown.
bool isShown(const Node* node) {
    return !node || (node->isVisible() && isShown(node->getParent()));
}

} // namespace

ScrollView::ScrollView(Size size) : ClipNode(size), _container(addChild(Node::create())) {
    setContainerHeight(size.height);
    _touches = listenToTouches({
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch& touch) { letGo(touch); },
        .cancelled = [this](const Touch&) { _grip = Grip::None; },
        .wheel = [this](Vec2 location, float clicks) { return turnWheel(location, clicks); },
        .swallows = false,
    });
    scheduleUpdate();
}

void ScrollView::setContainerHeight(float height) {
    _container->setContentSize({getWidth(), height});
    // The container already has its new height here, so this pulls the scroll into the new range:
    // at 700 in a window of 300, shrinking the content to 500 brings it to 200.
    scrollTo(_scroll - getOverscroll());
}

void ScrollView::setScroll(float distance) {
    _velocity = 0;
    scrollTo(std::clamp(distance, 0.0f, getScrollRange()));
}

void ScrollView::setTouchEnabled(bool enabled) {
    _touches.setEnabled(enabled);
    if (!enabled) _grip = Grip::None;
}

void ScrollView::onExit() {
    // A grip left behind would stop the gliding and make grab refuse later touches.
    _grip = Grip::None;
}

void ScrollView::update(float seconds) {
    if (_grip == Grip::None) {
        glide(seconds);
    } else {
        // Blending evens out jerky steps and lets the speed fade while the finger rests, so a
        // pause before lifting weakens the throw. From rest, two steps at 600 points per second
        // give 240, then 384.
        _velocity = std::lerp(_velocity, (_scroll - _scrollAtLastStep) / seconds, kVelocityBlend);
    }
    _scrollAtLastStep = _scroll;
}

bool ScrollView::grab(const Touch& touch) {
    if (_grip != Grip::None || !isShown(this) || !contains(touch.location)) return false;
    _grip = Grip::Held;
    // Has to be read before the speed is cleared on the next line; letGo uses it to tell a catch
    // from a tap.
    _caughtGliding = std::abs(_velocity) > kCatchingSpeed;
    _velocity = 0;
    _scrollAtLastStep = _scroll;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (_grip == Grip::Held && distance(touch.location, touch.start) >= kDragThreshold) _grip = Grip::Dragging;
    if (_grip != Grip::Dragging) return;
    // Counts from the previous position rather than the start, so the content does not jump by the
    // threshold when dragging begins.
    const float rise = toLocal(touch.location).y - toLocal(touch.previous).y;
    scrollTo(_scroll + rise * (getOverscroll() == 0 ? 1 : kOverscrollGrip));
}

// A finger that only stops the gliding content has not chosen anything in it.
void ScrollView::letGo(const Touch& touch) {
    if (std::exchange(_grip, Grip::None) == Grip::Held && !_caughtGliding) onTapped(touch);
}

// A click moves the content a whole step at once and stops it gliding; it never goes past either end.
bool ScrollView::turnWheel(Vec2 location, float clicks) {
    if (!isShown(this) || !contains(location)) return false;
    setScroll(_scroll - clicks * getWheelStep());
    return true;
}

float ScrollView::getWheelStep() const {
    return kWheelStep;
}

void ScrollView::glide(float seconds) {
    const float overscroll = getOverscroll();
    // Exponential decay gives the same fade at any frame rate: within the range, 600 points per
    // second drops to about 134 after half a second.
    _velocity *= std::exp(-(overscroll == 0 ? kGlideFriction : kOverscrollFriction) * seconds);
    if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;

    const float end = std::clamp(_scroll, 0.0f, getScrollRange());
    // The decay alone would not quite reach the end, so a small remainder is dropped.
    const float stretch = std::abs(overscroll) < kRestingOverscroll ? 0 : overscroll * std::exp(-kSpringRate * seconds);
    scrollTo(end + stretch + _velocity * seconds);
}

void ScrollView::scrollTo(float distance) {
    // Scroll 0 puts the container's top at the window's top: with heights 300 and 1000, y is -700,
    // rising to 0 at scroll 700. This is set even for an unchanged scroll, because the container's
    // height may have changed.
    _container->setY(getHeight() - _container->getHeight() + distance);
    if (std::exchange(_scroll, distance) != distance) onScrolled();
}

float ScrollView::getScrollRange() const {
    return std::max(0.0f, _container->getHeight() - getHeight());
}

float ScrollView::getOverscroll() const {
    // Negative above the top, positive below the bottom, and exactly 0 in between, which callers
    // compare against.
    return _scroll - std::clamp(_scroll, 0.0f, getScrollRange());
}

} // namespace engine
