#include "Classes/versus/SpellBook.h"

#include "Classes/core/SoundUtils.h"
#include "engine/graphics/Pictures.h"

using namespace engine;

SpellBook::SpellBook(std::shared_ptr<Ficha> sheet) : _sheet(std::move(sheet)) {
    for (const MagicAttack& spell : _sheet->getSelectedSpells()) {
        _resources.push_back(pictures().loadSheet(MagicAttack::getPlistFile(spell.getType())));
        _resources.push_back(SoundUtils::holdSpellEffects(spell.getType()));
    }
}

// The sheet is read each time, since its spells may be raised in the resting area between two tries.
MagicAttack SpellBook::find(MagicAttack::SpellType type) const {
    MagicAttack found = MagicAttack::create(type, 0);
    for (const MagicAttack& spell : _sheet->getCombatSpells()) {
        if (spell.getType() == type && !found.isSelected()) found = spell;
    }
    return found;
}
