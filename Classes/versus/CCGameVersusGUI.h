#pragma once

#include "Classes/versus/DuelScene.h"
#include "Classes/versus/RemotePlayer.h"

/// The duel whose rules run in the game itself: against the computer, alone in the tutorial, or relayed to a peer.
class CCGameVersusGUI final : public DuelScene {
public:
    using Mode = DuelSetup::Mode;

    static engine::Scene* scene(const DuelSetup& setup);

    // The duels of the game. The adventure's are fought by the session profile's hero.

    static engine::Scene* tutorialScene();
    /// Against the monster of a world's lock.
    static engine::Scene* monsterScene(int world);
    /// Against whoever waits at that point of the castle.
    static engine::Scene* castleScene(int row, int point);
    /// A free duel, somewhere the player has been. `level` is from 0 to 9.
    static engine::Scene* versusScene(std::shared_ptr<Ficha> player, std::shared_ptr<Ficha> enemy, int level);
    /// As the host or the guest of a peer. `player` is the host's fighter on both devices.
    static engine::Scene* sceneMultiplayer(float delay, std::shared_ptr<Ficha> player, std::shared_ptr<Ficha> enemy,
                                           Mode mode, std::unique_ptr<RemotePlayer> peer);

    CCGameVersusGUI(const DuelSetup& setup, std::unique_ptr<RemotePlayer> peer);

private:
    void refereeWithPeer();

    std::unique_ptr<RemotePlayer> _peer;
};
