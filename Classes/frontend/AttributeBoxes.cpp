/*
 * Creates a value box and an icon for each attribute and derives both places from the attribute's
 * corner in one table. The pointers are stored by attribute index, which getBox() and getIcon()
 * use. AttributeBanner reads the same corners to know which way to reach.
 */
#include "Classes/frontend/AttributeBoxes.h"

#include "Classes/core/Text.h"
#include "Classes/frontend/ValueBox.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kIconZ = 5;
constexpr float kColumnInset = 12;
constexpr float kRowGap = 10;
constexpr float kIconGap = 4;

struct Look {
    const char* icon;
    Vec2 corner;
};

// Indexed by growth::indexOf(), so the order must match the attributes' indices.
constexpr Look kLooks[] = {
    {"Icono_ataque.png", {-1, 1}},
    {"Icono_defensa.png", {-1, -1}},
    {"Icono_critico.png", {1, 1}},
    {"Icono_vida.png", {1, -1}},
};

} // namespace

AttributeBoxes::AttributeBoxes(Node& parent, const Ficha& sheet, Vec2 firstRow, Reading reading) {
    for (const growth::Attribute attribute : growth::kAttributes) {
        const std::size_t index = growth::indexOf(attribute);
        const auto [picture, corner] = kLooks[index];
        // Formatted twice: for a base gain of 3 this yields "%d + 3", and the "%d" left over is
        // for the box's value.
        const std::string pattern = reading == Reading::Plain ? "%d" : format("%%d + %d", growth::kBaseGains[index]);

        auto* box = ValueBox::create(growth::nameOf(attribute), growth::valueOf(sheet, attribute), pattern);
        // Only the lower row drops: boxes 40 high put it 50 below the first.
        const float drop = corner.y > 0 ? 0 : box->getHeight() + kRowGap;
        box->setPosition(firstRow + Vec2{corner.x * (kColumnInset + box->getWidth() / 2), -drop});
        _boxes[index] = parent.addChild(box);

        // An icon lines up with the edge of its box that faces the other row.
        Node* icon = Sprite::create(picture);
        icon->setPosition(box->getPosition() + Vec2{corner.x * ((box->getWidth() + icon->getWidth()) / 2 + kIconGap),
                                                    corner.y * (icon->getHeight() - box->getHeight()) / 2});
        _icons[index] = parent.addChild(icon, kIconZ);
    }
}

Vec2 AttributeBoxes::cornerOf(growth::Attribute attribute) {
    return kLooks[growth::indexOf(attribute)].corner;
}
