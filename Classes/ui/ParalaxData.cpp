/*
 * Scrolls a band without end by moving two copies together and putting whichever has gone out of
 * range behind the other. The sign of the horizontal velocity decides which side is out and which
 * is behind; zero counts as moving right.
 */
#include "Classes/ui/ParalaxData.h"

#include "engine/scene/Node.h"

using namespace engine;

namespace {

/// The copies overlap by this much, which hides the seam between them.
constexpr float kOverlap = 0.5f;

} // namespace

ParalaxData::ParalaxData(Node* first, Node* second, Vec2 velocity)
    : ParalaxData(first, second, velocity, 0, first->getWidth()) {}

ParalaxData::ParalaxData(Node* first, Node* second, Vec2 velocity, float startX, float rightLimit)
    : _first(first), _second(second), _velocity(velocity), _rightLimit(rightLimit) {
    first->place(anchor::kBottom, {startX, 0});
    second->setAnchor(anchor::kBottom);
    // Needs the first sprite placed and the velocity stored, as the second's place comes from
    // both.
    queueBehind(*second, *first);
}

void ParalaxData::update(float /*seconds*/) {
    _first->setPosition(_first->getPosition() + _velocity);
    _second->setPosition(_second->getPosition() + _velocity);
    // Both copies have moved by now; checked earlier, a copy would be spaced from a leader still
    // one step back.
    if (hasLeft(*_first)) queueBehind(*_first, *_second);
    if (hasLeft(*_second)) queueBehind(*_second, *_first);
}

bool ParalaxData::hasLeft(const Node& sprite) const {
    return _velocity.x < 0 ? sprite.getX() < -sprite.getWidth() : sprite.getX() > _rightLimit;
}

void ParalaxData::queueBehind(Node& sprite, const Node& leader) const {
    // With pictures 480 wide moving left, a copy past -480 lands 479.5 to the right of its leader,
    // which is then near 0.
    const float spacing = leader.getWidth() - kOverlap;
    sprite.setPosition({_velocity.x < 0 ? leader.getX() + spacing : leader.getX() - spacing, 0});
}
