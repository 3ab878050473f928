#pragma once

#include "engine/graphics/Blend.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture on screen, anchored at its centre and as large as its frame.
class Sprite : public Node {
public:
    /// `name` is a frame of a loaded sheet or a loose picture of the pack.
    static Sprite* create(std::string_view name, Vec2 position = {});
    static Sprite* create(Frame frame = {}) { return make<Sprite>(std::move(frame)); }
    explicit Sprite(Frame frame = {});
    explicit Sprite(std::string_view name);

    const Frame& getFrame() const { return _frame; }
    /// Resizes the sprite and keeps its flip.
    void setFrame(Frame frame);
    void setFrame(std::string_view name);

    /// A flip mirrors the picture only, not the children.
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }

    Blend getBlend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }

protected:
    void draw(DrawList& list, const Transform& transform) override;

private:
    Frame _frame;
    Blend _blend;
    bool _flippedX = false;
    bool _flippedY = false;
};

} // namespace engine
