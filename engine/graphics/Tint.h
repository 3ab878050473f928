#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// What a node's picture is multiplied by when it is drawn.
inline Rgba tintOf(const Node& node) {
    return premultiply(node.getDisplayedColor(), node.getDisplayedOpacity());
}

} // namespace engine
