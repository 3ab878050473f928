/*
 * Builds a banner whose one picture is flipped to suit any of the four boxes, fades it in and then
 * pops two signs onto it. It pulses until withdraw() shrinks and removes it.
 */
#include "Classes/frontend/AttributeBanner.h"

#include "Classes/frontend/AttributeBoxes.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr Vec2 kOverhang{5, 6};
// Fractions of the picture as it is drawn, for the box at the lower left.
constexpr Vec2 kReelPlace{141.0f / 640, 131.0f / 292};
constexpr Vec2 kPlusOnePlace{108.0f / 640, 232.0f / 292};

} // namespace

AttributeBanner::AttributeBanner(growth::Attribute attribute, Size box)
    : Sprite("ad_rest_background.png"), _attribute(attribute) {
    // It hangs from the box's innermost corner and reaches away from the other boxes.
    const Vec2 outwards = AttributeBoxes::cornerOf(attribute);
    // Each axis comes out as 0 or 1. For a box at (-1, 1) this is (1, 0), its lower right corner,
    // and the overhang then shifts the banner by (5, -6).
    const Vec2 innermost = anchor::kCentre - outwards / 2;
    setFlippedX(outwards.x > 0);
    setFlippedY(outwards.y > 0);
    place(innermost, box.at(innermost) - Vec2{outwards.x * kOverhang.x, outwards.y * kOverhang.y});

    setOpacity(kTransparent);
    run(sequence(delay(1.7f), fadeIn(0.3f)));
    run(forever(sequence(scaleTo(0.8f, 1.02f), scaleTo(0.4f, 1))));

    const Action pop = elasticOut(scaleTo(1, 1));
    addSign("ad_icon.png", kReelPlace)->run(sequence(delay(2), together(pop, elasticOut(rotateBy(1, 360), 0.2f))));
    addSign("ad_plus1.png", kPlusOnePlace)->run(sequence(delay(2.2f), pop));
}

Node* AttributeBanner::addSign(std::string_view picture, Vec2 fraction) {
    // The signs are children placed by fraction, so their places are mirrored here to match the
    // flipped picture: 0.22 becomes 0.78. The flips must therefore be set before this is called.
    if (isFlippedX()) fraction.x = 1 - fraction.x;
    if (isFlippedY()) fraction.y = 1 - fraction.y;
    Node* sign = addChild(Sprite::create(picture, getContentSize().at(fraction)));
    sign->setScale(0);
    return sign;
}

void AttributeBanner::withdraw() {
    // The endless pulse also drives the scale and would work against the shrinking.
    stopAllActions();
    run(sequence(scaleTo(0.3f, 0), removeSelf()));
}
