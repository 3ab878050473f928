#pragma once

#include "Classes/core/ContentType.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/BoxMemory.h"

class GameLayer;

/// Plays a level as a careful player with a good memory would, and without items. To lose, it makes wrong pairs.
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
    std::vector<PhysicsBox*> boxesInReach() const;
    void makePair();
    void peekInto(PhysicsBox& box);
    void makeRoom(std::span<PhysicsBox* const> boxes);
    void makeMistake();

    ScriptedPlayer& _player;
    engine::Weak<GameLayer> _level;
    const Aim _aim;
    BoxMemory _memory;
};
