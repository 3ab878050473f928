#pragma once

#include "engine/scene/Node.h"

/// Reads back one pixel of the screen, as it is when this node's turn to be drawn comes.
class QorPixelReadNode final : public engine::Node {
public:
    static QorPixelReadNode* create() { return engine::make<QorPixelReadNode>(); }

    /// The screen's lower-left pixel, as of the last frame that was drawn.
    engine::Rgba getPixel() const { return _pixel; }

private:
    void draw(engine::DrawList& list, const engine::Transform& transform) override;

    engine::Rgba _pixel;
};
