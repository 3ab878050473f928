/*
 * Draws one frame as a node: both setFrame overloads end in the one that stores the frame and
 * resizes the node, and draw expresses a flip through the rectangle it passes on.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Tint.h"

namespace engine {

Sprite* Sprite::create(std::string_view name, Vec2 position) {
    Sprite* sprite = make<Sprite>(name);
    sprite->setPosition(position);
    return sprite;
}

Sprite::Sprite(Frame frame) {
    setAnchor(anchor::kCentre);
    setFrame(std::move(frame));
}

Sprite::Sprite(std::string_view name) : Sprite(pictures().getFrame(name)) {}

void Sprite::setFrame(Frame frame) {
    _frame = std::move(frame);
    Node::setContentSize(_frame ? _frame->size : Size{});
}

void Sprite::setFrame(std::string_view name) {
    setFrame(pictures().getFrame(name));
}

void Sprite::draw(DrawList& list, const Transform& transform) {
    if (!_frame) return;
    const auto [width, height] = _frame->size;
    // A flip starts at the far edge and runs backwards: 64 points wide, flipped in x, gives x 64
    // and width -64, which covers the same area mirrored.
    const Rect place{_flippedX ? width : 0, _flippedY ? height : 0, _flippedX ? -width : width,
                     _flippedY ? -height : height};
    list.drawFrame(transform, *_frame, place, tintOf(*this), _blend);
}

} // namespace engine
