#pragma once

#include "Classes/core/JSONSerializable.h"
#include "Classes/core/MagicAttack.h"
#include "Classes/core/Saturate.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// The character sheet of one fighter: who it is, how strong, and which spells it owns.
class Ficha final : public JSONSerializable {
public:
    enum class AvatarType {
        Unset = 0,
        Reradu = 1, ///< The hero of the adventure.
        Muddy = 2,
        Sental = 3,
        Dipper = 4,
        Crancky = 5,
        Roger = 6,
        Niles = 7,
        Aby = 8,
        Magdor = 9,
        Ziroru = 10,
    };

    /// How many of its spells a character takes into a duel.
    static constexpr int kSelectedSpellCount = 2;

    /// A blank sheet with the character's name; `generate` fills it. `shadow` is the character's dark side.
    static std::shared_ptr<Ficha> create(AvatarType type, bool shadow);
    static std::shared_ptr<Ficha> create(const rapidjson::Value& object);

    // Filling a blank sheet
    /// Gives the life of that level and, at level 1, the attributes and spells of a starting character: Ice and its
    /// special spell equipped, Fire, and Light, which the hero knows once although it is his special spell too.
    void generate(int level);
    /// Makes an opponent `levelDelta` (0 to 8) levels above `base` at the session profile's difficulty. `adjust` also
    /// holds its life and spells down on the easier difficulties.
    void generate(const Ficha& base, int levelDelta, bool adjust);
    /// One of the candidates, or Light when there is none.
    static MagicAttack::SpellType getRandomType(std::span<const MagicAttack::SpellType> candidates);

    // Identity. Changing the type or the side keeps the name.
    AvatarType getType() const { return _type; }
    void setType(AvatarType type) { _type = type; }
    bool isShadow() const { return _shadow; }
    void setShadow(bool shadow) { _shadow = shadow; }
    const std::string& getAvatarName() const { return _name; }
    void setAvatarName(std::string name) { _name = std::move(name); }

    // Attributes. They are whole numbers, handed out as floats for the damage rules.
    float getAttack() const { return static_cast<float>(_attack); }
    void setAttack(float points) { _attack = wholePoints(points); }
    float getDefense() const { return static_cast<float>(_defense); }
    void setDefense(float points) { _defense = wholePoints(points); }
    float getCritic() const { return static_cast<float>(_critic); }
    void setCritic(float points) { _critic = wholePoints(points); }
    int getLifePoints() const { return _lifePoints; }
    void setLifePoints(int points);

    // Experience
    int getExperience() const { return _experience; }
    void setExperience(std::int64_t experience) { _experience = saturate(experience); }
    /// Answers whether a level-up is now waiting.
    bool addExperience(int amount);
    int getLevel() const;
    /// The experience at which the next level starts.
    int getNextLevelExperience() const;
    int getNextLevelPercentageEarned() const;
    /// The price in gold of the experience that is missing for the next level.
    int nextLevelExperiencePrize() const;
    /// A level-up waits until the resting area applies its gains.
    bool getPendingLevelUp() const { return _pendingLevelUp; }
    void setPendingLevelUp(bool pending) { _pendingLevelUp = pending; }
    int getPendingHabilitiesPoints() const { return _pendingHabilitiesPoints; }
    void setPendingHabilitiesPoints(int points) { _pendingHabilitiesPoints = points; }

    // Spells. Learning one moves the others, so screens remember a spell by its index, not its address.
    std::vector<MagicAttack>& getCombatSpells() { return _combatSpells; }
    const std::vector<MagicAttack>& getCombatSpells() const { return _combatSpells; }
    void setCombatSpells(std::vector<MagicAttack> spells) { _combatSpells = std::move(spells); }
    /// The ones it takes into a duel, in the order they are kept.
    std::vector<MagicAttack> getSelectedSpells() const;
    /// Puts the spell first, unless one of its type is already known.
    void learnSpell(const MagicAttack& spell);
    /// Unspent points for raising spells.
    int getPendingMagicPoints() const { return _pendingMagicPoints; }
    void setPendingMagicPoints(std::int64_t points) { _pendingMagicPoints = saturate(points); }

    // Rest. The stored time is only carried along; no rule reads it.
    int getRestTime() const;
    void setRestTime(std::uint32_t seconds) { _restTime = seconds; }
    bool isAwake() const { return getRestTime() == 0; }

    // Storage
    void deserializeJSON(const rapidjson::Value& object) override;
    void serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const override;
    /// Gives a damaged sheet what it lacks for a fight: some life, and exactly two selected spells.
    void makeFitToFight();
    /// Writes the sheet to the log.
    void print() const;

    // The cast. Names are not translated.
    static std::string avatarNameString(AvatarType type, bool shadow);
    static MagicAttack::SpellType getSpeciaSpell(AvatarType type, bool shadow);
    static MagicAttack::SpellType getSecondarySpell(AvatarType type, bool shadow);
    /// The small portrait of the selectors.
    static std::string avatarNameSpriteFile(AvatarType type, bool shadow);
    /// The large portrait that opens a duel.
    static std::string avatarDuelPresentationNameSpriteFile(AvatarType type, bool shadow);
    /// The sheet of the fighter's animations.
    static std::string avatarPlistFile(AvatarType type, bool shadow);

    static constexpr int lifeAtLevel(int level) { return 10 * level + 70; }

private:
    static int wholePoints(float points);
    std::vector<MagicAttack> startingSpells() const;
    void readSpells(const rapidjson::Value& array);

    AvatarType _type = AvatarType::Unset;
    bool _shadow = false;
    std::string _name;
    int _attack = 0;
    int _defense = 0;
    int _critic = 0;
    int _experience = 0;
    int _pendingMagicPoints = 0;
    int _pendingHabilitiesPoints = 0;
    int _lifePoints = 0;
    std::vector<MagicAttack> _combatSpells;
    std::uint32_t _restTime = 0;
    bool _pendingLevelUp = false;
};
