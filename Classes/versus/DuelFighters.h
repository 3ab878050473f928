#pragma once

#include "Classes/core/ItemData.h"
#include "Classes/versus/DuelSetup.h"
#include "Classes/versus/PlayerInterface.h"
#include "Classes/versus/SpellBook.h"

#include <array>

namespace engine {
class Node;
}
class AvatarListenerNew;
class CCLifeControl;
class VersusAvatar;

/// The two corners of a duel, each with its fighter, life glass and spell book. They start out invisible. The tutorial
/// has only a hidden left fighter, and whatever is asked of a corner that is not there is passed over.
class DuelFighters {
public:
    /// Heights above the bottom of the screen, in points.
    struct Stance {
        float feet = 30;
        std::array<float, kPlayerCount> glasses = {24, 24};
    };

    DuelFighters(engine::Node& stage, const DuelSetup& setup, const Stance& stance, AvatarListenerNew* listener);

    /// Both may answer null.
    VersusAvatar* get(int player) const { return isPlayer(player) ? _corners[player].fighter : nullptr; }
    CCLifeControl* getGlass(int player) const { return isPlayer(player) ? _corners[player].glass : nullptr; }
    bool isOutOfLife(int player) const;

    // The fight
    void cast(int player, MagicAttack::SpellType type);
    void changeLife(int player, int change);
    /// A shield goes up at the level that the referee names, which the caster's own copy of the sheet may not know.
    void changeShield(int player, int change, int level);
    void drink(int player, ItemData::Items potion);

    // Staging
    void appear();
    void setDepth(DuelDepth depth);
    void putGlassesAway();
    /// Both are whole again, and the left one has that much more life for this try.
    void reset(int bonusLife);
    /// The boss changes form. The new fighter takes over the place, the glass and the spell book.
    VersusAvatar* replaceEnemy(std::shared_ptr<Ficha> sheet);

private:
    struct Corner {
        VersusAvatar* fighter = nullptr;
        CCLifeControl* glass = nullptr;
        std::optional<SpellBook> spells;
    };

    VersusAvatar* addFighter(int player, std::shared_ptr<Ficha> sheet);
    void addGlass(int player);
    void faceEachOther();
    void heal(int player, int amount);

    engine::Node& _stage;
    const Stance _stance;
    AvatarListenerNew* const _listener;
    std::array<Corner, kPlayerCount> _corners;
};
