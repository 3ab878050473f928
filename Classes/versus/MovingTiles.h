#pragma once

#include "engine/scene/Layer.h"

/// The backdrop of the versus screens: a plain colour under two faint grids, one drifting up and one to the right.
class MovingTiles final : public engine::ColorLayer {
public:
    static constexpr engine::Color kBlue{79, 149, 208};
    static constexpr engine::Color kCrimson{179, 30, 30};

    /// The screen holds versus_selector_v2.plist.
    static MovingTiles* create(engine::Color color) { return engine::make<MovingTiles>(color); }
    explicit MovingTiles(engine::Color color);

private:
    void addGrid(engine::Vec2 direction, float screenLength);
};
