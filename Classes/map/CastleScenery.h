#pragma once

#include "Classes/map/MapGrid.h"

namespace engine {
class Node;
}

/// What is only there to be looked at on the castle map. The map has its pictures loaded.
namespace castleScenery {

/// The night sky and its lightning.
void addSky(engine::Node& map);
/// The castle with its torches and lit windows, standing on the foot of the screen.
engine::Node* createCastle();
MapGrid gridOf(const engine::Node& castle);

} // namespace castleScenery
