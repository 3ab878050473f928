#pragma once

#include "Classes/adventure/BoxPit.h"
#include "Classes/adventure/LevelEndSceneListener.h"
#include "Classes/ui/CCPauseLayer.h"
#include "Classes/versus/AvatarListenerNew.h"
#include "Classes/versus/DuelControls.h"
#include "Classes/versus/DuelFighters.h"
#include "Classes/versus/DuelTip.h"
#include "Classes/versus/DuelTutorial.h"
#include "Classes/versus/DuelVictory.h"
#include "Classes/versus/Referee.h"

class CCIAOpponent;
class ComboTag;
class DuelOpening;

/// The screen of a spell duel, whoever referees it. It turns touches and the fighters' reports into actions for the
/// referee, and shows the effects that come back, from the presentation to the knock-out and what follows.
/// A subclass's constructor gives it its referee.
class DuelScene : public engine::Layer,
                  public PlayerInterface,
                  public PhysicBoxObserver,
                  public AvatarListenerNew,
                  public SpriteButtonListener,
                  public SphereButtonListener,
                  public CCPauseListener,
                  public LevelEndSceneListener {
public:
    ~DuelScene() override;

    const DuelSetup& getSetup() const { return _setup; }
    const DuelFighters& getFighters() const { return _fighters; }
    const BoxPit& getPit() const { return _pit; }
    /// From the first boxes until a fall, pauses included.
    bool isFighting() const { return _phase == Phase::Fighting; }

    // As a side of the duel
    void engineCommand(int player, EngineEffect effect, int element, int extra) override;
    void createBoxAtPosition(int id, bool translucent, int x, int y, int content) override;
    std::optional<DuelBox> getBox(int id) const override;
    bool isDead() const override { return _fighters.isOutOfLife(_setup.localPlayer()); }
    std::vector<MagicAttack> getSelectedCombatSpell() const override { return _setup.player->getSelectedSpells(); }
    void receiveRemoteAction(int player, UserAction action, int element, int extra) override;

    // What the boxes and the fighters report
    void statusChanged(PhysicsBox* box, PhysicBoxObserver::Status status) override;
    void makeDamage(int player, int lifeChange, DamageKind kind) override;
    void addShield(int player, int countChange, int level) override;
    void makeCritic(int player, MagicAttack::SpellType type, int level) override;

    // What the player commands
    void doAction(SpriteButton* button) override;
    void sphereCallBack(SphereButton*) override { pause(); }
    virtual void myKeyBackClicked();
    void myResume() override { announce(UserAction::Resume); }
    void myRestart() override { restartWithBonus(0); }
    void restartWithaBoost(Boost kind, int percent) override;
    void exit() override;

protected:
    /// The little in which the duels' screens are built differently.
    struct Staging {
        BoxPit::Layout (*pit)(int background);
        DuelFighters::Stance stance;
        bool shopButton;
    };

    DuelScene(const DuelSetup& setup, const Staging& staging);

    // The referee
    void setReferee(std::unique_ptr<Referee> referee) { _referee = std::move(referee); }
    /// The rules run on this device, against the computer or, in the tutorial, against nobody.
    void refereeLocally();
    Referee& getReferee() const { return *_referee; }
    /// An action of the local player.
    void act(UserAction action, int element) {
        _referee->userAction(_setup.localPlayer(), action, element, kNoArgument);
    }
    /// One whose element is the player again: a pause, a restart and the like.
    void announce(UserAction action) { act(action, _setup.localPlayer()); }

    // The opening, in order. Each of these leads to the next unless it is overridden.
    virtual void enteredFirstTime() { startVersusAnimation(); }
    /// The presentation starts two seconds from now.
    void startVersusAnimation();
    virtual void presentFighters(DuelOpening& opening);
    virtual void presentationEnded();
    /// Whether a newcomer is told the rules before the first boxes fall.
    virtual bool offersVersusTip() const { return true; }

    /// Whether a fighter has fallen, and no new try has begun.
    bool isDecided() const { return _phase == Phase::Fallen; }
    void layOutExercise(int set);

    void onEnter() override;
    void update(float seconds) override;

    // In the order they depend on each other
    engine::Handle _sheets;
    const DuelSetup _setup;
    BoxPit _pit;
    DuelFighters _fighters;
    DuelControls _controls;
    DuelTip _tip{*this};
    std::optional<DuelTutorial> _tutorial;
    Node* _roleLabel = nullptr; ///< HOST or GUEST, between devices.

private:
    enum class Phase { Opening, Fighting, Fallen };

    void prepareTutorial();
    void prepareFight();
    void startMusic();
    void versusTutorial();
    void startFight();
    void startOpponentMovesAccessor();

    bool touchBegan(const engine::Touch& touch);
    void useItem(ItemData::Items item);
    void tapBox(PhysicsBox& box);
    void pause();
    bool isPauseShown() const;
    void goToShop();

    void applyToBox(int player, EngineEffect effect, int id);
    void applyToFighter(int player, EngineEffect effect, int element, int extra);
    void setPitRunning(bool running);
    void clearComboTags();

    void endFight();
    void startKOAnimation();
    void judge();
    void gameOver();
    void restartWithBonus(int life);
    void startOver();

    bool isBossFirstForm() const;
    void reviveZiroruSequence();
    void reviveZiroruStep2();
    void replaceEnemy(const std::shared_ptr<Ficha>& sheet);

    DuelVictory _victory;
    std::unique_ptr<Referee> _referee;
    CCIAOpponent* _opponent = nullptr;
    std::vector<ComboTag*> _comboTags; ///< By player; none in the tutorial.
    engine::Weak<DuelOpening> _opening;
    engine::Weak<CCPauseLayer> _pauseWindow;
    engine::Weak<Node> _knockOut;
    engine::Weak<Node> _gameOver;
    engine::Listener _touches;
    engine::Listener _keys;

    Phase _phase = Phase::Opening;
    bool _entered = false;
    bool _touchInProgress = false;
    bool _bossRevived = false;
    int _bonusLife = 0;
    int _attempts = 0;
};
