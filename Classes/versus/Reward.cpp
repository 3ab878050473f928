/*
 * Turns a kind and a value into something to show and to pay out. The kind decides throughout how
 * the value is read: as an amount, a spell type or an item. Icon and quantity are fixed at
 * construction, while the sentence is put together on each call.
 */
#include "Classes/versus/Reward.h"

#include "Classes/core/CCProfile.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

using SpellType = MagicAttack::SpellType;
using Items = ItemData::Items;

constexpr float kMargin = 4;

} // namespace

Reward::Reward(Extras kind, Id value)
    : _kind(kind),
      _value(value),
      _icon(addChild(Sprite::create(iconName()))),
      _quantity(_icon->addChild(labels::shadowed(quantityText(), 15))) {
    // An icon 40 high and a label 20 high make 8 + 40 + 10 = 58. The icon's lower edge then lies
    // at 14 and the label's middle at 10, so the label ends on the layer's bottom edge.
    setContentSize({2 * kMargin + std::max(_icon->getWidth(), _quantity->getWidth()),
                    2 * kMargin + _icon->getHeight() + _quantity->getHeight() / 2});
    _icon->setPosition({getWidth() / 2, getHeight() - kMargin - _icon->getHeight() / 2});
    _quantity->setPosition({_icon->getWidth() / 2, -kMargin});
    // The label is the icon's child, so a fade of the reward reaches it only if both levels pass
    // their opacity on.
    setCascadeOpacity(true);
    _icon->setCascadeOpacity(true);
}

std::string Reward::iconName() const {
    switch (_kind) {
        case Extras::Gold: return "logro_moneda.png";
        case Extras::Experience: return "icono_exp_reward.png";
        case Extras::Spell: return MagicAttack::getSpellIconSpriteName(_value.as<SpellType>());
        case Extras::Item: return ItemData::getItemSpriteName(_value.as<Items>());
    }
    return {};
}

std::string Reward::quantityText() const {
    if (_kind == Extras::Spell) return format("%s %d", translate("Lvl"), 1);
    return _kind == Extras::Item ? "x1" : format("+%d", _value.value());
}

std::string Reward::getText() const {
    switch (_kind) {
        case Extras::Gold: return format(translate("You've found %d gold coins."), _value.value());
        case Extras::Experience: return format(translate("You've won +%d experience."), _value.value());
        case Extras::Spell:
            return format(translate("You've learned a new spell: %s."),
                          MagicAttack::getSpellName(_value.as<SpellType>()));
        case Extras::Item: return format(translate("You've found %s."), ItemData::getItemName(_value.as<Items>()));
    }
    return {};
}

void Reward::grantTo(CCProfile& profile) const {
    switch (_kind) {
        case Extras::Gold: profile.addCoins(_value.value()); break;
        case Extras::Experience: profile.getActiveAvatar()->addExperience(_value.value()); break;
        case Extras::Spell:
            // Levels count from 0, which quantityText shows as 1.
            profile.getActiveAvatar()->learnSpell(MagicAttack::create(_value.as<SpellType>(), 0));
            break;
        case Extras::Item: profile.addItem(_value.as<Items>()); break;
    }
}
