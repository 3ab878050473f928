#pragma once

#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/versus/CCGameEngine.h"

#include <optional>

/// A side is the same whoever referees it.
using PlayerInterface3 = PlayerInterface;

/// The referee of the online duel's screen. Online the rules run on the server, and it only carries actions there and
/// effects back. Offline, for the tutorial, it applies the game's usual rules itself.
class CCGameEngine2 final : public Referee, public ServerDuelListener {
public:
    using UserAction = ::UserAction;
    using Effect = PlayerInterface3::EngineEffect;

    /// The exercise of the tutorial in which spells are paired.
    static constexpr int kSpellExercise = 2;

    /// The sides are borrowed. Online only this device's is there; offline the left one must be.
    CCGameEngine2(bool online, bool host, PlayerInterface3* left, PlayerInterface3* right);

    void userAction(int player, UserAction action, int element, int extra) override;

    // From the server. Once it has ended the fight, nothing more passes either way.
    void serverEngineCommand(int player, Effect effect, int element, int extra) override;
    /// A server's box is never translucent.
    void createBoxAtPosition(int id, bool translucent, int x, int y, int content) override;

    // Offline only
    void statusChanged(const DuelBox& box) override;
    void update() override;
    void tutorial(int set) override;
    std::vector<int> getPlayerOpenBoxes(int player) const;

    int getHits(int player) const override { return _rules ? _rules->getHits(player) : _scores[player].hits; }
    int getCombos(int player) const override { return _rules ? _rules->getCombos(player) : _scores[player].combos; }

private:
    struct Score {
        int hits = 0;
        int combos = 0;
    };

    void keepScore(int player, Effect effect, int element);

    const std::array<PlayerInterface3*, kPlayerCount> _sides;
    const bool _host;
    std::optional<CCGameEngine> _rules;      ///< Offline.
    std::array<Score, kPlayerCount> _scores; ///< Online.
    bool _active = true;
};
