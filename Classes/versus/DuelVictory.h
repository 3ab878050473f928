#pragma once

#include "Classes/ui/CCSequenceListener.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/versus/DuelSetup.h"

class CCProfile;
class DuelFighters;
class DuelTip;
class VersusAvatar;

/// All that follows a won duel: the title, what the profile gains, the results card, and then the story's next step.
/// A world's monster is freed, a castle's fighter escapes, and the last of them ends the game.
class DuelVictory final : public engine::Watchable, public SpriteButtonListener, public CCSequenceListener {
public:
    /// The winner's record, for the results card.
    struct Tally {
        int life;
        int hits;
        int combos;
    };

    /// `exit` leaves the duel's scene.
    DuelVictory(engine::Node& stage, const DuelSetup& setup, DuelFighters& fighters, DuelTip& tip,
                std::function<void()> exit);

    /// Opens the beaten character and those before it, and passes the castle's point. It does not save.
    static void record(CCProfile& profile, const DuelSetup& setup, Ficha::AvatarType beaten);

    void youWinScene(const Tally& tally);
    /// For a rival on another device who starts over.
    void cancel();

    void doAction(SpriteButton* button) override;
    void sequenceEnded(int sequence, int step) override;

private:
    VersusAvatar& winner() const;
    VersusAvatar& loser() const;

    void rellenaTarjeta(const Tally& tally);
    void removeCard();
    void whipeShadowAnimation();
    void shadowRunAnimation();
    void endTheGame();
    void showReward();
    void chaseOn();

    engine::Node& _stage;
    const DuelSetup& _setup;
    DuelFighters& _fighters;
    DuelTip& _tip;
    std::function<void()> _exit;
    engine::Weak<engine::Node> _title;
    engine::Weak<engine::Node> _card;
    bool _goingOn = false;
};
