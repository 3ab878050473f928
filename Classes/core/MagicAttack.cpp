/*
 * Answers questions about spells from three constant tables and turns single spells into JSON and
 * back. The tables hold looks, powers and aftermaths, with one row for each spell type in the
 * order of the enum. The static getters pick a row with `rowOf`, and where the figure depends on
 * the level they pass it through `atLevel`; these two absorb unknown types and levels out of
 * range, so the getters need no checks of their own. A spell object stores just its type, level
 * and two flags, and its figures are looked up afresh at each call.
 */
#include "Classes/core/MagicAttack.h"

#include "Classes/core/Json.h"
#include "Classes/core/Text.h"

#include <algorithm>
#include <array>

namespace {

using SpellType = MagicAttack::SpellType;
using enum MagicAttack::SpellEffect;

// One slot for each level from 0 to `kMaxLevel`, hence the extra one: four figures for three
// possible upgrades.
template <class Figure>
using ByLevel = std::array<Figure, MagicAttack::kMaxLevel + 1>;

// The defaults double as the answer for an unknown type. The strings default to "" and not to null
// because the getters build a `std::string` from them.
struct SpellLook {
    const char* name = "";
    const char* icon = "";
    const char* sheet = "";
    const char* boxFrames = "";
    float boxFrameDelay = 0;
};

struct SpellPower {
    ByLevel<int> damage{};
    ByLevel<float> criticPercentage{};
    // Level 0 has no price, so this array is one shorter than the others and slot 0 holds the cost
    // of reaching level 1.
    std::array<int, MagicAttack::kMaxLevel> levelUpCost{};
};

/// What a spell does after its impact: it strikes again, or hampers the opponent for a while.
struct SpellAftermath {
    // The effect alone doesn't tell which figures are filled. Ice and Lighting are both `Shock`,
    // but Ice has seconds and no strikes, while Lighting has strikes and no seconds.
    MagicAttack::SpellEffect effect = None;
    ByLevel<int> strikes{};
    ByLevel<int> strikeDamage{};
    ByLevel<float> seconds{};
};

// Rows are found by position, so a new type needs its row at the same place in all three tables. A
// row left out at the end would compile and quietly hold the defaults.
constexpr SpellLook kLooks[MagicAttack::kTypeCount] = {
    {translatable("Hit"), "Icono_fisico.png", "hit_spell.plist", "fisico_%d.png", 0.1f},
    {translatable("Spikes"), "Icono_espinas.png", "spikes_spell.plist", "Espinas_%d.png", 0.14f},
    {translatable("Magma"), "Icono_lava.png", "magma_spell.plist", "Lava_%d.png", 0.1f},
    {translatable("Fire"), "Icono_fuego.png", "fire_spell.plist", "fuego_%d.png", 0.12f},
    {translatable("Ice"), "Icono_hielo.png", "ice_spell.plist", "hielo_%d.png", 0.1f},
    {translatable("Lighting"), "Icono_rayo.png", "lighting_spell.plist", "rayo_%d.png", 0.08f},
    {translatable("Shield"), "Icono_escudo.png", "shield_spell.plist", "Escudo_contenido_%d.png", 0.12f},
    {translatable("Ink"), "Icono_tinta.png", "ink_spell.plist", "Tinta_%d.png", -0.08f},
    {translatable("Poison"), "Icono_veneno.png", "poison_spell.plist", "veneno_%d.png", 0.12f},
    {translatable("Light"), "Icono_luz.png", "light_spell.plist", "Luz_%d.png", -0.14f},
    {translatable("Darkness"), "Icono_sombra.png", "shadow_spell.plist", "sombra_content_%d.png", 0.1f},
    {translatable("Sand"), "Icono_arena.png", "sand_spell.plist", "arena_%d.png", 0.1f},
};

// clang-format off
constexpr SpellPower kPowers[MagicAttack::kTypeCount] = {
    // damage      critic %         cost of levels 1 to 3
    {{2, 3, 5, 8}, {5, 16, 24, 58}, {10, 36, 42}}, // Hit
    {{2, 3, 5, 8}, {5, 16, 24, 58}, {10, 36, 42}}, // Spikes
    {{3, 4, 7, 9}, {8, 20, 30, 60}, { 9, 24, 44}}, // Magma
    {{3, 4, 7, 9}, {8, 20, 30, 60}, { 9, 24, 48}}, // Fire
    {{3, 4, 7, 8}, {3, 10, 20, 40}, { 9, 24, 44}}, // Ice
    {{3, 4, 7, 9}, {5, 16, 24, 58}, { 9, 24, 44}}, // Lighting
    {{},           {},              {10, 32, 48}}, // Shield
    {{3, 4, 7, 9}, {5, 16, 24, 58}, {10, 24, 44}}, // Ink
    {{3, 4, 7, 8}, {3, 10, 20, 40}, {10, 32, 48}}, // Poison
    {{3, 4, 7, 9}, {5, 16, 24, 58}, { 8, 22, 42}}, // Light
    {{},           {},              {10, 32, 48}}, // Darkness
    {{},           {},              { 8, 22, 42}}, // Sand
};

// Strikes and damage have to be weighed together. Fire drops from 4 strikes at level 1 to 3 at
// level 2, yet its total rises from 4 x 1 = 4 to 3 x 2 = 6.
constexpr SpellAftermath kAftermaths[MagicAttack::kTypeCount] = {
    // effect     strikes       damage each   seconds
    {ExtraDamage, {1, 1, 1, 1}, {2, 3, 5, 7}, {}},                        // Hit
    {ExtraDamage, {1, 1, 1, 1}, {1, 2, 3, 4}, {}},                        // Spikes
    {TimedDamage, {2, 2, 3, 4}, {1, 2, 2, 2}, {}},                        // Magma
    {TimedDamage, {3, 4, 3, 3}, {1, 1, 2, 3}, {}},                        // Fire
    {Shock,       {},           {},           {1.2f, 1.5f, 1.75f, 2.0f}}, // Ice
    {Shock,       {2, 2, 3, 3}, {1, 2, 2, 3}, {}},                        // Lighting
    {None,        {},           {},           {}},                        // Shield
    {Hindrance,   {},           {},           {1.5f, 2.0f, 2.5f, 3.0f}},  // Ink
    {TimedDamage, {2, 2, 4, 5}, {1, 2, 2, 2}, {}},                        // Poison
    {Blindness,   {},           {},           {1.3f, 1.6f, 1.9f, 2.2f}},  // Light
    {Blindness,   {},           {},           {1.5f, 2.0f, 2.5f, 3.0f}},  // Darkness
    {Hindrance,   {},           {},           {1.6f, 2.1f, 2.6f, 3.1f}},  // Sand
};
// clang-format on

template <class Row>
Row rowOf(const Row (&table)[MagicAttack::kTypeCount], SpellType type) {
    // A negative type turns into a huge unsigned index, so the single comparison below catches
    // both ends of the range. The row is returned by value because the fallback is a temporary.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(table) ? table[index] : Row{};
}

// The array's length is a template parameter, so the same clamp serves the four figures by level
// and the three upgrade costs.
template <class Figure, std::size_t kLevels>
Figure atLevel(const std::array<Figure, kLevels>& figures, int level) {
    return figures[std::clamp<int>(level, 0, kLevels - 1)];
}

} // namespace

