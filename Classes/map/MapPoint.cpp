/*
 * Shows one place on the map as a mark that follows its type, and plays the changes from one state
 * to the next. setMarkData stores the type, drops the old mark and builds a new one from a table
 * of looks; types without a picture leave the point with no mark at all. The animated changes
 * first check that the point is in the state they start from, then return how long they take, or
 * zero when nothing plays, so that a caller can time what follows. Opening a lock also writes to
 * the profile and tells the listener at the end.
 */
#include "Classes/map/MapPoint.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kTouchMargin = 6;
constexpr int kSmokeZ = 3;
constexpr float kSmokeFrameSeconds = 0.08f;

struct Look {
    PointType type;
    std::string_view mark; ///< Empty when nothing is shown.
    std::string_view stars = {};
    float scale = 1;
    Vec2 anchor = anchor::kCentre;
};

// Anchors a door near its foot, so that it stands on its place instead of being centred over it.
constexpr Vec2 kThreshold{0.5f, 0.15f};
constexpr Look kBlockedLook{PointType::Blocked, "punto_sin_pasar.png"};
constexpr Look kLooks[] = {
    {PointType::Waypoint, ""},
    {PointType::NoStars, "punto_pasado.png", "sin_estrellas.png"},
    {PointType::OneStar, "punto_pasado.png", "1_estrella.png"},
    {PointType::TwoStars, "punto_pasado.png", "2_estrellas.png"},
    {PointType::ThreeStars, "punto_pasado.png", "3_estrellas.png"},
    {PointType::Start, "punto_pasado.png"},
    {PointType::Next, "punto_sin_pasar.png"},
    {PointType::LockClosed, "abrir_candado_0.png"},
    {PointType::LockOpened, ""},
    {PointType::MonsterBeaten, ""},
    {.type = PointType::CastleDoorClosed, .mark = "Puerta_0.png", .anchor = kThreshold},
    {.type = PointType::CastleDoorOpen, .mark = "Puerta_3.png", .anchor = kThreshold},
    {.type = PointType::CastleNotPassed, .mark = "punto-castillo_sin_pasar.png", .scale = 0.38f},
    {.type = PointType::CastlePassed, .mark = "punto-castillo_pasado.png", .scale = 0.3f},
    {PointType::CastleNext, "punto-castillo_pasado.png"},
};

// A type without a row of its own falls back to the blocked look, so a new type needs a row to
// look different.
const Look& lookOf(PointType type) {
    const auto* found = std::ranges::find(kLooks, type, &Look::type);
    return found == std::end(kLooks) ? kBlockedLook : *found;
}

} // namespace

MapPoint::MapPoint(Vec2 position, int pathIndex, bool visitable, PointType type, int world, int slot)
    : _mapPoint(position), _world(world), _slot(slot), _pathIndex(pathIndex), _visitable(visitable) {
    place(anchor::kCentre, position);
    setMarkData(type);
}

void MapPoint::setMarkData(PointType type) {
    _type = type;
    // Has to precede the early return below, or a point that turns into a waypoint would keep its
    // old picture.
    removeMark();
    const Look& look = lookOf(type);
    if (look.mark.empty()) return;

    addMark(look.mark);
    _mark->setAnchor(look.anchor);
    _mark->setScale(look.scale);
    if (!look.stars.empty()) _mark->addChild(Sprite::create(look.stars))->setAnchor(anchor::kBottomLeft);
    if (type == PointType::Next) beckon(1.4f, 1);
    if (type == PointType::CastleNext) beckon(0.8f, 0.3f);
}

void MapPoint::removeMark() {
    if (_mark) std::exchange(_mark, nullptr)->removeFromParent();
}

void MapPoint::addMark(std::string_view frame) {
    _mark = addChild(Sprite::create(frame));
    // The point takes the mark's size first, because getCentre is then the middle of that size.
    setContentSize(_mark->getContentSize());
    _mark->setPosition(getCentre());
}

