#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// A hand that, after `wait` seconds, comes in from the lower right three times to tap on the place, and then goes.
engine::Node* makePointingFinger(engine::Vec2 place, float wait);
