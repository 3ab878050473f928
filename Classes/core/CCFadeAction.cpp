/*
 * Computes opacity from the tween's progress alone: a fade from 255 to 0 stands at 127 halfway.
 */
#include "Classes/core/CCFadeAction.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

Action CCFadeAction::create(float seconds, float from, float to) {
    return tween(seconds, [from, to](Node& node, float progress) {
        node.setOpacity(static_cast<int>(to > from ? to * progress : from * (1 - progress)));
    });
}
