/*
 * Plays a spell as a chain in which each step starts the next: charge(), then preBolt(), which
 * picks a way by the look's path, and finally land(), which makes the target suffer. Flying bolts
 * land on arrival, ground spells a fifth of the way through their growth, darkness as it closes,
 * and lightning at once. Steps that follow a wait go through whileBothStand(), since a fighter may
 * have gone meanwhile. The bolt's current picture is its child, while pictures at other depths
 * belong to the target or its parent and are listed so that dispel() can reach them.
 */
#include "Classes/versus/MagicBolt.h"

#include "Classes/versus/BoltLooks.h"
#include "Classes/versus/SpellSound.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Pictures.h"

#include <algorithm>

using namespace engine;

namespace {

using SpellType = MagicAttack::SpellType;
using Path = BoltLook::Path;

// Indexed by the cast level, which must therefore be 0 to 3.
constexpr float kFlightSeconds[] = {0.5f, 0.4f, 0.35f, 0.3f};
/// The weakest spell is drawn smaller, in its charge, its flight and its impact. Every other level has the pictures'
/// own size: the two strong levels look alike.
constexpr float kWeakestScale = 0.6f;
/// How far the strong sand has spread by the end of its growth.
constexpr float kSandGrowth = 2.5f;
constexpr float kBlink = 0.01f;
// These sounds are played by a child of the bolt, so that boltArrives() can cut them off. Others
// are simply started and left to end.
constexpr SoundEffect kSoundsUntilImpact[] = {SoundEffect::FireCast, SoundEffect::LightCast, SoundEffect::MagmaRumble};

struct Trail {
    SpellType type;
    const char* file;
    float along; ///< Where it starts, as a fraction of the picture's width.
};

constexpr Trail kTrails[] = {
    {SpellType::Ice, "ice_particle.plist", 0.5f},
    {SpellType::Ink, "ink_particle.plist", 8.0f / 11},
    {SpellType::Poison, "poison_particle.plist", 0.7f},
};

Animation framesOf(const BoltPhase& phase) {
    return pictures().getAnimation(phase.frames, phase.secondsPerFrame, 0, phase.lastFrame);
}

Vec2 feetOf(const VersusAvatar& fighter) {
    return fighter.getPosition() - Vec2{0, fighter.getHeight() / 2};
}

} // namespace

MagicBolt* MagicBolt::create(const MagicAttack& spell, VersusAvatar& caster, VersusAvatar& target) {
    // The bolt must have its parent before it charges: a spell without charge frames goes straight
    // on to its path, and the beam adds a picture to that parent. Such a lightning spell has
    // already landed when this returns.
    MagicBolt* bolt = target.getParent()->addChild(make<MagicBolt>(spell, caster, target), target.getZOrder() + 1);
    bolt->charge();
    return bolt;
}

// The sheet is held for the bolt's whole life because each phase looks up its frames by name only
// when it begins.
MagicBolt::MagicBolt(const MagicAttack& spell, VersusAvatar& caster, VersusAvatar& target)
    : _sheet(pictures().loadSheet(MagicAttack::getPlistFile(spell.getType()))),
      _type(spell.getType()),
      _level(combat::castLevel(spell)),
      _caster(&caster),
      _target(&target) {}

void MagicBolt::dispel() {
    // A picture that has played to its end has removed itself, and its weak entry is then null.
    for (Node* picture : _loosePictures) {
        if (picture) picture->removeFromParent();
    }
    removeFromParent();
}

Vec2 MagicBolt::getStartBoltPosition() const {
    // A caster 100 wide sends the bolt from 60 ahead of its centre and 5 below it.
    const float ahead = _caster->getWidth() / 2 + 10;
    return _caster->getPosition() + Vec2{comesFromRight() ? -ahead : ahead, -5};
}

float MagicBolt::getTimeBoltFlyAnimation() const {
    return kFlightSeconds[_level];
}

bool MagicBolt::isStrong() const {
    return _level >= 2;
}

bool MagicBolt::comesFromRight() const {
    return _caster->isOnRight();
}

const BoltLook& MagicBolt::look() const {
    return BoltLook::of(_type, isStrong());
}

// Pictures

/// Plays the phase's sound and shows a new picture on its first frame. Answers the frames.
Animation MagicBolt::begin(const BoltPhase& phase) {
    playSound(phase);
    // Charge and travel never show together. Any pointer to the earlier picture is useless after
    // this.
    if (_picture) _picture->removeFromParent();
    Animation animation = framesOf(phase);
    _picture = addChild(Sprite::create(animation.frames.empty() ? Frame() : animation.frames.front()));
    _picture->setScale(_level == 0 ? kWeakestScale : 1);
    return animation;
}

