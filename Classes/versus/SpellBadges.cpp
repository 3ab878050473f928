/*
 * Shows a character's selected spells as icons on two badges. The constructor makes both badges
 * with empty icons, and show fills them from left to right, then and whenever it is called again.
 */
#include "Classes/versus/SpellBadges.h"

#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kGap = 8;
constexpr float kIconWidth = 20;

} // namespace

SpellBadges::SpellBadges(const Ficha& sheet) : _slots{addSlot(-1), addSlot(1)} {
    show(sheet);
}

SpellBadges::Slot SpellBadges::addSlot(float side) {
    Sprite* badge = addChild(Sprite::create("background_profile_list.png"));
    // With a badge 30 wide the centres lie at -19 and 19, which leaves the gap of 8 between them.
    badge->setX(side * (kGap + badge->getWidth()) / 2);
    Sprite* icon = badge->addChild(Sprite::create());
    icon->setPosition(badge->getCentre());
    return {badge, icon};
}

void SpellBadges::show(const Ficha& sheet) {
    auto slot = _slots.begin();
    for (const MagicAttack& spell : sheet.getCombatSpells()) {
        // The test for a free slot protects the step below: selected spells beyond the second are
        // passed over.
        if (!spell.isSelected() || slot == _slots.end()) continue;
        Sprite* icon = (slot++)->icon;
        icon->setFrame(MagicAttack::getSpellIconSpriteName(spell.getType()));
        icon->setScale(kIconWidth / icon->getWidth());
    }
}

bool SpellBadges::isTouched(const Touch& touch) const {
    return std::ranges::any_of(_slots, [&](const Slot& slot) { return slot.badge->contains(touch.location); });
}

float SpellBadges::getBadgeHeight() const {
    return _slots.front().badge->getHeight();
}