// The level is stored as given, without a clamp. The figures still come out right for the nearest
// level, but `getLevel` returns the raw number.
MagicAttack MagicAttack::create(SpellType type, int level) {
    MagicAttack spell;
    spell._type = type;
    spell._level = level;
    return spell;
}

// Reading starts from a default spell, so a field that the read leaves untouched stays at Hit,
// level 0, not selected and not on trial.
MagicAttack MagicAttack::create(const rapidjson::Value& object) {
    MagicAttack spell;
    spell.deserializeJSON(object);
    return spell;
}

void MagicAttack::deserializeJSON(const rapidjson::Value& object) {
    json::read(json::member(object, "s_l"), _level, 0, kMaxLevel);
    // The bounds are the first and last enumerators, so a type added after Sand also has to move
    // the upper one.
    json::read(json::member(object, "s_t"), _type, SpellType::Hit, SpellType::Sand);
    json::read(json::member(object, "s_s"), _selected);
    json::read(json::member(object, "s_t_l_u"), _testLevelUp);
}

// The keys must stay the same as in `deserializeJSON`, or saved spells lose the field.
void MagicAttack::serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const {
    json::ObjectWriter writer(object, document);
    writer.add("s_l", _level);
    writer.add("s_t", _type);
    writer.add("s_s", _selected);
    writer.add("s_t_l_u", _testLevelUp);
}