void MagicBolt::playSound(const BoltPhase& phase) {
    if (!phase.sound) return;
    if (std::ranges::count(kSoundsUntilImpact, *phase.sound) > 0) {
        _sound = addChild(SpellSound::create(*phase.sound));
    } else {
        SoundUtils::playEffect(*phase.sound);
    }
}

void MagicBolt::fitToTarget() {
    // Replaces the scale that begin() has set, so a picture fitted this way ignores the weakest
    // level's reduction.
    _picture->setScale((_target->getWidth() + 10) / _picture->getWidth());
}

/// The picture stands on the ground and reaches across the target from the side that faces the pit.
void MagicBolt::placeBesideTarget() {
    // A target on the right at x 500 and 100 wide has the picture's left edge at 450. Fitted to
    // 110, it reaches to 560, because scaling keeps the anchored corner in place.
    const Vec2 halfWidth{_target->getWidth() / 2, 0};
    if (_target->isOnRight()) {
        _picture->place(anchor::kBottomLeft, feetOf(*_target) - halfWidth);
        _picture->setFlippedX(true);
    } else {
        _picture->place(anchor::kBottomRight, feetOf(*_target) + halfWidth);
    }
    fitToTarget();
}

void MagicBolt::placeOnFloor() {
    _picture->place(anchor::kBottom, {getStartBoltPosition().x, feetOf(*_caster).y});
}

Sprite* MagicBolt::addLoosePicture(std::string_view frame, Node& parent, int z) {
    Sprite* picture = parent.addChild(Sprite::create(frame), z);
    _loosePictures.emplace_back(picture);
    return picture;
}

/// A bolt whose caster or target has been taken out of the duel goes no further.
Action MagicBolt::whileBothStand(void (MagicBolt::*step)()) {
    // The test is made when the step is due, not when the action is built. The parent is checked
    // as well, because a fighter taken off the scene may still be held elsewhere.
    return call(this, [this, step] {
        const bool bothStand = _caster && _caster->getParent() && _target && _target->getParent();
        bothStand ? (this->*step)() : dispel();
    });
}

// The picture's own action runs this, and it takes away the whole bolt; removeSelf() there would
// take only the picture.
Action MagicBolt::boltEnd() {
    return call(this, &MagicBolt::removeFromParent);
}

// The charge

void MagicBolt::charge() {
    const BoltPhase& phase = look().charge;
    // Without charge frames there is nothing to wait for, and _picture is still null when the path
    // begins.
    if (!phase.frames) {
        playSound(phase);
        return preBolt();
    }

    const Animation frames = begin(phase);
    _picture->setFlippedX(comesFromRight());
    _picture->setPosition(getStartBoltPosition());
    // Two strong spells charge elsewhere: ink on the floor before the caster, light already at the
    // target. Both calls override the position set above, so they must follow it.
    if (isStrong() && _type == SpellType::Ink) placeOnFloor();
    if (isStrong() && _type == SpellType::Light) placeBesideTarget();
    _picture->run(sequence(animate(frames), whileBothStand(&MagicBolt::preBolt)));
}

void MagicBolt::preBolt() {
    switch (look().path) {
        case Path::Flight:
        case Path::PulseFlight: return createBolt();
        case Path::Ground: return createGroundSpell();
        case Path::Darkness: return engulfInDarkness();
        case Path::Beam: return shootBeam();
        case Path::Thunderbolt: return strikeFromSky();
    }
}

// Flight

void MagicBolt::createBolt() {
    Animation frames = begin(look().travel);
    // Frames 0, 1, 2 become 0, 1, 2, 1, so the endless loop swings back and forth instead of
    // jumping. A single frame has no second one to add.
    if (look().path == Path::PulseFlight && frames.frames.size() > 1) frames.frames.push_back(frames.frames[1]);
    _picture->run(forever(animate(frames)));
    placeForFlight();
    if (!isStrong()) addParticlesToBolt();

    // Must come after placeForFlight(), which may change the height read here and the scale that
    // standOff() uses.
    Vec2 destination{_target->getX() + (comesFromRight() ? standOff() : -standOff()), _picture->getY()};
    float seconds = getTimeBoltFlyAnimation();
    // Magma at level 1 takes 0.4 + 0.4 = 0.8 s. It also skips the lowering for the crab in the
    // other branch.
    if (_type == SpellType::Magma) {
        destination.y -= 2;
        seconds += 0.4f;
    } else if (_target->getAvatarName() == Ficha::AvatarType::Crancky) {
        destination.y -= _target->getHeight() / 4; // A level shot would pass over the crab.
    }
    if (_type == SpellType::Ink && isStrong()) seconds += 0.2f;
    _picture->run(sequence(moveTo(seconds, destination), whileBothStand(&MagicBolt::boltArrives)));
}

