#pragma once

#include "Classes/core/Ficha.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Sprite;
}

/// The two spells that a character takes into a duel, side by side on either hand of the node's position.
class SpellBadges final : public engine::Node {
public:
    /// The screen holds spells_icons.plist.
    static SpellBadges* create(const Ficha& sheet) { return engine::make<SpellBadges>(sheet); }
    explicit SpellBadges(const Ficha& sheet);

    /// The sheet's first two selected spells. A badge without a spell keeps what it shows.
    void show(const Ficha& sheet);
    /// Whether the touch lies on either badge.
    bool isTouched(const engine::Touch& touch) const;
    float getBadgeHeight() const;

private:
    struct Slot {
        engine::Sprite* badge;
        engine::Sprite* icon;
    };

    Slot addSlot(float side);

    std::array<Slot, Ficha::kSelectedSpellCount> _slots;
};
