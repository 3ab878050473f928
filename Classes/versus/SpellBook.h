#pragma once

#include "Classes/core/Ficha.h"
#include "engine/base/Handle.h"

/// The spells that one fighter brings to a duel. It keeps the pictures and sounds of the selected ones loaded.
class SpellBook {
public:
    explicit SpellBook(std::shared_ptr<Ficha> sheet);

    /// The fighter's own spell of that type, the selected one if it has two. Either side casts whatever it pairs, so
    /// a spell that it does not know is there too, at its lowest level.
    MagicAttack find(MagicAttack::SpellType type) const;

private:
    std::shared_ptr<Ficha> _sheet;
    std::vector<engine::Handle> _resources;
};
