#pragma once

#include "Classes/versus/Referee.h"
#include "engine/base/Random.h"

#include <array>
#include <functional>
#include <map>
#include <span>

/// The rules of the spell duel: which boxes there are, who has which open, runs of pairs, and who falls. It knows no
/// screen and no clock, so a server can run it as well as a device.
class CCGameEngine final : public Referee {
public:
    using UserAction = ::UserAction;

    enum class Role {
        Master, ///< It decides.
        Guest,  ///< It hands the actions to the left side, which stands for the device that decides.
    };

    /// The sides are borrowed. There is no right one in the tutorial. The boxes are filled with the spells that the
    /// sides have selected now.
    CCGameEngine(Role role, PlayerInterface& left, PlayerInterface* right);

    /// Replaces the game's source of chance, for rules that run on another thread. It answers from 0 up.
    void setRandomSource(std::function<int()> source) { _randomInt = std::move(source); }

    void userAction(int player, UserAction action, int element, int extra) override;
    void statusChanged(const DuelBox& box) override;

    // New boxes

    /// Drops at most one box.
    void update() override;
    void createBoxAccessor();
    void tutorial(int step) override;
    /// Drops one box of each content, of which only the left side is told.
    void scatterExercise(std::span<const int> contents);

    // The state of the fight

    /// The ids of the boxes that a side has fully open and not yet paired: at most one.
    const std::vector<int>& getPlayerOpenBoxes(int player) const { return _records[player].openBoxes; }
    int getHits(int player) const override { return _records[player].hits; }
    int getCombos(int player) const override { return _records[player].combos; }

private:
    using Effect = PlayerInterface::EngineEffect;

    struct Record {
        std::vector<int> openBoxes;
        int run = 0; ///< Pairs since the last mismatch.
        int combos = 0;
        int hits = 0;
    };
    struct Place {
        int x;
        int y;
    };

    void tell(int player, Effect effect, int element, int extra = kNoArgument);
    Place drawDropPlace();
    void placeExerciseBox(Place place, int content);

    void tap(int player, int id, int extra);
    void boxOppened(int player, int id);
    void match(int player, int first, int second);
    void mismatch(int player, int first, int second);
    void forget(int id);

    void changeLife(int player, int change, int kind);
    void endFight(int loser, int hurtPlayer, int kind);
    void restart(int player, int element, int extra);

    const Role _role;
    std::vector<PlayerInterface*> _sides;
    std::vector<MagicAttack::SpellType> _spellPool; ///< A spell that both sides selected is in it twice.
    std::function<int()> _randomInt = engine::randomInt;

    std::map<int, int> _boxContents; ///< By id.
    std::array<Record, kPlayerCount> _records;
    int _boxesToCreate = 0;
    int _nextBoxId = 0;
};
