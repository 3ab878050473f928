#pragma once

#include "Classes/ui/ParalaxData.h"

/// A scrolling band whose parent's origin is at the screen's left edge. To leave no gap, its picture is as wide as
/// the screen when it moves right, and twice as wide when it moves left.
class CCParalaxData final : public ParalaxData {
public:
    CCParalaxData(engine::Node* first, engine::Node* second, engine::Vec2 velocity);
};
