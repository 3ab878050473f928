#pragma once

#include "Classes/core/Ficha.h"
#include "Classes/ui/Fighter.h"
#include "Classes/versus/AvatarListenerNew.h"
#include "Classes/versus/CombatRules.h"
#include "Classes/versus/CriticalEffects.h"
#include "Classes/versus/FighterAnimations.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"

class CCLifeControl;
class CCSequenceListener;
class MagicBolt;

/// One fighter of a spell duel: it casts, suffers what is cast at it, and acts in the story around the fight.
/// Its body is centred on its position, and its content size is the body's.
class VersusAvatar final : public engine::Layer, public Fighter {
public:
    enum class Status { Normal = 0, Frozen = 1, Blind = 2, SeaSick = 3 };

    /// The sequence that `quitarSombraAnimation` reports, with step 1, as soon as the shadow has gone.
    static constexpr int kShadowGone = -3;
    /// The sequence of the tutorial's face-off, which the next gesture does not cut short.
    static constexpr int kFaceOff = -1;

    /// The sheet's type is one of the ten characters. The listener may be null.
    static VersusAvatar* create(int player, std::shared_ptr<Ficha> sheet, AvatarPosition side,
                                AvatarListenerNew* listener) {
        return engine::make<VersusAvatar>(player, std::move(sheet), side, listener);
    }
    VersusAvatar(int player, std::shared_ptr<Ficha> sheet, AvatarPosition side, AvatarListenerNew* listener);
    ~VersusAvatar() override;

    // Who it is
    const std::shared_ptr<Ficha>& getAvatarData() const override { return _sheet; }
    Ficha::AvatarType getAvatarName() const { return _sheet->getType(); }
    bool isDarkSide() const override { return _sheet->isShadow(); }
    AvatarPosition getOrientation() const override { return _side; }
    bool isOnRight() const { return _side == AvatarPosition::Right; }
    engine::Sprite* getAvatarSprite() const { return _body; }
    engine::Sprite* getAvatarShadowSprite() const { return _shadow; }
    engine::Size getMyContentSize() const { return _animations.firstFrame->size; }

    // Its links, none of which it owns
    VersusAvatar* getEnemy() const { return _enemy; }
    void setEnemy(VersusAvatar* enemy) { _enemy = enemy; }
    CCLifeControl* getLifeControl() const { return _lifeControl; }
    void setLifeControl(CCLifeControl* lifeControl);
    bool isShielded() const;

    // Its state
    Status getStatus() const { return _status; }
    /// From the start of the defeat until `reset`.
    bool isDead() const { return _dead; }
    /// Once either fighter has fallen, spells still reach this one but do nothing to it.
    bool isFightDecided() const { return _dead || (_enemy && _enemy->isDead()); }
    bool isTired() const { return _tired; }
    /// Shows from the next start of the base animation.
    void setTired(bool tired) { _tired = tired; }
    /// Whether the body is in its base loop, and not casting, reeling or frozen.
    bool isAtRest() const { return _body->hasAction(Tag::BaseLoop); }
    void addPotionEffect(ItemData::Items item) { _potions.drink(item); }
    int getExtraAttack() const { return _potions.attack; }
    int getExtraDefense() const { return _potions.defense; }
    int getExtraCritic() const { return _potions.critic; }
    /// Ready for a new fight: rested, without potions, and rid of every bolt, poison and burn of the last one.
    void reset();

    // Poses. What is still under way when a fight is decided plays out; only `reset` ends it.
    /// The idle or the tired loop; nothing once dead.
    void runBaseAnimation();
    void stopBaseAnimation();
    void startWinAnimation();
    void startLoseAnimation();
    void levelUpAnimation();
    /// Cuts short whatever the body is doing, a cast included, and so also ends frost and seasickness.
    void stopActions();

    // Fighting
    /// A shield is up at once. Any other spell leaves half-way through the cast, unless that is cut short.
    void castSpell(const MagicAttack& spell);
    /// A bolt has arrived: the shield's test, the damage and the critical roll, each reported to the listener.
    void sufferSpell(MagicAttack::SpellType type, int level);
    /// `local` is for the fighter of the player at this device, whose blindness covers the screen.
    void sufferCritic(MagicAttack::SpellType type, int level, bool local);
    void burnStep(int damage) override { reportDamage(damage, DamageKind::Burn); }
    static MagicAttack::SpellEffect sufferEffect(MagicAttack::SpellType type) {
        return MagicAttack::getSpellEffect(type);
    }
    /// Raises a strong shield, to try its pictures.
    void test();