void MagicBolt::placeForFlight() {
    const Vec2 start = getStartBoltPosition();
    _picture->setFlippedX(comesFromRight());
    _picture->setPosition(start);

    if (_type == SpellType::Ink && isStrong()) {
        placeOnFloor();
        fitToTarget();
    } else if (_type == SpellType::Magma && _level == 0) {
        _picture->place(anchor::kBottom, start - Vec2{0, _picture->getHeight() / 2.5f});
    } else if (_type == SpellType::Magma) {
        _picture->setY(start.y + _picture->getHeight() / 10);
    }
}

/// How far short of the target's centre the picture stops, so that its head just touches the body or the shield.
float MagicBolt::standOff() const {
    // For a target 100 wide and a picture at scale 1, reach is 20. Ice then stops 15 + 20 - 6 = 29
    // short of the centre, or 44 short if the target is shielded.
    const float reach = std::trunc(_target->getWidth() / 5 * _picture->getScaleX());
    const float gap = _target->isShielded() ? 30.0f : _type == SpellType::Hit ? 5.0f : 15.0f;
    switch (_type) {
        case SpellType::Hit: return gap + reach + 5;
        case SpellType::Magma: return gap + reach;
        case SpellType::Ice: return gap + reach - 6;
        case SpellType::Ink: return gap + reach + (isStrong() ? -10.0f : 15.0f);
        // With the same numbers sand stops only 15 - 13 = 2 short, almost at the centre.
        case SpellType::Sand: return gap + std::trunc(reach - _target->getWidth() / 3);
        default: return gap + reach + 15;
    }
}

void MagicBolt::addParticlesToBolt() {
    const Trail* trail = std::ranges::find(kTrails, _type, &Trail::type);
    // Spells without an entry in the table fly without a trail.
    if (trail == std::end(kTrails)) return;

    ParticleConfig config = ParticleConfig::load(trail->file);
    // The trail outlasts the plain flight time by a little: 0.55 s at level 0.
    config.duration = getTimeBoltFlyAnimation() + 0.05f;
    config.startSize.value = 20;
    // As a child of the picture at depth -1, the trail travels with it and is drawn behind it.
    _picture->addChild(ParticleSystem::create(std::move(config)), -1)
        ->setPosition(_picture->getContentSize().at({trail->along, 0.5f}));
}

// Spells that grow on the target

void MagicBolt::createGroundSpell() {
    const Animation frames = begin(look().travel);
    if (_type == SpellType::Light) {
        placeBesideTarget();
        _picture->setY(_picture->getY() - 8);
    } else {
        _picture->place(anchor::kBottom, feetOf(*_target));
    }

    const Action growth = shapeGroundSpell(frames);
    _picture->run(sequence(growth, boltEnd()));
    // The picture plays the growth while the bolt itself keeps the time of the blow. Spikes with
    // 0.6 s of frames last 0.6 + 0.4 + 0.6 = 1.6 s in all and hurt after 0.32 s.
    run(sequence(delay(growth.getDuration() / 5), whileBothStand(&MagicBolt::land)));
}

Action MagicBolt::shapeGroundSpell(const Animation& frames) {
    const Action once = animate(frames);
    const float seconds = frames.getDuration();
    switch (_type) {
        case SpellType::Spikes: return sequence(once, delay(0.4f), together(once.reversed(), fadeOut(seconds)));
        case SpellType::Sand: return together(once, scaleTo(seconds, kSandGrowth));
        case SpellType::Light:
            // The glow goes round three times, then a second set of frames closes it at the same
            // pace.
            return sequence(repeat(3, once),
                            animate(pictures().getAnimation("Luz_lvl2_2_%d.png", frames.secondsPerFrame, 0, 5)));
        default: return once;
    }
}

