/*
 * Draws one picture as a grid of three by three parts, so that a panel can grow while its corners
 * keep their size. Each axis is cut on its own into four edges, in the picture and on the panel,
 * and each cell pairs a part of the one with a place on the other. The cuts are made anew at every
 * draw, so a new size or frame needs no other call.
 */
#include "engine/graphics/NineSlice.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Tint.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The edges of the three slices along one axis, in the picture and on the panel.
struct Cuts {
    std::array<float, 4> picture;
    std::array<float, 4> panel;
};

Cuts cut(float pictureLength, float middleStart, float middleLength, float panelLength) {
    // A picture 30 long with its middle from 10 to 20, on a panel of 100, is cut at 0, 10, 20, 30
    // and placed at 0, 10, 90, 100. With no middle both ends are 0, and the middle slice takes in
    // the whole picture.
    const float before = middleLength > 0 ? std::clamp(middleStart, 0.0f, pictureLength) : 0;
    const float after = middleLength > 0 ? std::max(0.0f, pictureLength - before - middleLength) : 0;
    // On a panel too small for both its ends, they shrink together.
    panelLength = std::max(0.0f, panelLength);
    // On a panel of 10, ends of 10 and 10 get a fit of 0.5 and meet at 5, leaving the middle no
    // room. The sum is above zero whenever it is divided by.
    const float fit = before + after > panelLength ? panelLength / (before + after) : 1;
    return {{0, before, pictureLength - after, pictureLength},
            {0, before * fit, panelLength - after * fit, panelLength}};
}

// Neighbouring cells share an edge value, so they meet exactly.
Rect cell(const std::array<float, 4>& columns, const std::array<float, 4>& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

NineSlice::NineSlice(std::string_view name, Rect insets) : _frame(pictures().getFrame(name)), _insets(insets) {
    setAnchor(anchor::kCentre);
    if (_frame) setContentSize(_frame->size);
}

void NineSlice::draw(DrawList& list, const Transform& transform) {
    if (!_frame) return;
    const auto [width, height] = _frame->size;
    const Rect middle = _insets == Rect{} ? Rect{width / 3, height / 3, width / 3, height / 3} : _insets;
    const Size panel = Node::getContentSize();
    const Cuts across = cut(width, middle.x, middle.width, panel.width);
    // Insets are measured from the top but parts from the bottom: in a height of 30, a middle at 5
    // that is 10 high starts at 15.
    const Cuts up = cut(height, height - middle.y - middle.height, middle.height, panel.height);

    const Rgba tint = tintOf(*this);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.drawPart(transform, *_frame, cell(across.picture, up.picture, column, row),
                          cell(across.panel, up.panel, column, row), tint);
        }
    }
}

} // namespace engine
