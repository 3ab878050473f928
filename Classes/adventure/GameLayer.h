#pragma once

#include "Classes/adventure/AvatarSpellObserver.h"
#include "Classes/adventure/BoxContentListener.h"
#include "Classes/adventure/BoxPit.h"
#include "Classes/adventure/BoxRounds.h"
#include "Classes/adventure/ContainerShelf.h"
#include "Classes/adventure/DirtyLayer.h"
#include "Classes/adventure/ItemBag.h"
#include "Classes/adventure/LevelEndScene.h"
#include "Classes/adventure/LevelHud.h"
#include "Classes/adventure/LevelOutcome.h"
#include "Classes/adventure/Pairing.h"
#include "Classes/ui/CCGameTimer.h"
#include "Classes/ui/CCPauseLayer.h"
#include "Classes/ui/SphereButton.h"

class CCLifeControl;
class ComboTag;

/// A level of the adventure: boxes fall into a pit, and pairs of them fill four containers before the time, the life
/// or the room runs out. GameLayer.cpp has its course from the objectives to the end; GameLayerPlay.cpp has what the
/// boxes and the items do.
class GameLayer final : public engine::Layer,
                        public CCGameTimerListener,
                        public PhysicBoxObserver,
                        public BoxContentListener,
                        public ContentProgressObserver,
                        public AvatarSpellObserver,
                        public SphereButtonListener,
                        public DirtyLayerListener,
                        public CCPauseListener,
                        public CCSequenceListener,
                        public LevelEndSceneListener {
public:
    enum class LevelState {
        Lost = 1,
        Finishing = 2, ///< Every container is full, and the last one's show is running.
        Won = 3,
        Playing = 4,
        Waiting = 5, ///< Not yet begun, or paused.
    };

    /// The scene pops itself when the player leaves. `tipDelay` holds the item bag's tip back by that many seconds.
    static engine::Scene* scene(float tipDelay, int world, int level);
    GameLayer(float tipDelay, int world, int level);

    // How the play stands
    LevelState getState() const { return _paused ? LevelState::Waiting : _state; }
    LevelOutcome getOutcome() const;
    BoxPit& getPit() { return _pit; }
    const ContainerShelf& getContainers() const { return _containers; }
    CCGameTimer* getTimer() const { return _hud.getTimer(); }
    CCLifeControl* getLife() const { return _life; }
    IncrementableScore* getPartialScore() const { return _hud.score().getCounter(); }
    IncrementableScore* getPartialCoins() const { return _hud.gold().getCounter(); }
    /// Experience is only worked out by the results.
    int getPartialExperience() const { return 0; }

    // Its course
    void sequenceEnded(int sequence, int step) override;
    void sphereCallBack(SphereButton* button) override;
    void myResume() override;
    void myRestart() override;
    void restartWithaBoost(Boost kind, int amount) override;
    void exit() override;
    void timeEvent(float seconds, float initialSeconds) override;

    // Boxes, specials and spells
    void statusChanged(PhysicsBox* box, PhysicsBox::Status status) override;
    void removeBox(PhysicsBox* box, bool flyToContainer) override;
    void contentStatusChanged(ContentProgress* container) override;
    void timeExtenderAction() override;
    void lifeExtenderAction() override;
    void timeTrapAction() override;
    void lifeTrapAction() override;
    void testTrapLayer() override;
    void dirtyLayerCleaned() override;
    void spellCasted(SpellStatus status) override;

private:
    using Items = ItemData::Items;

    bool isPlaying() const { return getState() == LevelState::Playing; }
    bool isFrozen() const { return _paused || _timeStopped; }

    // Its course
    void onEnter() override;
    void update(float seconds) override;
    Avatar* addCompanion();
    CCLifeControl* addLifeGlass();
    SphereButton* addPauseButton();
    ItemBag::Events itemBagEvents();
    void start();
    void setState(LevelState state);
    void applyFreeze();
    void myKeyBackClicked();
    void myPause();
    void visitShop();
    void catchUp();
    void timeRanOut();
    void containerCompletedEnd();
    void levelCompleted();
    void gameOver(LevelEndScene::GameOverReason reason);
    void endPlay(LevelState state);
    void resetCounters();
    void fillLife(int extraPercentage);

    // Boxes
    CCBoxContent* packBox(ContentType kind);
    bool touchBegan(const engine::Touch& touch);
    void touchBox(PhysicsBox& box);
    void boxOpened(PhysicsBox& box);
    void boxGone(PhysicsBox& box);
    void pairFound(PhysicsBox& first, PhysicsBox& second);
    void birdEatsWorm(PhysicsBox& bird, PhysicsBox& worm);
    void missed();
    void loseLife(int points);
    void endCombo();
    void containerCompleted(ContentProgress& container);
    void clearPit();

    // Items
    void useItem(Items item);
    void drinkTimePotion();
    void drinkHealthPotion(Items potion, int points);
    void consumeItem(Items item);
    void setXRay(bool on);
    void setTimeStopped(bool stopped);

    const std::shared_ptr<CCProfile> _profile;
    const float _tipDelay;
    LevelDefinition _definition;
    engine::Handle _trapSheet;
    engine::Handle _effects;

    BoxPit _pit;
    BoxRounds _rounds;
    Pairing _pairing;
    Avatar* _avatar;
    CCLifeControl* _life;
    ContainerShelf _containers;
    LevelHud _hud;
    ItemBag _bag;
    ComboTag* _comboTag;
    SphereButton* _pauseButton;
    engine::Weak<Node> _recipe;
    engine::Weak<Node> _latestShow;
    engine::Weak<Node> _endScreen;
    DirtyLayer* _dirt = nullptr;

    engine::Listener _touches;
    engine::Listener _keys;

    LevelState _state = LevelState::Waiting;
    bool _paused = false;
    bool _timeStopped = false;
    bool _timeRanOutInPause = false;
    bool _touchLock = false; ///< One finger at a time.
    std::set<Items> _itemsUsed;
    int _trapsSuffered = 0;
    int _attempts = 0; ///< Games lost in this scene.
};
