#pragma once

#include "engine/base/Geometry.h"

#include <initializer_list>
#include <string_view>

class IncrementableScore;

namespace engine {
class Node;
}

/// The small pieces that the character editor's tabs and panels have in common.
namespace editorLook {

/// Between the things of one row.
constexpr float kGap = 6;

/// Lines up nodes that are placed by their centres, from left to right, with the whole row centred on `centre`.
void arrangeRow(std::initializer_list<engine::Node*> nodes, engine::Vec2 centre, float gap = kGap);

/// Reads "CAPTION: 12". The caption comes translated.
IncrementableScore* captionedCounter(std::string_view caption, int value, float size);
/// Counts on to the value, wherever an earlier count has got to.
void countTo(IncrementableScore& counter, int value);

engine::Node* powerPointIcon();
engine::Node* coinIcon();
/// The recess in which a spell or an item of that size lies.
engine::Node* hollowAround(engine::Size picture);

/// The arrow that says that a spell can be raised.
engine::Node* upgradeMarker();
/// Gives the node a bobbing marker at its upper right corner, or takes it away.
void showUpgradeMarker(engine::Node& node, bool shown);

// Celebrations that swell, fade and remove themselves
engine::Node* levelUpFlourish();
engine::Node* spellLevelUpFlourish();

} // namespace editorLook
