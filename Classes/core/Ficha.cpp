/*
 * Creates, levels, repairs and stores a fighter's sheet, and answers questions about the cast from
 * one constant table. The level is not stored: it is worked out from the experience on each
 * request, so the level, percentage and price methods all rest on experienceToReach. Starting
 * spells and stored spells both pass through addSpell, which keeps Light single. Reading JSON
 * skips what does not fit and can leave gaps; makeFitToFight then fills the ones that would stop a
 * duel.
 */
#include "Classes/core/Ficha.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Json.h"
#include "Classes/core/OpponentGenerator.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>

using namespace engine;

namespace {

using AvatarType = Ficha::AvatarType;
using SpellType = MagicAttack::SpellType;
using enum SpellType;

constexpr int kExperiencePerLevel = 1000;
constexpr int kRestTime = 100;
/// Far above what play can reach, and low enough that the damage rules cannot overflow.
constexpr int kMostPoints = 1'000'000;
constexpr const char* kUnknownPortrait = "interrogante_selector.png";

struct Character {
    const char* name;
    SpellType special;
    SpellType secondary;
    const char* portraitStem;
    const char* sheet;
    const char* darkSheet;
};

// The rows follow the numbers of AvatarType, because characterOf uses the type as an index. Row 0
// answers for Unset and for numbers outside the cast. A new character needs a row here, a wider
// isKnown and a wider range for "f_t" in deserializeJSON.
constexpr Character kCast[] = {
    {"UNKOWN", Ice, Ice, "", "", ""},
    {"RERADU", Light, Fire, "reradu", "reradu_vs.plist", "reradu_oscuro_vs.plist"},
    {"MUDDY", Hit, Ice, "jabali", "jabali_vs.plist", "jabali_oscuro_vs.plist"},
    {"SENTAL", Poison, Fire, "planta", "planta_carnivora_vs.plist", "planta_carnivora_oscura_vs.plist"},
    {"DIPPER", Lighting, Hit, "ray", "duende_vs.plist", "duende_oscuro_vs.plist"},
    {"CRANCKY", Shield, Lighting, "cangrejo", "cangrejo_vs.plist", "cangrejo_oscuro_vs.plist"},
    {"ROGER", Ink, Poison, "pulpo", "pulpo_vs.plist", "pulpo_oscuro_vs.plist"},
    {"NILES", Spikes, Fire, "cactus", "cactus_vs.plist", "cactus_oscuro_vs.plist"},
    {"ABY", Sand, Spikes, "anubis", "anubis_vs.plist", "anubis_oscuro_vs.plist"},
    {"MAGDOR", Magma, Fire, "vulcanito", "volcan_vs.plist", "volcan_oscuro_vs.plist"},
    {"ZIRORU", Darkness, Magma, "reradu", "sombra_vs.plist", "sombra_vs.plist"},
};

bool isKnown(AvatarType type) {
    return type >= AvatarType::Reradu && type <= AvatarType::Ziroru;
}

const Character& characterOf(AvatarType type) {
    return kCast[isKnown(type) ? static_cast<int>(type) : 0];
}

/// The hero's dark side fights with Ziroru's spells.
const Character& casterOf(AvatarType type, bool shadow) {
    return characterOf(type == AvatarType::Reradu && shadow ? AvatarType::Ziroru : type);
}

// Ziroru shares Reradu's stem and is dark on either side, so kind "selector" gives
// "selector_reradu_oscuro.png" both for Ziroru and for Reradu's shadow. Muddy on the light side
// gives "selector_jabali.png".
std::string portraitOf(std::string_view kind, AvatarType type, bool shadow) {
    const bool dark = shadow || type == AvatarType::Ziroru;
    return format("%s_%s%s.png", kind, characterOf(type).portraitStem, dark ? "_oscuro" : "");
}

// Each level costs 1000 points more than the one before: level 2 starts at 1000, level 3 at 3000,
// level 4 at 6000. The 64-bit result matters because the threshold after the highest int
// experience no longer fits an int.
std::int64_t experienceToReach(std::int64_t level) {
    return kExperiencePerLevel * (level - 1) * level / 2;
}

/// Appends the spell, except that a sheet knows Light once: a further Light gives the first its level, trial and
/// selection, if it has more of them.
void addSpell(std::vector<MagicAttack>& spells, const MagicAttack& spell) {
    const auto light = std::ranges::find(spells, Light, &MagicAttack::getType);
    if (spell.getType() != Light || light == spells.end()) {
        spells.push_back(spell);
        return;
    }
    // The first Light keeps its place in the list. A selected Light of level 0 followed by an
    // unselected one of level 3 ends as one selected Light of level 3.
    light->setLevel(std::max(light->getLevel(), spell.getLevel()));
    light->setSelected(light->isSelected() || spell.isSelected());
    light->setTestLevelUp(light->isTestLevelUp() || spell.isTestLevelUp());
}

} // namespace

