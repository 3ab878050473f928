#pragma once

#include "Classes/frontend/Growth.h"
#include "engine/base/Geometry.h"

class ValueBox;

namespace engine {
class Node;
}

/// A character's four attributes in two columns, each a value box with its icon on the outer side.
class AttributeBoxes {
public:
    enum class Reading { Plain, WithBaseGain };

    /// Adds them to `parent`. `firstRow` lies midway between the upper two boxes.
    AttributeBoxes(engine::Node& parent, const Ficha& sheet, engine::Vec2 firstRow, Reading reading);

    ValueBox* getBox(growth::Attribute attribute) const { return _boxes[growth::indexOf(attribute)]; }
    engine::Node* getIcon(growth::Attribute attribute) const { return _icons[growth::indexOf(attribute)]; }

    /// Which way an attribute lies from the middle of the four: -1 or 1 along each axis.
    static engine::Vec2 cornerOf(growth::Attribute attribute);

private:
    std::array<ValueBox*, growth::kAttributes.size()> _boxes{};
    std::array<engine::Node*, growth::kAttributes.size()> _icons{};
};