void MapPoint::beckon(float largest, float smallest) {
    // The tints last 0.8 + 0.4 and the scalings 0.6 + 0.6, both 1.2 seconds, so colour and size
    // stay in step.
    _mark->run(forever(sequence(tintTo(0.8f, {255, 150, 36}), tintTo(0.4f, {255, 86, 34}))));
    _mark->run(forever(sequence(scaleTo(0.6f, largest), scaleTo(0.6f, smallest))));
}

void MapPoint::setMarkIndex(int world, int slot) {
    _world = world;
    _slot = slot;
}

bool MapPoint::isBeenTouch(const Touch& touch) const {
    // A point without a mark, such as a waypoint, cannot be touched.
    return _mark && StaticUtils::isBeenTouched(_mark, touch, kTouchMargin, false);
}

// Animations

float MapPoint::openLock() {
    if (_type != PointType::LockClosed) return 0;
    // The state changes before the animation starts, so a second call returns 0 and a save made
    // right after openLock finds the lock open.
    unlockStep();
    const Action opening = together(animate(StaticUtils::createAnimation("abrir_candado_%d.png", 0.1f)),
                                    scaleTo(0.3f, 3), sequence(delay(0.4f), fadeOut(0.2f)));
    _mark->run(sequence(opening, call(this, &MapPoint::removeMark)));
    // Runs on the point and not on the mark, which is removed at the same moment.
    run(sequence(delay(opening.getDuration()), call(this, &MapPoint::callListener)));
    return opening.getDuration();
}

// Only a world's own lock is stored as open.
void MapPoint::unlockStep() {
    _type = PointType::LockOpened;
    const auto profile = CCSharedProfile::getSessionProfile();
    // The world is checked before it is used as an index. Without a profile, or with another slot,
    // the change stays in this object.
    if (!profile || _world < 0 || _world >= CCProfile::kWorldCount || _slot != CCProfile::kLockSlot) return;
    profile->worldMapPoints[_world][_slot].state = _type;
}

void MapPoint::callListener() {
    if (_listener) _listener->lockOpened(_world);
}

float MapPoint::unBlockPoint() {
    if (_type != PointType::Blocked) return 0;
    Sprite* smoke = addChild(Sprite::create("desbloquear_punto_0.png"), kSmokeZ);
    smoke->setPosition({smoke->getWidth() / 3, smoke->getHeight() / 2});
    const Action clearing = sequence(delay(6 * kSmokeFrameSeconds), fadeOut(kSmokeFrameSeconds), removeSelf());
    smoke->run(animate(StaticUtils::createAnimation("desbloquear_punto_%d.png", kSmokeFrameSeconds)));
    smoke->run(clearing);

    _mark->stopAllActions();
    // The fades take 0.48 seconds, ending just as the smoke begins to clear after 6 x 0.08. Until
    // then the type is still Blocked. Blocked and Next share a picture, so the swap shows only as
    // the start of the beckoning.
    _mark->run(sequence(fadeOut(0.24f), fadeIn(0.24f), call([this] { setMarkData(PointType::Next); })));
    SoundUtils::playEffect(SoundEffect::MapSmoke);
    return clearing.getDuration();
}

float MapPoint::makeLockLockedAnimation() {
    if (!_mark) return 0;
    // The moves of 4, -8 and 4 add up to zero, so the mark ends where it began, after 4 x 0.15 =
    // 0.6 seconds.
    const Action shake = repeat(4, sequence(moveBy(0.05f, {0, 4}), moveBy(0.05f, {0, -8}), moveBy(0.05f, {0, 4})));
    _mark->run(shake);
    return shake.getDuration();
}

float MapPoint::makeOpenCastleAnimation() {
    if (_type != PointType::CastleDoorClosed) return 0;
    // Set before the animation, so that a second call finds the door open and returns 0. The mark
    // itself is kept and plays the frames.
    _type = PointType::CastleDoorOpen;
    const Action opening = animate(StaticUtils::createAnimation("Puerta_%d.png", 0.12f));
    _mark->run(opening);
    return opening.getDuration();
}
