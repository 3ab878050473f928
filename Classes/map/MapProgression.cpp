/*
 * Turns a tap or a destination into a walk, and the walk into the screen it ends on. goToLevel
 * looks for the first lock in the way and picks one of four walks. Each takes the hero's list of
 * moves, adds what happens on arrival and hands the result to walk, which sets the pace and has
 * the camera follow. The ends push a level or a fight, replace this map with the castle's, or open
 * the lock's window. Touches are switched off when a destination is accepted, and
 * showLockInformation switches them on again. The points' marks and the session profile carry the
 * state between these steps.
 */
#include "Classes/map/MapProgression.h"

#include "Classes/adventure/GameLayer.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/map/AnimationSequences.h"
#include "Classes/map/CastleMap.h"
#include "Classes/map/LockInformation.h"
#include "Classes/map/MapCamera.h"
#include "Classes/map/MapWalker.h"
#include "Classes/map/WorldMap.h"
#include "Classes/map/WorldPath.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kArrivalSequence = 15;
constexpr Transition kPageTurn = Transition::pageTurn(0.6f);
constexpr float kLockOpeningWait = 1.2f;
constexpr float kStartledSeconds = 1.2f;

CCProfile& profile() {
    return *CCSharedProfile::getSessionProfile();
}

bool isClosed(const MapPoint* lock) {
    return lock && lock->getMarkData() == PointType::LockClosed;
}

bool starsOpen(const MapPoint& lock) {
    // Reaching the number is enough: a lock that asks for 20 stars opens at 20 and stays shut at
    // 19.
    return profile().getWorldStars(lock.getMarkWorld()) >= LevelDefinition::getLockStars(lock.getMarkWorld());
}

bool isBend(int pathIndex) {
    // The index is not checked here, so it has to be a position that the path really has.
    return worldPath::kPositions[pathIndex].world == worldPath::kNoWorld;
}

/// The more there is to a walk, the more the hero hurries.
float paceFor(std::size_t actionCount) {
    // Counts actions, not positions. The hero gives two per position and the ending adds its own,
    // so walking to a level one position away makes 2 + 2 = 4 and pace 1, two positions make 6 and
    // pace 2, six make 14 and pace 3.
    if (actionCount <= 5) return 1;
    return actionCount <= 12 ? 2 : 3;
}

/// Does nothing while the map is fading into another screen that the player has chosen since.
void turnPageTo(const std::function<Scene*()>& build) {
    // Takes a function rather than a finished scene, so that nothing is built when the change is
    // refused.
    if (!director().isChangingScene()) director().pushScene(build(), kPageTurn);
}

} // namespace

MapPoint* MapProgression::checkPendingSmokeAnimation() {
    const auto found = std::ranges::find_if(_map.getPoints(), [](const MapPoint* point) {
        return point->getMarkData() == PointType::Blocked || point->getMarkData() == PointType::Next;
    });
    // Neither a blocked nor a next level is left, so the door is all that remains to open.
    if (found == _map.getPoints().end()) {
        _map.getDoor()->makeOpenCastleAnimation();
        return nullptr;
    }
    MapPoint* level = *found;
    // This level was unblocked earlier. Answering null keeps the caller from taking it for a new
    // one.
    if (level->getMarkData() == PointType::Next) return nullptr;

    // The profile is changed before the animation starts, because unBlockPoint changes the picture
    // alone. Leaving the map halfway through the smoke therefore does not undo the step.
    profile().worldMapPoints[level->getMarkWorld()][level->getMarkLevel()].state = PointType::Next;
    // A world's lock stands at its end, so only a first level has one directly before it: slot 0
    // of world 3 looks at the lock of world 2.
    MapPoint* lock = level->getMarkLevel() == 0 ? _map.getLock(level->getMarkWorld() - 1) : nullptr;
    // openLock answers the length of its animation, which holds the level back until the lock is
    // open. Without a lock to open the wait is 0.
    after(isClosed(lock) && starsOpen(*lock) ? lock->openLock() : 0, [level] { level->unBlockPoint(); });
    return level;
}

// Choosing

void MapProgression::choose(MapPoint& point) {
    // A blocked level, a bend or a lock that is already open matches neither branch, so the tap
    // passes without sound or effect.
    const PointType state = point.getMarkData();
    if (isPassedLevel(state) || state == PointType::Next || state == PointType::CastleDoorOpen) {
        SoundUtils::playEffect(SoundEffect::ButtonClick);
        goToLevel(point.getMarkWorld(), point.getMarkLevel());
    } else if (state == PointType::LockClosed) {
        SoundUtils::playEffect(SoundEffect::ButtonClick);
        chooseLock(point);
    }
}

void MapProgression::chooseLock(MapPoint& lock) {
    // Locks open in order. While the lock of world 2 is closed, a tap on that of world 3 merely
    // shakes the earlier one, even if the stars for world 3 suffice.
    if (MapPoint* previous = _map.getLock(lock.getMarkWorld() - 1); isClosed(previous)) {
        previous->makeLockLockedAnimation();
    } else if (starsOpen(lock)) {
        lock.openLock();
    } else {
        showLockInformation(lock);
    }
}

void MapProgression::goToLevel(int world, int slot) {
    MapPoint* target = _map.getPoint(world, slot);
    // Comes before the callback and the touches, so an unknown destination leaves the map as it
    // was.
    if (!target) return;
    if (_onWalk) _onWalk();
    _map.listenMapTouches(false);
    MapPoint* lock = findLockBefore(*target);
    if (!lock) return walkToLevel(*target);
    // An open lock in the way still has its monster, so the fight comes before the level. A closed
    // lock leads to the fight too if the stars suffice, and otherwise to its window.
    if (!isClosed(lock)) return walkToMonster(*lock);
    if (starsOpen(*lock)) return walkThroughLock(*lock);
    walkUpToLock(*lock);
}