std::shared_ptr<Ficha> Ficha::create(AvatarType type, bool shadow) {
    auto sheet = std::make_shared<Ficha>();
    sheet->_type = type;
    sheet->_shadow = shadow;
    sheet->_name = avatarNameString(type, shadow);
    return sheet;
}

std::shared_ptr<Ficha> Ficha::create(const rapidjson::Value& object) {
    auto sheet = std::make_shared<Ficha>();
    sheet->deserializeJSON(object);
    return sheet;
}

// Levels other than 1 change the life alone, for example 120 points at level 5, and leave
// attributes, name and spells as they were. The experience is not touched, so getLevel does not
// follow the argument.
void Ficha::generate(int level) {
    _lifePoints = lifeAtLevel(level);
    if (level != 1) return;
    _attack = _defense = _critic = 1;
    _name = avatarNameString(_type, _shadow);
    _combatSpells = startingSpells();
}

void Ficha::generate(const Ficha& base, int levelDelta, bool adjust) {
    OpponentGenerator(base, levelDelta, CCSharedProfile::getDifficulty()).fill(*this, adjust);
}

SpellType Ficha::getRandomType(std::span<const SpellType> candidates) {
    if (candidates.empty()) return Light;
    return candidates[randomBelow(static_cast<int>(candidates.size()))];
}

// Muddy gets four spells: Ice, Fire, Hit and Light, with Ice and Hit selected. Reradu's special
// spell is Light, so the plain Light at the end merges into the selected one and three spells
// remain.
std::vector<MagicAttack> Ficha::startingSpells() const {
    const auto spell = [](SpellType type, bool selected) {
        MagicAttack made = MagicAttack::create(type, 0);
        made.setSelected(selected);
        return made;
    };
    std::vector<MagicAttack> spells;
    for (const MagicAttack& starting :
         {spell(Ice, true), spell(Fire, false), spell(getSpeciaSpell(_type, _shadow), true), spell(Light, false)}) {
        addSpell(spells, starting);
    }
    return spells;
}

int Ficha::wholePoints(float points) {
    // Clamping comes before the cast because converting a float beyond the range of int is
    // undefined. Fractions are cut off, so 3.9 becomes 3, and negative points become 0.
    return static_cast<int>(std::clamp<float>(points, 0, kMostPoints));
}

void Ficha::setLifePoints(int points) {
    _lifePoints = std::clamp(points, 0, kMostPoints);
}

bool Ficha::addExperience(int amount) {
    const int levelBefore = getLevel();
    // The sum is formed in 64 bits, so a large gain cannot wrap before setExperience saturates it.
    setExperience(std::int64_t{_experience} + amount);
    // The flag is raised here and never lowered, so the answer is also true when an earlier
    // level-up still waits. A gain that crosses several levels raises just this one flag.
    if (getLevel() > levelBefore) _pendingLevelUp = true;
    return _pendingLevelUp;
}

// Counts up from level 1 until the next threshold is out of reach: 2999 points are level 2 and
// 3000 are level 3. Negative experience stays at level 1.
int Ficha::getLevel() const {
    int level = 1;
    while (_experience >= experienceToReach(level + 1)) ++level;
    return level;
}

int Ficha::getNextLevelExperience() const {
    return saturate(experienceToReach(getLevel() + 1));
}

int Ficha::getNextLevelPercentageEarned() const {
    const int level = getLevel();
    const std::int64_t start = experienceToReach(level);
    // With 1500 points the level is 2, which spans 1000 to 3000, so the answer is 500 * 100 / 2000
    // = 25. The division rounds down, so 100 is never reached within a level.
    return static_cast<int>((_experience - start) * 100 / (experienceToReach(level + 1) - start));
}

int Ficha::nextLevelExperiencePrize() const {
    return (getNextLevelExperience() - _experience) * StaticUtils::experienceGoldPricePerPoint();
}

std::vector<MagicAttack> Ficha::getSelectedSpells() const {
    std::vector<MagicAttack> selected = _combatSpells;
    std::erase_if(selected, [](const MagicAttack& spell) { return !spell.isSelected(); });
    return selected;
}

void Ficha::learnSpell(const MagicAttack& spell) {
    if (std::ranges::count(_combatSpells, spell.getType(), &MagicAttack::getType) > 0) return;
    // Inserting in front raises the index of each known spell by one and can move the storage, so
    // references taken from getCombatSpells before the call must not be used after it.
    _combatSpells.insert(_combatSpells.begin(), spell);
}

int Ficha::getRestTime() const {
    return kRestTime;
}