    // Signs
    /// The badge of a critical hit or block.
    void criticAnimation();
    void doShieldBreakAnimation();
    /// A white flash over the whole duel.
    void lightingImpactLayerEffect();

    // The story. A gesture reports its sequence as finished, unless something cuts it short.
    /// The hero starts and ends the spell that drives a shadow out.
    void empezarHechizoQuitarSombra(int sequence, CCSequenceListener* listener);
    void terminarHechizoQuitarSombra(int sequence, CCSequenceListener* listener);
    /// The shadow leaves this beaten fighter, whose sheet is light from then on.
    void quitarSombraAnimation(int sequence, CCSequenceListener* listener);
    /// This beaten fighter gets up and vanishes for good.
    void castleDisappear(int sequence, CCSequenceListener* listener);
    /// Dark Reradu turns into Ziroru. Answers the seconds it takes.
    float ziroruMorfingAnimation();
    void resetZiroruMorfing();
    /// Takes the celebration back and then resets. Answers the seconds it takes.
    float reverseCelebration();

    // The tutorial
    void tutorialAparece(int sequence, CCSequenceListener* listener);
    void tutorialDesaparece(int sequence, CCSequenceListener* listener);
    void tutorialEnfrenta(int sequence, CCSequenceListener* listener);
    void tutorialSonrie(int sequence, CCSequenceListener* listener);
    void tutorialBebePocion(int sequence, CCSequenceListener* listener);
    void celebracionEstrella(int sequence, CCSequenceListener* listener);
    /// An arrow that points at the fighter.
    void tutorialShowIndicator();
    void tutorialRemoveIndicator();
    /// Petting hides the arrow, and neglect brings it back.
    void addLove();
    void subLove();
    /// Only a mark for the tutorial: touches on a fighter always go to the duel.
    bool isListenTouch() const { return _listenTouch; }
    void setListenTouch(bool listen) { _listenTouch = listen; }

private:
    friend class CriticalEffects;

    /// What the fighter shows, and what its body and shadow play.
    enum class Tag { Arrow = 7, BaseLoop = 5, Flinch = 8 };

    engine::Vec2 basePosition() const { return {0, -getMyContentSize().height / 2}; }
    float shadowScale() const;
    void restShadow();
    engine::Action baseLoop() const;
    void strikeFinalPose(const engine::Action& pose);
    void nextAction();
    void endStatus(Status status);

    combat::Combatant asCombatant() const { return {*_sheet, _potions}; }
    engine::Action castAnimation(MagicAttack::SpellType type, int level);
    engine::Action concentrationWithFlashes();
    void raiseShield(int level);
    void throwBolt(const MagicAttack& spell);
    std::optional<int> levelPastShield(int level);
    void showAbsorbed(int shieldLevel, bool critical);
    engine::Sprite* showShieldSign(std::string_view frames, float secondsPerFrame);
    engine::Action hurtWithTint(engine::Color tint) const;
    void flinch(const engine::Action& reaction);
    void reportDamage(int damage, DamageKind kind);
    void endSpells();
    void watch(MagicBolt* bolt);

    void beginGesture(int sequence, CCSequenceListener* listener);
    void beginTutorialGesture(int sequence, CCSequenceListener* listener);
    engine::Action thenEndSequence(const engine::Action& gesture);
    void endSequence();
    void riseFreed();
    float appearSeconds() const;
    engine::Action faceOff() const;

    int _player;
    std::shared_ptr<Ficha> _sheet;
    AvatarPosition _side;
    engine::Weak<AvatarListenerNew> _listener;
    engine::Weak<VersusAvatar> _enemy;
    engine::Weak<CCLifeControl> _lifeControl;

    FighterAnimations _animations;
    engine::Sprite* _body;
    engine::Sprite* _shadow;

    Status _status = Status::Normal;
    bool _tired = false;
    bool _dead = false;
    combat::Potions _potions;
    CriticalEffects _criticalEffects{*this};
    std::vector<engine::Weak<MagicBolt>> _bolts; ///< Those it has thrown and those thrown at it.

    int _sequence = 0;
    engine::Weak<CCSequenceListener> _sequenceListener;
    bool _hurriedGestures = false;
    int _loveCount = 0;
    bool _listenTouch = false;
};
