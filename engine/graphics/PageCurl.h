#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

/// Draws a picture as a page that fills the list's target and is being turned by its lower right corner. At a
/// `progress` of 0 it lies flat; at 1 it has left on the left.
void drawCurledPage(DrawList& list, const std::shared_ptr<Texture>& page, float progress);

} // namespace engine
