#pragma once

class MapGrid;

namespace engine {
class Node;
}

/// Brings the world map's landscape to life: the sea and the storm behind it, and the creatures on it. None of them
/// takes any notice of the player.
void addMapScenery(engine::Node& map, const MapGrid& grid);
