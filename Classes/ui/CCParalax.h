#pragma once

#include "Classes/core/Entity.h"
#include "Classes/ui/CCParalaxData.h"

/// One picture that scrolls across the screen without end.
class CCParalax final : public Entity {
public:
    /// `velocity` is in points a step.
    static CCParalax* create(std::string_view frameName, engine::Vec2 velocity) {
        return engine::make<CCParalax>(frameName, velocity);
    }
    CCParalax(std::string_view frameName, engine::Vec2 velocity);

private:
    void update(float seconds) override { _band.update(seconds); }

    CCParalaxData _band;
};