/// One layer lies behind the target's body and two in front of it.
void MagicBolt::engulfInDarkness() {
    constexpr float kPace = 0.07f;
    constexpr int kClosingFrame = 6;
    // Every fighter, the low crab too, is drawn on the same canvas, so the layers stand at its feet at one height.
    const Vec2 place{0, _target->getHeight() / 2};
    const auto addLayer = [&](int z, const Action& life) {
        Sprite* layer = addLoosePicture("Sombra_lvl2_0_0.png", *_target, z);
        layer->setPosition(place);
        // Only the layer behind the body shows from the start. Each front layer needs a show() in
        // its own action.
        layer->setVisible(z < 0);
        layer->run(sequence(life, removeSelf()));
    };

    // The closing layer stays hidden for the time of six frames, 0.42 s, and then starts at frame
    // 6. The blow falls at that moment, and the bolt leaves when the closing frames are done.
    const Action closing = animate(pictures().getAnimation("Sombra_lvl2_1_%d.png", kPace, kClosingFrame, 10));
    const Action untilClosing = delay(kClosingFrame * kPace);
    addLayer(-1, animate(pictures().getAnimation("Sombra_lvl2_0_%d.png", kPace)));
    addLayer(1, sequence(untilClosing, show(), closing));
    addLayer(2, sequence(show(), animate(pictures().getAnimation("Sombra_lvl2_2_%d.png", kPace))));
    run(sequence(untilClosing, whileBothStand(&MagicBolt::land), delay(closing.getDuration()), boltEnd()));
}

// Lightning, which lands before any of its pictures has played

void MagicBolt::shootBeam() {
    // The beam crackles once at level 0 and four times at level 3. The weakest one uses only the
    // first frame of the set.
    const int rounds = _level + 1;
    const Action reach = animate(begin(look().travel));
    const int lastFrame = _level == 0 ? 0 : BoltPhase::kAllFrames;
    const Action crackle = animate(pictures().getAnimation("rayo_1_%d.png", 0.06f, 0, lastFrame));

    // Measured between the fighters' left edges. With both 100 wide, a caster at 100 and a target
    // at 500 give 400, and the picture is centred on 310, reaching from 110 to 510.
    const float span =
        std::abs((_target->getX() - _target->getWidth() / 2) - (_caster->getX() - _caster->getWidth() / 2));
    _picture->setPosition(_caster->getPosition() + Vec2{comesFromRight() ? -span / 2 : 10 + span / 2, 0});
    _picture->setScale(span / _picture->getWidth());
    _picture->run(sequence(reach, repeat(rounds, crackle), boltEnd()));
    // The beam passes behind the target while the strike lies before it. One node cannot have both
    // depths, so the strike is added to the parent.
    setZOrder(_target->getZOrder() - 1);

    Sprite* strike = addLoosePicture("rayo_2_0.png", *getParent(), _target->getZOrder() + 1);
    strike->setPosition(_target->getPosition());
    strike->setOpacity(kTransparent);
    // The strike stays unseen until the beam has reached across. It removes itself, so it can play
    // on after the bolt has left.
    strike->run(sequence(delay(reach.getDuration()), fadeIn(kBlink), repeat(rounds, animate(framesOf(look().impact))),
                         fadeOut(kBlink), removeSelf()));

    SoundUtils::playEffect(_level == 0 ? SoundEffect::LightningWeak : SoundEffect::LightningMedium);
    land();
}

void MagicBolt::strikeFromSky() {
    const Action strike = animate(begin(look().travel));
    _picture->place(anchor::kBottom, feetOf(*_target) - Vec2{0, 6});
    // Scaled to the full height of the screen; the bottom anchor keeps its foot at the target.
    _picture->setScale(screenHeight() / _picture->getHeight());
    _picture->run(sequence(repeat(2, strike), boltEnd()));
    land();
}

// The impact

void MagicBolt::boltArrives() {
    if (_sound) _sound->removeFromParent();
    playSound(look().impact);
    // Ends the endless frame loop of createBolt(), which would otherwise keep replacing the
    // impact's frames.
    _picture->stopAllActions();
    // From the right the picture is already mirrored sideways, so this flip turns it half round.
    _picture->setFlippedY(_type == SpellType::Hit && comesFromRight());
    // The same picture is used again instead of calling begin(), which keeps the place and scale
    // it arrived with.
    _picture->run(sequence(animate(framesOf(look().impact)), boltEnd()));
    land();
}

void MagicBolt::land() {
    _target->sufferSpell(_type, _level);
}