void Ficha::deserializeJSON(const rapidjson::Value& object) {
    const auto member = [&object](const char* key) -> const json::Value& { return json::member(object, key); };
    json::read(member("f_t"), _type, AvatarType::Unset, AvatarType::Ziroru);
    json::read(member("f_s"), _shadow);
    json::read(member("f_n"), _name);
    json::read(member("f_a"), _attack, 0, kMostPoints);
    json::read(member("f_d"), _defense, 0, kMostPoints);
    json::read(member("f_c"), _critic, 0, kMostPoints);
    json::read(member("f_e"), _experience, 0);
    readSpells(member("f_ce"));
    json::read(member("f_p_mp"), _pendingMagicPoints, 0);
    json::read(member("f_p_hp"), _pendingHabilitiesPoints, 0);
    json::read(member("f_l"), _lifePoints, 0, kMostPoints);
    // The field is unsigned, and json::read for int would refuse times above the int range, so the
    // value is checked and taken directly.
    if (member("f_trs").IsUint()) _restTime = member("f_trs").GetUint();
    json::read(member("f_nlu"), _pendingLevelUp);
}

// A stored sheet may hold Light twice, as new heroes once were stored; the two are one spell.
void Ficha::readSpells(const rapidjson::Value& array) {
    // The old list goes even when the stored value is missing or not an array, since
    // json::elements then yields nothing. Array entries that are not objects are skipped.
    _combatSpells.clear();
    for (const json::Value& stored : json::elements(array)) {
        if (stored.IsObject()) addSpell(_combatSpells, MagicAttack::create(stored));
    }
}

// The keys must stay the same as in deserializeJSON; one renamed on a single side is ignored at
// the next load, and its field keeps the default.
void Ficha::serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const {
    json::ObjectWriter writer(object, document);
    writer.add("f_t", _type);
    writer.add("f_s", _shadow);
    writer.add("f_n", _name);
    writer.add("f_a", _attack);
    writer.add("f_d", _defense);
    writer.add("f_c", _critic);
    writer.add("f_e", _experience);
    writer.add("f_ce", _combatSpells);
    writer.add("f_p_mp", _pendingMagicPoints);
    writer.add("f_p_hp", _pendingHabilitiesPoints);
    writer.add("f_l", _lifePoints);
    writer.add("f_trs", _restTime);
    writer.add("f_nlu", _pendingLevelUp);
}

void Ficha::makeFitToFight() {
    if (_lifePoints == 0) _lifePoints = lifeAtLevel(getLevel());
    // A sheet with fewer than two spells cannot fill the selection, so the whole list is replaced,
    // including a single spell it may hold.
    if (_combatSpells.size() < kSelectedSpellCount) _combatSpells = startingSpells();
    int selected = 0;
    // The first pass keeps the two earliest selections and drops later ones. It must finish before
    // the second pass fills up from the front, or an unselected early spell would push out a later
    // choice. With only the fourth spell selected, the result is the first and the fourth.
    for (MagicAttack& spell : _combatSpells) {
        spell.setSelected(spell.isSelected() && selected < kSelectedSpellCount);
        if (spell.isSelected()) ++selected;
    }
    for (MagicAttack& spell : _combatSpells) {
        if (!spell.isSelected() && selected++ < kSelectedSpellCount) spell.setSelected(true);
    }
}

void Ficha::print() const {
    log(format("Name: %s", _name));
    if (_type == AvatarType::Reradu) log("type RERADU");
    log(format("[A: %u] [D: %u] [C: %u]", _attack, _defense, _critic));
    log(format("Level %d, Exp: %ud", getLevel(), _experience));
}

std::string Ficha::avatarNameString(AvatarType type, bool shadow) {
    const std::string name = characterOf(type).name;
    // Ziroru keeps a plain name on both sides, while Muddy's shadow is "DARK MUDDY".
    return shadow && type != AvatarType::Ziroru ? "DARK " + name : name;
}

// Only Reradu's spells depend on the side: Light and Fire become Darkness and Magma in shadow,
// while Muddy keeps Hit and Ice.
SpellType Ficha::getSpeciaSpell(AvatarType type, bool shadow) {
    return casterOf(type, shadow).special;
}

SpellType Ficha::getSecondarySpell(AvatarType type, bool shadow) {
    return casterOf(type, shadow).secondary;
}

std::string Ficha::avatarNameSpriteFile(AvatarType type, bool shadow) {
    return isKnown(type) ? portraitOf("selector", type, shadow) : kUnknownPortrait;
}

std::string Ficha::avatarDuelPresentationNameSpriteFile(AvatarType type, bool shadow) {
    if (isKnown(type)) return portraitOf("duelo", type, shadow);
    return shadow ? kUnknownPortrait : "";
}

std::string Ficha::avatarPlistFile(AvatarType type, bool shadow) {
    return shadow ? characterOf(type).darkSheet : characterOf(type).sheet;
}
