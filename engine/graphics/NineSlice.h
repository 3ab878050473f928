#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A panel that stretches to its content size and keeps its corners. It starts as large as its frame.
class NineSlice : public Node {
public:
    /// `insets` is the part that stretches, in points from the frame's upper left. An empty one means the middle
    /// third; one with no width or no height stretches the whole picture along that axis.
    static NineSlice* create(std::string_view name, Rect insets = {}) { return make<NineSlice>(name, insets); }
    NineSlice(std::string_view name, Rect insets);

    const Frame& getFrame() const { return _frame; }
    /// Keeps the content size and the insets.
    void setFrame(Frame frame) { _frame = std::move(frame); }

protected:
    void draw(DrawList& list, const Transform& transform) override;

private:
    Frame _frame;
    Rect _insets;
};

} // namespace engine