MagicAttack::SpellEffect MagicAttack::getSpellEffect(SpellType type) {
    return rowOf(kAftermaths, type).effect;
}

int MagicAttack::getDamage(SpellType type, int level) {
    return atLevel(rowOf(kPowers, type).damage, level);
}

float MagicAttack::getCriticPercentage(SpellType type, int level) {
    return atLevel(rowOf(kPowers, type).criticPercentage, level);
}

float MagicAttack::getEffectTime(SpellType type, int level) {
    return atLevel(rowOf(kAftermaths, type).seconds, level);
}

int MagicAttack::getEffectTimesDamage(SpellType type, int level, Strikes which) {
    const SpellAftermath aftermath = rowOf(kAftermaths, type);
    // Poison at level 2 answers 4 for `Count` and 2 for `DamageEach`, 8 damage in all. Types
    // without strikes answer 0 to both.
    return atLevel(which == Strikes::Count ? aftermath.strikes : aftermath.strikeDamage, level);
}

int MagicAttack::getLevelUpCost(SpellType type, int targetLevel) {
    // Target level 1 reads slot 0. Raising Magma to level 2 reads slot 1 and costs 24. A target of
    // 0 or less is clamped to the price of level 1, and one above 3 to the price of level 3.
    return atLevel(rowOf(kPowers, type).levelUpCost, targetLevel - 1);
}

std::string MagicAttack::getSpellName(SpellType type) {
    // The table keeps the untranslated text, and the translation is looked up at each call.
    return translate(rowOf(kLooks, type).name);
}

std::string MagicAttack::getEffectText(SpellType type, int level) {
    const int strikes = getEffectTimesDamage(type, level, Strikes::Count);
    const int damage = getEffectTimesDamage(type, level, Strikes::DamageEach);
    const float seconds = getEffectTime(type, level);
    using enum SpellType;
    // The cases go by type and not by effect, since one effect can need different sentences: Ink
    // and Sand are both `Hindrance`, but one blinds and the other dizzies. Arguments must follow
    // the order of the placeholders, strikes before damage.
    switch (type) {
        case Hit: return format(translate("Makes an extra hit that causes %d damage."), damage);
        case Spikes: return format(translate("Makes an extra hit that makes %d damage."), damage);
        case Magma: return format(translate("Creates %d explosions that cause %d damage each one."), strikes, damage);
        case Fire: return format(translate("Creates %d flames that cause %d damage each one."), strikes, damage);
        case Ice: return format(translate("Freezes your opponent for %.1f seconds."), seconds);
        case Lighting: return format(translate("Electrocute your opponent causing %dx%d damage."), strikes, damage);
        case Shield: return translate("Protects you from any level spells.");
        case Poison: return format(translate("Poison your opponent doing %dx%d damage."), strikes, damage);
        case Sand: return format(translate("Dizzies your opponent for %.1f seconds."), seconds);
        case Ink:
        case Light:
        case Darkness: return format(translate("Blinds your opponent for %.1f seconds."), seconds);
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return {};
}

std::string MagicAttack::getSpellEffectText(SpellEffect effect) {
    switch (effect) {
        case None: return translate("NO EFFECT");
        case ExtraDamage: return translate("EXTRA DAMAGE");
        case Shock: return translate("SHOCK");
        case TimedDamage: return translate("TIMED DAMAGE");
        case Blindness: return translate("BLINDNESS");
        // This effect has no label, so Ink and Sand give an empty text here, though
        // `getEffectText` describes both.
        case Hindrance: break;
    }
    return {};
}

std::string MagicAttack::getSpellIconSpriteName(SpellType type) {
    return rowOf(kLooks, type).icon;
}

std::string MagicAttack::getPlistFile(SpellType type) {
    return rowOf(kLooks, type).sheet;
}

std::string MagicAttack::getBoxFramePattern(SpellType type) {
    return rowOf(kLooks, type).boxFrames;
}

float MagicAttack::getBoxFrameDelay(SpellType type) {
    return rowOf(kLooks, type).boxFrameDelay;
}
