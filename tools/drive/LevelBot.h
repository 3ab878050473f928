#pragma once

#include "Classes/core/ContentType.h"
#include "Classes/core/ItemData.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/BoxMemory.h"

#include <functional>
#include <map>

class GameLayer;
enum class AchievmentType;

/// The items that an objective asks to be used; any one of them will do.
std::vector<ItemData::Items> itemsAskedBy(AchievmentType objective);

/// Plays a level as a careful player with a good memory would, using only the items that its objectives ask for. To
/// lose, it makes wrong pairs.
class LevelBot {
public:
    LevelBot(ScriptedPlayer& player, GameLayer& level, Aim aim);

    /// Goes on from wherever the level stands until the results or the game-over screen show.
    bool play();

private:
    bool isOver() const;
    bool judge();
    void move();
    void watchFor(float seconds);
    void touch(const PhysicsBox& box, float thenWatch);

    bool isDazzled() const;
    void getUnderWay();
    void wipe();

    std::optional<ContentType> kindOf(const PhysicsBox* box) const;
    PhysicsBox* findOpenIngredient() const;
    PhysicsBox* findKnown(std::span<PhysicsBox* const> boxes,
                          const std::function<bool(std::optional<ContentType>)>& test) const;
    std::vector<PhysicsBox*> boxesInReach() const;
    void makePair();
    void peekInto(PhysicsBox& box);
    void makeRoom(std::span<PhysicsBox* const> boxes);
    void makeMistake();

    std::optional<ItemData::Items> findAskedItem();
    bool useAskedItem();

    ScriptedPlayer& _player;
    engine::Weak<GameLayer> _level;
    const Aim _aim;
    BoxMemory _memory;
    std::map<ItemData::Items, int> _tries;
};
