#pragma once

#include "Classes/core/JSONSerializable.h"

#include <string>

/// One stack of a consumable item in the player's inventory, and the catalogue of all items. A plain value.
class ItemData final : public JSONSerializable {
public:
    enum class Items {
        None = 0,
        XRay = 1,
        Bomb = 2,
        TimeStopClock = 3,
        MoreTimePotion = 4,
        SmallHealthPotion = 5,
        MediumHealthPotion = 6,
        FullHealthPotion = 7,
        AttackPotion = 8,
        DefensePotion = 9,
        CriticPotion = 10,
    };
    /// Where an item is of use. `Both` passes only the items that serve in levels and in duels alike.
    enum class UseFilter { Adventure = 0, Versus = 1, Both = 2 };

    /// The items are numbered from 1 to this.
    static constexpr int kTypeCount = 10;
    static constexpr int kNoLevel = -1;

    /// A stack of one.
    static ItemData create(Items type, int level = kNoLevel);
    static ItemData create(const rapidjson::Value& object);

    // This stack
    Items getType() const { return _type; }
    void setTypes(Items type) { _type = type; }
    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getQuantity() const { return _quantity; }
    void setQuantity(int quantity) { _quantity = quantity; }
    bool passFilter(UseFilter filter) const { return passFilter(filter, _type); }

    void deserializeJSON(const rapidjson::Value& object) override;
    void serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const override;

    // The catalogue. Names and descriptions are translated; an unknown type answers "", 0 or false.
    static bool passFilter(UseFilter filter, Items type);
    static std::string getItemName(Items type);
    static std::string getItemDesc(Items type);
    /// The description as the shopkeeper gives it.
    static std::string getItemDovuZezuDesc(Items type);
    static std::string getItemSpriteName(Items type);
    /// The price in gold.
    static int getItemPrize(Items type);

private:
    int _level = 0;
    Items _type = Items::None;
    int _quantity = 1;
};