/// The first lock on the way that is closed or still guarded. The way back is always free.
MapPoint* MapProgression::findLockBefore(const MapPoint& target) const {
    for (MapPoint* point : _map.getPoints()) {
        const int index = point->getPointPosition();
        // The hero's own position counts and the target's does not: from 4 to 9 the locks at 4 to
        // 8 matter. From 9 back to 4 no index can be both at least 9 and below 4, so nothing is
        // found.
        const bool onTheWay = index >= _map.getHero()->getPathIndex() && index < target.getPointPosition();
        if (onTheWay && (isClosed(point) || point->getMarkData() == PointType::LockOpened)) return point;
    }
    return nullptr;
}

// Walks

void MapProgression::walkToLevel(MapPoint& target) {
    // The destination is recorded as he sets off, not as he arrives.
    profile().setLastPositionIndex(target.getPointPosition());
    Actions steps = _map.getHero()->getMovementAnimationSequence(target.getPointPosition());
    // No steps means that he already stands there, so the level starts without a walk.
    if (steps.empty()) return startLevel(target);
    walk(std::move(steps), {delay(0.2f), call(this, [this, &target] { startLevel(target); })});
}

void MapProgression::walkThroughLock(MapPoint& lock) {
    Actions steps = _map.getHero()->getMovementAnimationSequence(lock.getPointPosition());
    // The last two actions are the move onto the lock and the note of arrival. With three
    // positions to go there are six actions, and the opening slips in before the fifth, so he
    // waits in front of the lock. If he already stands on it there is no pair to step back over.
    const auto lastMove = steps.empty() ? steps.end() : steps.end() - 2;
    steps.insert(lastMove, {call(&lock, &MapPoint::openLock), delay(kLockOpeningWait)});
    walk(std::move(steps), {call(this, [this, &lock] { startMonsterAttack(lock.getMarkWorld()); })});
}

void MapProgression::walkUpToLock(MapPoint& lock) {
    // Stops one position short, since this lock stays closed: for a lock at 12 he walks to 11.
    walk(_map.getHero()->getMovementAnimationSequence(lock.getPointPosition() - 1),
         {call(&lock, &MapPoint::makeLockLockedAnimation), delay(0.75f),
          call(this, [this, &lock] { showLockInformation(lock); })});
}

// A lost fight leaves the hero one position before the lock. If that is only a bend, the monster does not wait for him.
void MapProgression::walkToMonster(MapPoint& lock) {
    const int before = lock.getPointPosition() - 1;
    // The profile gets the position before the lock, although the walk below goes on to the lock
    // itself.
    profile().setLastPositionIndex(before);
    if (_map.getHero()->getPathIndex() == before && isBend(before)) return startMonsterAttack(lock.getMarkWorld());
    walk(_map.getHero()->getMovementAnimationSequence(lock.getPointPosition()),
         {call(this, [this, &lock] { startMonsterAttack(lock.getMarkWorld()); })});
}

void MapProgression::walk(Actions steps, const Actions& ending) {
    steps.insert(steps.end(), ending.begin(), ending.end());
    // Measured after the ending has been added, and applied to the ending as well: a delay of 1.2
    // seconds takes 0.6 at pace 2.
    const float pace = paceFor(steps.size());
    _map.getHero()->walk(std::move(steps), pace);
    _camera.follow(_map.getHero());
}

// Where they end

void MapProgression::startLevel(MapPoint& point) {
    // At the door the hero fades away, while at a level he shrinks into the point. Either way the
    // next screen waits for the end of it.
    const bool isDoor = &point == _map.getDoor();
    _map.getHero()->run(sequence(delay(0.2f), isDoor ? fadeOut(0.6f) : scaleTo(0.6f, 0.3f), call(this, [this, &point] {
                                     loadLevel(point.getMarkWorld(), point.getMarkLevel());
                                 })));
}

void MapProgression::loadLevel(int world, int slot) {
    _camera.stopFollowing();
    if (world == worldPath::kCastleWorld) return arriveAtCastle();
    turnPageTo([=] { return GameLayer::scene(0, world, slot); });
}

// Whoever has won the castle's last fight knows the story.
void MapProgression::arriveAtCastle() {
    // The first point of the last castle row decides. If it is passed, the end of the sequence is
    // reported directly, so both branches reach the castle through sequenceEnded.
    if (profile().castleMapPoints.back().front() == PointType::CastlePassed) {
        sequenceEnded(kArrivalSequence, kFinished);
    } else if (!director().isChangingScene()) {
        addChild(AnimationSequences::create(AnimationSequences::Animations::ARRIVE_THE_CASTLE, kArrivalSequence, this));
    }
}

void MapProgression::sequenceEnded(int, int) {
    // Replaces the map instead of being pushed over it as levels and fights are. The arguments can
    // be ignored, because a single sequence is started here.
    if (!director().isChangingScene()) director().replaceScene(CastleMap::scene(), Transition::fade(0.6f));
}

void MapProgression::startMonsterAttack(int world) {
    _map.startleHero();
    _camera.stopFollowing();
    // The inner function keeps just the world's number, so it needs neither the lock nor this
    // layer when it builds the fight.
    after(kStartledSeconds, [world] { turnPageTo([world] { return CCGameVersusGUI::monsterScene(world); }); });
}

void MapProgression::showLockInformation(MapPoint& lock) {
    addChild(LockInformation::create(lock.getMarkWorld(), &lock, _gold));
    // The walk that led here had switched touches off. After a plain tap on the lock they were not
    // switched off by this class.
    _map.listenMapTouches();
    _camera.stopFollowing();
}
