#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// What a pointing hand does once: it fades in while it moves by `approach`, taps three times, fades out and jumps
/// back.
engine::Action pointingGesture(engine::Vec2 approach);

/// A hand that, after `wait` seconds, comes in from the lower right three times to tap on the place, and then goes.
engine::Node* makePointingFinger(engine::Vec2 place, float wait);
