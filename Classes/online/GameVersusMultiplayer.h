#pragma once

#include "Classes/online/FacebookFriend.h"
#include "Classes/online/SparringLesson.h"
#include "Classes/versus/DuelScene.h"

class PopUpDialog;

/// The duel that the multiplayer server referees, between two friends who have met in a room. It can also stage the
/// tutorial and the fights against the computer, though no screen asks it to.
class GameVersusMultiplayer final : public DuelScene {
public:
    using Mode = DuelSetup::Mode;

    /// `player` is the host's fighter on both devices.
    static engine::Scene* sceneMultiplayer(float delay, std::shared_ptr<Ficha> player, std::shared_ptr<Ficha> enemy,
                                           Mode mode, FacebookFriend* opponent, int background);
    static engine::Scene* scene(const DuelSetup& setup);
    /// The opponent may be null.
    GameVersusMultiplayer(const DuelSetup& setup, FacebookFriend* opponent);

    /// Only in the tutorial, whose hero it takes. Whoever starts the lesson brings the rest and reports its cues.
    SparringLesson& beginSparringLesson(VersusAvatar* partner, CCTipWindow* tip);

    void engineCommand(int player, EngineEffect effect, int element, int extra) override;

    void doAction(SpriteButton* button) override;
    void myKeyBackClicked() override;
    void exit() override;

private:
    bool isOnline() const { return _setup.isBetweenDevices() && !_setup.isTutorial(); }
    void refereeOnline();

    void enteredFirstTime() override;
    void presentFighters(DuelOpening& opening) override;
    void presentPlayer(int side, engine::Vec2 corner);
    void presentationEnded() override;
    bool offersVersusTip() const override { return _setup.isAdventure(); }

    void connectionLost();
    void showConnectionLost();
    void statusUpdate(int friendIndex);
    void opponentLeft();
    void breakOff(PopUpDialog* dialog, engine::Id depth);

    const engine::Ref<FacebookFriend> _opponentFriend;
    std::optional<SparringLesson> _sparring;
    engine::Handle _attachment;
    engine::Handle _connectionNews;
    engine::Handle _friendNews;
    bool _brokenOff = false;
    bool _awaitingStart = true; ///< Until the server has both devices, and starts the presentation.
    bool _lostAfterFall = false;
};
