#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that nodes are painted into and that keeps what was painted. It is centred on its position.
class RenderTexture : public Node {
public:
    /// The size is in whole points. It starts transparent.
    static RenderTexture* create(int width, int height) { return make<RenderTexture>(width, height); }
    RenderTexture(int width, int height);

    void clear(Color color, int opacity);
    /// Paints a node as it stands now, its position counted from the picture's lower-left corner.
    void paint(Node& node);
    /// One pixel per point.
    Image readPixels() const;

protected:
    void draw(DrawList& list, const Transform& transform) override;

private:
    Texture& canvas() const;

    Frame _frame;
    mutable std::optional<Rgba> _pendingClear = Rgba{};
};

} // namespace engine
