#pragma once

namespace engine {
class Node;
}

/// The usual ways for a node to come into view. Each hides the node at once and begins after `wait` seconds.
namespace entrances {

void fade(engine::Node* node, float wait, float seconds);
/// Grows from nothing with a wobble.
void spring(engine::Node* node, float wait, float seconds);

} // namespace entrances
