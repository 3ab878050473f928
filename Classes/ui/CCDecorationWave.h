#pragma once

#include "engine/graphics/Sprite.h"

/// A small wave that shows and vanishes at random points of a stretch of sea.
class CCDecorationWave final : public engine::Sprite {
public:
    /// `origin` is the lower-left corner of the stretch in the parent. The owner has the "ola_%d.png" frames loaded.
    static CCDecorationWave* create(float areaWidth, float areaHeight, engine::Vec2 origin) {
        return engine::make<CCDecorationWave>(engine::Rect{origin.x, origin.y, areaWidth, areaHeight});
    }
    explicit CCDecorationWave(engine::Rect area);

    /// Moves the wave to a random point of its stretch.
    void calcNewPos();

private:
    void runAnimation();

    engine::Rect _area;
};
