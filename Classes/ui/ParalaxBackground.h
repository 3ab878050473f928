#pragma once

#include "Classes/core/Entity.h"
#include "Classes/ui/ParalaxData.h"
#include "engine/base/Handle.h"

/// A sunlit sky in which two bands of cloud slide past each other. Its origin is the middle of its lower edge.
class ParalaxBackground final : public Entity {
public:
    static ParalaxBackground* create() { return engine::make<ParalaxBackground>(); }
    ParalaxBackground();

private:
    void update(float seconds) override;
    void addBand(std::string_view frameName, engine::Vec2 velocity);

    engine::Handle _sheet;
    std::vector<ParalaxData> _bands;
};
