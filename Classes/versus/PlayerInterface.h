#pragma once

#include "Classes/adventure/PhysicBoxObserver.h"
#include "Classes/core/MagicAttack.h"

#include <optional>
#include <vector>

// The two sides of a duel. The left one opens boxes in blue, the right one in red.
inline constexpr int kLeftPlayer = 0;
inline constexpr int kRightPlayer = 1;
inline constexpr int kPlayerCount = 2;

constexpr bool isPlayer(int number) {
    return number == kLeftPlayer || number == kRightPlayer;
}

constexpr int rivalOf(int player) {
    return player == kLeftPlayer ? kRightPlayer : kLeftPlayer;
}

/// Stands for the `element` or `extra` of an action or effect that has none.
inline constexpr int kNoArgument = -1;

/// What a side asks of the referee. Beside each: its `element`, then its `extra`.
enum class UserAction {
    TapBox = 0,             ///< Box id.
    ChangeLife = 1,         ///< The change, negative for damage; the kind of damage.
    Pause = 3,              ///< The player.
    Resume = 4,             ///< The player.
    ChangeShield = 5,       ///< 1 or -1; the shield's level.
    Restart = 6,            ///< The player.
    Leave = 7,              ///< The player.
    UseItem = 8,            ///< The item.
    Ready = 9,              ///< The player. Only online.
    PresentationEnded = 10, ///< Only online.
    SufferCritic = 11,      ///< The spell's type; its level.
};

/// Between two devices both play every spell out, but only the host's fighters say what it did.
constexpr bool isFightersReport(UserAction action) {
    return action == UserAction::ChangeLife || action == UserAction::ChangeShield || action == UserAction::SufferCritic;
}

/// All that the rules know of a box in the pit.
struct DuelBox {
    int id = 0;
    PhysicBoxObserver::Status status = PhysicBoxObserver::Status::Closed;
    int opener = kLeftPlayer; ///< Who opened it last.
};

/// One side of a duel, as the referee sees it: the screen, the computer or another device.
class PlayerInterface {
public:
    /// What the referee tells the sides. Beside each: its `element`, then its `extra`.
    enum class EngineEffect {
        OpenBox = 0,     ///< Box id.
        CloseBox = 1,    ///< Box id.
        TakeBox = 2,     ///< The id of one box of a matched pair.
        BoxBurst = 3,    ///< Box id. Only the right side hears it.
        BoxHeld = 4,     ///< The id of a tapped box that the rival has open.
        CastSpell = 5,   ///< The spell's type.
        LifeChanged = 6, ///< The change; the kind of damage.
        Winner = 11,     ///< Who won.
        Loser = 12,      ///< Who lost.
        FightOver = 13,
        ShieldChanged = 15, ///< 1 or -1; the shield's level.
        Paused = 16,
        Resumed = 17,
        Restarted = 18,
        PlayerLeft = 19,
        ItemUsed = 20,          ///< The item.
        ComboGrew = 21,         ///< The length of the run.
        ComboEnded = 22,        ///< The length of the run.
        ClosePair = 23,         ///< The ids of the two boxes.
        StartPresentation = 24, ///< Only online.
        Critic = 25,            ///< The spell's type; its level.
        ExplodeBox = 26,        ///< Box id. Only online.
    };

    virtual ~PlayerInterface() = default;

    /// A side ignores the effects it has no use for.
    virtual void engineCommand(int player, EngineEffect effect, int element, int extra) = 0;
    /// The place is in points.
    virtual void createBoxAtPosition(int /*id*/, bool /*translucent*/, int /*x*/, int /*y*/, int /*content*/) {}
    /// Nothing for a box that is not in this side's pit. The referee asks the left side.
    virtual std::optional<DuelBox> getBox(int /*id*/) const { return std::nullopt; }

    virtual bool isIA() const { return false; }
    virtual bool isDead() const = 0;
    virtual std::vector<MagicAttack> getSelectedCombatSpell() const = 0;

    // Between two devices, of which only the host's referee decides

    /// An action that has come from the other device.
    virtual void receiveRemoteAction(int /*player*/, UserAction, int /*element*/, int /*extra*/) {}
    /// An action to be carried to the other device.
    virtual void sendRemoteAction(int /*player*/, UserAction, int /*element*/, int /*extra*/) {}
};
