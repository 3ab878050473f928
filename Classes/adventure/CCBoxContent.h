#pragma once

#include "Classes/core/ContentType.h"
#include "Classes/core/Entity.h"
#include "Classes/core/MagicAttack.h"

#include <optional>
#include <string_view>

class BoxContentListener;
class PhysicsBox;

namespace engine {
class Sprite;
}

/// What a box holds: an ingredient, a spell, a coin, a special or a trap. It is as large as its picture, which is
/// centred on its position.
class CCBoxContent final : public Entity {
public:
    using ContentType = ::ContentType;

    /// The value of everything that is not paired.
    static constexpr int kNoValue = -2;
    /// How many equal ingredients or spells make a set.
    static constexpr int kPair = 2;
    static constexpr int kGoldPerCoin = 10;

    // Contents that are paired. A negative frame delay plays the frames forward and back; a negative value has no
    // picture. The content will fly to where `target` is now.

    /// Ingredient number `value` of the loaded world.
    static CCBoxContent* createContent(float frameDelay, int value, int minPair = kPair, const Node* target = nullptr);
    static CCBoxContent* createContent(float frameDelay, std::string_view framePattern, int value, int minPair = kPair,
                                       const Node* target = nullptr);
    static CCBoxContent* createMultiAnimationContent(int value, int minPair, const Node* target, engine::Action action,
                                                     engine::Sprite* sprite);
    /// Its value is the spell's type. The frames are in "spells_icons.plist" and again on each world's box sheet;
    /// `sheet` names the loaded one to take them from, or else the one asked for last has them.
    static CCBoxContent* getSpellAsBoxContent(MagicAttack::SpellType type, std::string_view sheet = {});
    /// An ingredient of the tutorial's exercises.
    static CCBoxContent* createTutorialContent(int value);

    // Contents that act as soon as their box is open

    /// A coin, or a gift or loss of time or life, which flies to `target`.
    static CCBoxContent* createSpecial(ContentType type, std::optional<engine::Vec2> target = {},
                                       BoxContentListener* level = nullptr);
    /// The world's own trap: mud, ink or a mirror.
    static CCBoxContent* createMudTrap(int world, BoxContentListener* level);

    CCBoxContent(ContentType type, int value, int minPair);

    ContentType getContentType() const { return _type; }
    int getValue() const { return _value; }
    int getMinPairValue() const { return _minPair; }
    void setPhysicBox(PhysicsBox* box) { _box = box; }
    /// From now on it has no effect on the level.
    void forgetLevel() { _level = nullptr; }

    // In the box

    /// Does nothing while the picture is moving already.
    void startAnimation();
    void stopAnimation();

    // Leaving the box, which then vanishes

    /// The target is in the space of the box's parent.
    void disappearAnimation(engine::Vec2 target);
    void disappearAnimation();
    /// This content is the world's bird: it snatches the worm and flies off, and both boxes vanish.
    void specialBirdAnimation(CCBoxContent* worm, int world);

private:
    void setPicture(engine::Sprite* sprite, engine::Action action);
    void itemDissapear();
    void leaveFireTrail();
    void coinDissapear();
    void trapDissapear(int world);
    void splash(float hesitation);
    void dazzle();
    void trapAction();
    void specialWormAnimation(int world);
    void boxDissapear();
    engine::Vec2 toBoxSpace(engine::Vec2 placeOnStage) const;

    const ContentType _type;
    const int _value;
    const int _minPair;

    engine::Sprite* _sprite = nullptr;
    engine::Action _action;
    std::optional<engine::Vec2> _target;
    PhysicsBox* _box = nullptr;
    BoxContentListener* _level = nullptr;
    engine::Weak<CCBoxContent> _worm;
};
