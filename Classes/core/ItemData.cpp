/*
 * Looks up the name, picture, price, use and description of an item in one constant catalogue, and
 * reads and writes stacks as JSON. The lookups rest on findEntry, whose null for an unknown type
 * becomes an empty, zero or false answer. A stack stores only its type, level and quantity, so a
 * changed price or text applies to stacks already saved.
 */
#include "Classes/core/ItemData.h"

#include "Classes/core/Json.h"
#include "Classes/core/Text.h"

namespace {

using enum ItemData::UseFilter;

// Nothing in a row names its type: the position alone ties it to Items, so rows must not be
// reordered. The texts stay untranslated here and go through translate at each request.
struct CatalogueEntry {
    const char* name;
    const char* icon;
    int price;
    ItemData::UseFilter use;
    const char* description;
};

// clang-format off
constexpr CatalogueEntry kCatalogue[ItemData::kTypeCount] = {
    {translatable("X-RAY"), "icono_rayos_x.png", 260, Adventure,
     translatable("Allows you to view the content of the boxes.")},
    {translatable("BOMB"), "icono_granada.png", 150, Adventure,
     translatable("Removes all boxes at the screen.")},
    {translatable("TIME STOP CLOCK"), "icono_reloj_parar_tiempo.png", 140, Adventure,
     translatable("Freezes time for 5 secs.")},
    {translatable("MORE TIME POTION"), "icono_pocion_tiempo.png", 150, Adventure,
     translatable("It gives you 30 seconds extra time.")},
    {translatable("SMALL HEALTH POTION"), "icono_pocima_baja.png", 160, Both,
     translatable("Restores a small amount of life.")},
    {translatable("MEDIUM HEALTH POTION"), "icono_pocima_media.png", 280, Both,
     translatable("Restores half life points.")},
    {translatable("FULL HEALTH POTION"), "icono_pocima_alta.png", 350, Both,
     translatable("Restores all life points.")},
    {translatable("ATTACK INCREASE POTION"), "icono_pocion_ataque.png", 120, Versus,
     translatable("Increases the attack during a versus fight.")},
    {translatable("DEFENSE INCREASE POTION"), "icono_pocion_defensa.png", 120, Versus,
     translatable("Increases defense during a versus fight.")},
    {translatable("CRITIC INCREASE POTION"), "icono_pocion_critico.png", 120, Versus,
     translatable("Increases critic during a versus fight.")},
};
// clang-format on

const CatalogueEntry* findEntry(ItemData::Items type) {
    // Items count from 1 and rows from 0, so XRay (1) finds row 0 and CriticPotion (10) finds row
    // 9. None and numbers above 10 find nothing.
    const int number = static_cast<int>(type);
    return number >= 1 && number <= ItemData::kTypeCount ? &kCatalogue[number - 1] : nullptr;
}

} // namespace

ItemData ItemData::create(Items type, int level) {
    ItemData stack;
    stack._type = type;
    stack._level = level;
    return stack;
}

ItemData ItemData::create(const rapidjson::Value& object) {
    ItemData stack;
    stack.deserializeJSON(object);
    return stack;
}

void ItemData::deserializeJSON(const rapidjson::Value& object) {
    json::read(json::member(object, "i_l"), _level);
    // An item added after CriticPotion needs this upper bound raised, besides its catalogue row
    // and kTypeCount; otherwise its stored stacks load as None.
    json::read(json::member(object, "i_t"), _type, Items::None, Items::CriticPotion);
    // Zero is accepted, while a negative quantity is refused and leaves a new stack at 1.
    json::read(json::member(object, "i_q"), _quantity, 0);
}

void ItemData::serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const {
    json::ObjectWriter writer(object, document);
    writer.add("i_l", _level);
    writer.add("i_t", _type);
    writer.add("i_q", _quantity);
}

bool ItemData::passFilter(UseFilter filter, Items type) {
    const CatalogueEntry* entry = findEntry(type);
    if (!entry || filter < Adventure || filter > Both) return false;
    // A small health potion, marked Both, passes all three filters; a bomb passes Adventure alone.
    return entry->use == filter || entry->use == Both;
}

std::string ItemData::getItemName(Items type) {
    const CatalogueEntry* entry = findEntry(type);
    return entry ? translate(entry->name) : "";
}

std::string ItemData::getItemDesc(Items type) {
    const CatalogueEntry* entry = findEntry(type);
    return entry ? translate(entry->description) : "";
}

std::string ItemData::getItemDovuZezuDesc(Items type) {
    // An unknown type fails the filter too and leaves through getItemDesc with its empty answer.
    if (!passFilter(Both, type)) return getItemDesc(type);
    const std::string remark = translate(" You can use this potion in versus mode and in adventure mode.");
    return format("%s %s", getItemDesc(type), remark);
}

std::string ItemData::getItemSpriteName(Items type) {
    const CatalogueEntry* entry = findEntry(type);
    return entry ? entry->icon : "";
}

int ItemData::getItemPrize(Items type) {
    const CatalogueEntry* entry = findEntry(type);
    return entry ? entry->price : 0;
}
