/*
 * Sets a node's opacity or scale to its unseen value directly, outside the sequence, so nothing
 * shows while the delay runs.
 */
#include "Classes/ui/Entrances.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace entrances {

void fade(Node* node, float wait, float seconds) {
    node->setOpacity(kTransparent);
    node->run(sequence(delay(wait), fadeIn(seconds)));
}

void spring(Node* node, float wait, float seconds) {
    node->setScale(0);
    node->run(sequence(delay(wait), elasticOut(scaleTo(seconds, 1))));
}

} // namespace entrances
