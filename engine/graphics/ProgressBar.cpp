/*
 * Shows a share of one picture: setPercentage keeps the share, setFrame sets the picture and with
 * it the node's size, and draw cuts the matching rectangle out of the frame each time.
 */
#include "engine/graphics/ProgressBar.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Tint.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(std::string_view name, Fill fill) : _fill(fill) {
    setAnchor(anchor::kCentre);
    setFrame(pictures().getFrame(name));
}

void ProgressBar::setPercentage(float percentage) {
    // NaN fails the comparison and so becomes 0.
    _percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressBar::setFrame(Frame frame) {
    _frame = std::move(frame);
    setContentSize(_frame ? _frame->size : Size{});
}

void ProgressBar::draw(DrawList& list, const Transform& transform) {
    if (!_frame) return;
    Rect shown = Rect::of(_frame->size);
    const bool upright = _fill == Fill::FromBottom || _fill == Fill::FromTop;
    (upright ? shown.height : shown.width) *= _percentage / 100;
    // A picture 200 points wide at 25 % shows 50 points, starting at x 150 from the right or at x
    // 75 from the middle.
    if (_fill == Fill::FromRight) shown.x = _frame->size.width - shown.width;
    if (_fill == Fill::FromMiddle) shown.x = (_frame->size.width - shown.width) / 2;
    if (_fill == Fill::FromTop) shown.y = _frame->size.height - shown.height;
    list.drawPart(transform, *_frame, shown, shown, tintOf(*this));
}

} // namespace engine
