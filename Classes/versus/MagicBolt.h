#pragma once

#include "Classes/core/MagicAttack.h"
#include "engine/base/Handle.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VersusAvatar;
struct BoltLook;
struct BoltPhase;

/// One spell on its way: it charges before the caster, then flies across or grows on the target, and at the right
/// moment has the target suffer it. It decides nothing about damage.
class MagicBolt final : public engine::Node {
public:
    /// The bolt joins the target's parent, starts at once, and leaves when its last picture has played.
    static MagicBolt* create(const MagicAttack& spell, VersusAvatar& caster, VersusAvatar& target);
    MagicBolt(const MagicAttack& spell, VersusAvatar& caster, VersusAvatar& target);

    /// Takes the bolt away at once, with its pictures and its sound.
    void dispel();

    /// Just in front of the caster.
    engine::Vec2 getStartBoltPosition() const;
    /// In seconds. Heavy bolts take a little longer.
    float getTimeBoltFlyAnimation() const;

private:
    bool isStrong() const;
    bool comesFromRight() const;
    const BoltLook& look() const;
    engine::Animation begin(const BoltPhase& phase);
    void playSound(const BoltPhase& phase);
    void fitToTarget();
    void placeBesideTarget();
    void placeOnFloor();
    engine::Sprite* addLoosePicture(std::string_view frame, engine::Node& parent, int z);
    engine::Action whileBothStand(void (MagicBolt::*step)());
    engine::Action boltEnd();

    void charge();
    void preBolt();
    void createBolt();
    void placeForFlight();
    float standOff() const;
    void addParticlesToBolt();
    void createGroundSpell();
    engine::Action shapeGroundSpell(const engine::Animation& frames);
    void engulfInDarkness();
    void shootBeam();
    void strikeFromSky();
    void boltArrives();
    void land();

    engine::Handle _sheet;
    MagicAttack::SpellType _type;
    int _level;
    engine::Weak<VersusAvatar> _caster;
    engine::Weak<VersusAvatar> _target;
    engine::Sprite* _picture = nullptr;
    engine::Weak<engine::Node> _sound;                      ///< The one that lasts until the impact.
    std::vector<engine::Weak<engine::Node>> _loosePictures; ///< Those that lie at other depths than the bolt.
};
