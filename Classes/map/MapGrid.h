#pragma once

#include "engine/base/Geometry.h"

/// The squares in which places on a map's picture are given, so that they hold for a picture of any size.
class MapGrid {
public:
    constexpr MapGrid(engine::Size picture, float columns, float rows)
        : _cell{picture.width / columns, picture.height / rows} {}

    /// From a column and a row to points from the picture's lower-left corner.
    constexpr engine::Vec2 translatePosition(engine::Vec2 square) const { return _cell.at(square); }

private:
    engine::Size _cell;
};
