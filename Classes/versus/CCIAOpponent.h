#pragma once

#include "Classes/core/Difficulty.h"
#include "Classes/versus/PlayerInterface.h"
#include "engine/scene/Node.h"

class BoxPit;
class CCGameEngine;
class PhysicsBox;
class VersusAvatar;

/// The computer, playing the right side of a duel. It remembers a few of the boxes it has seen open, forgets some, and
/// taps one at a steady pace. It is a node only so that it stops with its scene.
class CCIAOpponent final : public engine::Node, public PlayerInterface {
public:
    struct Skill {
        int forgetPercent; ///< The chance of forgetting each box it thinks of and does not tap.
        int memorySize;
        float secondsPerMove;
    };

    /// `level` is from 0 to 9.
    static Skill skillAt(int level, Difficulty difficulty);

    static CCIAOpponent* create(const BoxPit& pit, int life, VersusAvatar* fighter, Skill skill) {
        return engine::make<CCIAOpponent>(pit, life, fighter, skill);
    }
    CCIAOpponent(const BoxPit& pit, int life, VersusAvatar* fighter, Skill skill);

    void setEngine(CCGameEngine* engine) { _engine = engine; }
    /// For the boss's change of form.
    void setVersusAvatar(VersusAvatar* fighter, int life);

    /// Starts moving; the first move comes after the usual pause.
    void restart();
    void iaMove();

    void engineCommand(int player, EngineEffect effect, int element, int extra) override;
    bool isIA() const override { return true; }
    bool isDead() const override { return _life < 1; }
    std::vector<MagicAttack> getSelectedCombatSpell() const override;

private:
    void remember(PhysicsBox* box);
    void forgetNewest(int id);
    PhysicsBox* recall(const std::function<bool(const PhysicsBox&)>& isWanted);
    PhysicsBox* recallPair();
    PhysicsBox* recallPartnerOf(const PhysicsBox& open);
    void randomOpen();
    void tap(const PhysicsBox& box);

    const BoxPit& _pit;
    const Skill _skill;
    CCGameEngine* _engine = nullptr;
    engine::Weak<VersusAvatar> _fighter;
    int _life;
    int _initialLife;
    std::vector<engine::Ref<PhysicsBox>> _memory; ///< Oldest first. A box opened twice is in it twice.
};
