#pragma once

#include "Classes/core/ItemData.h"
#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
} // namespace engine
class Fighter;
class PotionBadges;
class ShieldCounter;

/// The life glass: a tube that shows the share of life left, with the points, shields and drunk potions around it.
/// It only displays what its owner decides. The layer's origin lies at the middle of the tube.
class CCLifeControl final : public engine::Layer {
public:
    static CCLifeControl* create(bool darkSide, int maxLife, bool numberOnRight) {
        return engine::make<CCLifeControl>(darkSide, maxLife, numberOnRight);
    }
    /// The number faces the middle of the screen.
    static CCLifeControl* create(const Fighter* fighter);
    CCLifeControl(bool darkSide, int maxLife, bool numberOnRight);

    // Life. It stays between 0 and the maximum.
    int getActualLife() const { return _life; }
    int getInitialLife() const { return _maxLife; }
    /// A gain or a loss, with the amount floating up.
    void addLife(int change);
    /// A gain that the bar climbs to under a green glow.
    void heal(int amount);
    /// Changes of life, as a rule negative, with a glow of their own colour.
    void poison(int change);
    void burn(int change);

    // Starting over
    /// Sets the maximum. Follow it with `reset` or `refillAnimation`, which redraw.
    void setInitialLife(int maxLife);
    /// Full life and full opacity, no shields and no badges.
    void reset();
    /// Fills the glass, and answers how many seconds that takes.
    float refillAnimation();

    // Shields and potions
    /// A negative count takes shields away. The level is only kept for the owner.
    void addShield(int count, int level);
    bool isShielded() const;
    int getShieldLevel() const { return _shieldLevel; }
    void removeShieldBlink();
    /// The sparkle and badge of a time, attack, defense or critic potion; other items show nothing.
    void consumeItem(ItemData::Items item);

    // Showing and hiding
    /// The glass comes back without its badges.
    void runFadeIn(float seconds);
    void runFadeOut(float seconds);
    void setOpacity(int opacity) override;

private:
    void layOut();
    void fade(const engine::Action& action);
    void changeLife(int change);
    int percentageLeft() const;
    void refreshLife();
    void refreshNumber();
    void modifierAnimation(int change, engine::Color color);
    void afflict(int change, engine::Color color);
    engine::Sprite* addGlow(engine::Color color, engine::Id tag = engine::kNoTag);
    engine::Node* addSparkle(std::string_view picture, int count, int seconds, engine::Id tag);
    void lifeGrowIncrementation();
    void finishHealing();
    void interruptHealing();
    void removeHealingLook();

    engine::Handle _sheet;
    engine::ProgressBar* _bar;
    engine::Sprite* _glass;
    engine::Label* _number;
    ShieldCounter* _shields;
    PotionBadges* _badges;
    bool _numberOnRight;
    int _maxLife;
    int _life = 0;
    int _shieldLevel = 0;
};
