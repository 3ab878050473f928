#pragma once

#include "Classes/core/ItemData.h"
#include "engine/scene/Node.h"

class MagicAttack;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A picture in a recess with a few letters at its lower right: the character editor's spells and items.
class FramedIcon : public engine::Node {
public:
    explicit FramedIcon(std::string_view picture);

    /// Lets "+1" float off the letters.
    void floatOne();

protected:
    engine::Sprite* getPicture() const { return _picture; }
    void setText(std::string_view text, engine::Color color = engine::kWhite);

private:
    engine::Sprite* _picture;
    engine::Label* _label;
    engine::Node* _plate; ///< Keeps the letters readable over a bright picture.
};

/// A spell with its level, which is yellow while the spell is on trial.
class SpellIcon final : public FramedIcon {
public:
    static SpellIcon* create(const MagicAttack& spell) { return engine::make<SpellIcon>(spell); }
    explicit SpellIcon(const MagicAttack& spell);

    void show(const MagicAttack& spell);
};

/// An item with the number held.
class ItemIcon final : public FramedIcon {
public:
    /// In the inventory an icon has a badge for the modes that its item serves, and is empty while none is held.
    enum class Place { Inventory, Panel };

    static ItemIcon* create(const ItemData& item, Place place) { return engine::make<ItemIcon>(item, place); }
    ItemIcon(const ItemData& item, Place place);

    /// Shows that one more has been bought.
    void addItemAnimation(int quantity);

private:
    void showQuantity(int quantity);

    engine::Node* _badge = nullptr;
};
