/*
 * Makes a file of copies of one sprite and keeps it drifting across the screen. Each sprite loops
 * on its own: `drift` moves it to the edge, then `repos` puts it behind the rearmost one and calls
 * `drift` again.
 */
#include "Classes/ui/EndlessCloud.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kFewestSprites = 3;

Sprite* addCopyOf(const Sprite& source, float x) {
    auto* copy = source.getParent()->addChild(Sprite::create(source.getFrame()), source.getZOrder());
    copy->setPosition({x, source.getY()});
    copy->setOpacity(source.getOpacity());
    copy->setScaleX(source.getScaleX());
    copy->setScaleY(source.getScaleY());
    copy->setFlippedX(source.isFlippedX());
    copy->setFlippedY(source.isFlippedY());
    return copy;
}

} // namespace

EndlessCloud::EndlessCloud(Sprite* sprite, float speed, float gap, const Action& action)
    : _sprites{sprite}, _speed(speed), _width(sprite->getWidth()), _spacing(_width + gap) {
    // A spacing below 1 counts as 1, which keeps the division valid. A screen of 480 with a
    // spacing of 200 gives 2, raised to 3.
    const int count = std::max(static_cast<int>(screenWidth() / std::max(_spacing, 1.0f)), kFewestSprites);

    // The file grows to the left until it is off the screen, and then to the right.
    float left = sprite->getX();
    float right = left;
    while (std::ssize(_sprites) < count) {
        // Five sprites from x = 250 with a spacing of 100 put copies at 150, 50 and -50, then at
        // 350.
        auto* copy = addCopyOf(*sprite, left >= 0 ? left -= _spacing : right += _spacing);
        copy->run(action);
        _sprites.emplace_back(copy);
    }
}

void EndlessCloud::start() {
    for (Node* sprite : _sprites) {
        if (sprite) drift(*sprite);
    }
}

void EndlessCloud::stop() {
    keepForFrame(); // The moves that are about to stop may be all that holds the file.
    for (Node* sprite : _sprites) {
        if (sprite) sprite->stopAllActions();
    }
}

void EndlessCloud::repos(Node& sprite) {
    float last = sprite.getX();
    for (const Node* other : _sprites) {
        if (other) last = _speed > 0 ? std::min(last, other->getX()) : std::max(last, other->getX());
    }
    // Moving right with the rearmost sprite at -50 and a spacing of 100, the new place is -150.
    sprite.setX(_speed > 0 ? last - _spacing : last + _spacing);
    drift(sprite);
}

void EndlessCloud::drift(Node& sprite) {
    // A speed of zero would divide by zero below.
    if (_speed == 0) return;
    const float exit = _speed > 0 ? screenWidth() + _width / 2 : -_width / 2;
    const float way = exit - sprite.getX();
    // Distance and speed share a sign on the way to the exit: -150 at -30 takes 5 seconds.
    sprite.run(sequence(moveBy(way / _speed, {way, 0}),
                        callWithNode([file = Ref(this)](Node& arrived) { file->repos(arrived); })));
}
