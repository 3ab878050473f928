#pragma once

#include "Classes/core/JSONSerializable.h"

#include <string>

/// One spell that a character owns, and the catalogue of all spells. A plain value.
class MagicAttack final : public JSONSerializable {
public:
    enum class SpellType {
        Hit = 0,
        Spikes = 1,
        Magma = 2,
        Fire = 3,
        Ice = 4,
        Lighting = 5,
        Shield = 6,
        Ink = 7,
        Poison = 8,
        Light = 9,
        Darkness = 10,
        Sand = 11,
    };
    enum class SpellEffect { None = 0, ExtraDamage = 1, Shock = 2, TimedDamage = 3, Blindness = 4, Hindrance = 7 };
    /// The two figures of a spell that strikes several times.
    enum class Strikes { Count = 0, DamageEach = 1 };

    static constexpr int kTypeCount = 12;
    static constexpr int kMaxLevel = 3;

    static MagicAttack create(SpellType type, int level);
    static MagicAttack create(const rapidjson::Value& object);

    // This spell
    SpellType getType() const { return _type; }
    void setType(SpellType type) { _type = type; }
    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    /// The selected spells are the ones that fill the boxes of a duel.
    bool isSelected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }
    /// A spell on trial fights its next duel one level higher.
    bool isTestLevelUp() const { return _testLevelUp; }
    void setTestLevelUp(bool onTrial) { _testLevelUp = onTrial; }

    SpellEffect getEffect() const { return getSpellEffect(_type); }
    int getDamage() const { return getDamage(_type, _level); }
    float getCriticPercentage() const { return getCriticPercentage(_type, _level); }

    void deserializeJSON(const rapidjson::Value& object) override;
    void serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const override;

    // The catalogue: rules. An unknown type answers 0, and a level out of range counts as the nearest one.
    static SpellEffect getSpellEffect(SpellType type);
    static int getDamage(SpellType type, int level);
    static float getCriticPercentage(SpellType type, int level);
    /// Seconds for which the opponent is frozen, blind or dizzy.
    static float getEffectTime(SpellType type, int level);
    static int getEffectTimesDamage(SpellType type, int level, Strikes which);
    /// Magic points to raise a spell to `targetLevel`, 1 to 3.
    static int getLevelUpCost(SpellType type, int targetLevel);

    // The catalogue: translated texts. An unknown type answers "".
    static std::string getSpellName(SpellType type);
    static std::string getEffectText(SpellType type, int level);
    static std::string getSpellEffectText(SpellEffect effect);

    // The catalogue: pictures
    static std::string getSpellIconSpriteName(SpellType type);
    static std::string getPlistFile(SpellType type);
    /// The numbered frames that show the spell inside a box.
    static std::string getBoxFramePattern(SpellType type);
    /// Seconds for each of those frames; negative when they play forward and then back.
    static float getBoxFrameDelay(SpellType type);

private:
    int _level = 0;
    SpellType _type = SpellType::Hit;
    bool _selected = false;
    bool _testLevelUp = false;
};
