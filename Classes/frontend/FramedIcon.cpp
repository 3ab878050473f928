/*
 * Draws a framed picture with letters at its lower right, and builds the spell and item icons on
 * it. The base lays out recess, picture and letters once; after that the subclasses change the
 * picture's frame and the text through getPicture() and setText(). A purchase goes through
 * addItemAnimation(), which writes the new count before it starts the effects.
 */
#include "Classes/frontend/FramedIcon.h"

#include "Classes/core/MagicAttack.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

enum class Z { Hollow = -1, Plate = -1, Label = 1 };

// Both has to be asked first, since the second line can tell only two cases apart.
const char* badgeOf(const ItemData& item) {
    if (item.passFilter(ItemData::UseFilter::Both)) return "item_tipo_mixto.png";
    return item.passFilter(ItemData::UseFilter::Adventure) ? "item_tipo_aventura.png" : "item_tipo_versus.png";
}

} // namespace

// The plate is a child of the letters, so it moves with them, and its negative Z puts it behind
// them.
FramedIcon::FramedIcon(std::string_view picture)
    : _picture(addChild(Sprite::create(picture))),
      _label(addChild(labels::shadowed("", 12), Z::Label)),
      _plate(_label->addChild(NineSlice::create("letters_plate.png"), Z::Plate)) {
    Node* hollow = addChild(editorLook::hollowAround(_picture->getContentSize()), Z::Hollow);
    setContentSize(hollow->getContentSize());
    setAnchor(anchor::kCentre);
    hollow->setPosition(getCentre());
    _picture->setPosition(getCentre());
    _label->place(anchor::kBottomRight, {getWidth() - 4, 1.5f});
}

// The string is set before the plate is measured, because the plate takes its size from the
// letters: 20 by 14 gives a plate of 26 by 12. Empty text hides the plate.
void FramedIcon::setText(std::string_view text, Color color) {
    _label->setString(text);
    _label->setColor(color);
    _plate->setVisible(!text.empty());
    _plate->setContentSize(_label->getContentSize() + Size{6, -2});
    _plate->setPosition(_label->getCentre());
}

void FramedIcon::floatOne() {
    StaticUtils::makeAddAnimation(1, _label, 1);
}

// Spells

SpellIcon::SpellIcon(const MagicAttack& spell) : FramedIcon(MagicAttack::getSpellIconSpriteName(spell.getType())) {
    show(spell);
}

// Levels count from 0, so level 0 reads "Lvl 1", and "Lvl 1+1" in yellow while on trial.
void SpellIcon::show(const MagicAttack& spell) {
    const bool onTrial = spell.isTestLevelUp();
    getPicture()->setFrame(MagicAttack::getSpellIconSpriteName(spell.getType()));
    setText(format(onTrial ? "%s %d+1" : "%s %d", translate("Lvl"), spell.getLevel() + 1), onTrial ? kYellow : kWhite);
}

// Items

ItemIcon::ItemIcon(const ItemData& item, Place place) : FramedIcon(ItemData::getItemSpriteName(item.getType())) {
    if (place == Place::Inventory) {
        _badge = addChild(Sprite::create(badgeOf(item)));
        _badge->setScale(0.9f);
        _badge->setPosition({1 + _badge->getWidth() / 2, getHeight() - 1 - _badge->getHeight() / 2});
    }
    // This comes after the badge is made, because showQuantity() takes a badge as the sign of an
    // inventory icon.
    showQuantity(item.getQuantity());
}

// Without a badge, a count of 0 still reads "x0" under a visible picture. With one, picture,
// letters and badge all vanish, and they return as soon as the count reaches 1.
void ItemIcon::showQuantity(int quantity) {
    const bool empty = _badge && quantity < 1;
    setText(empty ? "" : format("x%d", quantity));
    getPicture()->setVisible(!empty);
    if (_badge) _badge->setVisible(!empty);
}

void ItemIcon::addItemAnimation(int quantity) {
    showQuantity(quantity);
    floatOne();

    // A copy floats away while the real picture stays. It removes itself after half a second, so
    // repeated purchases do not pile up nodes.
    Node* copy = addChild(Sprite::create(getPicture()->getFrame()));
    copy->setPosition(getCentre());
    copy->run(sequence(together(moveBy(0.5f, {0, 25}), fadeOut(0.5f)), removeSelf()));
}
