/*
 * Builds the castle map from the session profile on entering, and turns touches into walks, fights
 * or the way back. onEnter works in a fixed order: the path needs the castle, and the shadow and
 * the hero need the points of the path. A touch selects a point in touchBegan and acts on it in
 * touchEnded; a walk ends in startFight, which pushes the fight's scene over this one. onExit
 * takes the map down, so what must last between visits goes into the profile.
 */
#include "Classes/map/CastleMap.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/map/CastleScenery.h"
#include "Classes/map/MapHud.h"
#include "Classes/map/MapPoint.h"
#include "Classes/map/MapWalker.h"
#include "Classes/map/StoreCheck.h"
#include "Classes/map/WorldPath.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

enum class Z { Castle = 1, Hud = 10, StoreCheck = 20 };
enum class CastleZ { Points = 4, Markers = 5 };

constexpr int kNoFight = -1;

/// A bend of the path, or the place of a fight.
struct PathPosition {
    Vec2 square;
    // Row and point index castleMapPoints in the session profile. Both are kNoFight at a bend.
    int row = kNoFight;
    int point = kNoFight;
};

// clang-format off
/// It starts at the way out. Each further line ends at a fight.
constexpr PathPosition kPath[] = {
    {{2.5f, 6}},
    {{12, 6}, 0, 0},
    {{15, 6}}, {{17, 4}}, {{21, 4}, 0, 1},
    {{25, 4}}, {{23, 8}}, {{9, 8}, 0, 2},
    {{7, 8}}, {{5, 10}}, {{8, 10}}, {{12, 14}}, {{14, 14}, 1, 0},
    {{15, 14}}, {{19, 18}}, {{20, 18}, 1, 1},
    {{18, 20}}, {{14, 20}, 1, 2},
    {{14, 23}}, {{19, 23}}, {{16, 26}}, {{19, 26}, 2, 0},
    {{20, 26}}, {{20, 28}}, {{16, 28}}, {{15, 30}, 2, 1},
    {{11, 30}}, {{11, 32}, 3, 0},
};
// clang-format on

constexpr float kDeafSeconds = 1.5f;
constexpr float kShadowWait = 1.8f;
constexpr float kWalkPointsPerSecond = 90;
constexpr float kTouchReach = 20;
constexpr float kReleaseMargin = 5;
constexpr float kLeaveSeconds = 0.6f;

/// The longer the way, the faster he goes.
float paceFor(int steps) {
    // From path index 4 to 15 there are 11 steps, which gives pace 3. A walk to the fight he
    // already stands on has 0 and gives 1.
    return steps <= 5 ? 1 : steps <= 10 ? 2 : 3;
}

bool isPassed(const MapPoint* point) {
    return point->getMarkData() == PointType::CastlePassed;
}

bool isStillToFight(const MapPoint* point) {
    return point->getMarkData() == PointType::CastleNotPassed || point->getMarkData() == PointType::CastleNext;
}

} // namespace

CastleMap::CastleMap()
    : _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                                .ended = [this](const Touch& touch) { touchEnded(touch); }})) {}

void CastleMap::onEnter() {
    CCSharedProfile::getSessionProfile()->setInCastleMap(true);
    SoundUtils::startBackgroundMusic(BackgroundMusic::CastleMap, this);
    // Touches stay off until the castle's timer turns them on after kDeafSeconds.
    _touches.setEnabled(false);

    _sheet = pictures().loadSheet("mapa_castillo.plist");
    castleScenery::addSky(*this);
    _castle = addChild(castleScenery::createCastle(), Z::Castle);
    _castle->after(kDeafSeconds, [this] { _touches.setEnabled(true); });
    addHud();
    addPath();
    calcShadowPos();
    calcReraduPos();
    // The pictures kept by onExit are let go only now, when the new sprites are there to use them.
    _shownBefore.reset();
}

// Coming back from a fight should not wait for the castle to be decoded again.
void CastleMap::onExit() {
    // The pictures have to be gathered while the children still exist.
    _shownBefore = keepPicturesOf(*this);
    removeAllChildren();
    _fights.clear();
    _sheet = {};
}

// Building

void CastleMap::addHud() {
    MapHud* hud = addChild(MapHud::create(MapHud::Place::Castle), Z::Hud);
    // Back waits for the same moment as the touches on the castle; other commands pass at once.
    hud->setPressFilter(
        [this](MapHud::Command command) { return command != MapHud::Command::Back || _touches.isEnabled(); });
    addChild(StoreCheck::create(hud->getCoinControl(), StoreCheck::Map::Castle), Z::StoreCheck)->start();
}

void CastleMap::addPath() {
    const auto& states = CCSharedProfile::getSessionProfile()->castleMapPoints;
    const MapGrid grid = castleScenery::gridOf(*_castle);
    std::vector<Vec2> path;
    for (const auto& [square, row, point] : kPath) {
        // Bends count too, so the index of a fight is its place in kPath: the first three fights
        // have 1, 4 and 7.
        const int index = static_cast<int>(path.size());
        path.push_back(grid.translatePosition(square));
        if (row == kNoFight) continue;
        MapPoint* fight = MapPoint::create(path.back(), index, true, states[row][point], row, point);
        _fights.push_back(_castle->addChild(fight, CastleZ::Points));
    }
    // The exit reads the first place here because the path is moved into the walker below.
    _exit = MapPoint::create(path.front(), 0, true, PointType::CastlePassed, kNoFight, kNoFight);
    _castle->addChild(_exit, CastleZ::Points);

    const Action gait = animate(StaticUtils::createAnimation("animacion_castillo_%d.png", 0.12f));
    _hero = MapWalker::create("animacion_castillo_0.png", gait, std::move(path), kWalkPointsPerSecond);
    _castle->addChild(_hero, CastleZ::Markers);
}

/// The first fight that is not won becomes the next, and the shadow shows itself there.
void CastleMap::calcShadowPos() {
    const auto found = std::ranges::find_if(_fights, isStillToFight);
    _shadowAppearing = found != _fights.end();
    // With every fight won there is no shadow, and walks are not held back for it.
    if (!_shadowAppearing) return;

    MapPoint& next = **found;
    next.setMarkData(PointType::CastleNext);
    // The profile gets the same mark as the point, since the next onEnter reads the states from
    // there.
    CCSharedProfile::getSessionProfile()->castleMapPoints[next.getMarkWorld()][next.getMarkLevel()] =
        PointType::CastleNext;

    Sprite* shadow = Sprite::create("animacion_castillo_sombra_aparece.png", next.getMapPoint());
    _castle->addChild(shadow, CastleZ::Markers)->setScale(0);
    const Action hover = forever(animate(StaticUtils::createAnimation("animacion_castillo_sombra_%d.png", 0.1f)));
    // Walks open 1.8 + 0.3 + 0.1 = 2.2 seconds after the shadow is added. The hover never ends, so
    // it must come last.
    const Action allowWalks = call([this] { _shadowAppearing = false; });
    shadow->run(sequence(delay(kShadowWait), scaleTo(0.3f, 1), delay(0.1f), allowWalks, hover));
}

/// He stands on the last fight won, up to the one he went to last. The stored index may be the world map's, or out of
/// range altogether, so it is only ever compared.
void CastleMap::calcReraduPos() {
    const int lastIndex = CCSharedProfile::getSessionProfile()->getLastPositionIndex();
    // With fights 1, 4 and 7 won, a stored 4 leaves him at 4. A stored 12, the fight not yet won,
    // leaves him at 7, and so does an index that matches no fight.
    for (const MapPoint* fight : _fights) {
        if (isPassed(fight)) _hero->standAt(fight->getPointPosition());
        if (fight->getPointPosition() == lastIndex) break;
    }
}

// Playing

bool CastleMap::touchBegan(const Touch& touch) {
    const auto isNear = [at = _castle->toLocal(touch.location)](const MapPoint* point) {
        const Vec2 offset = at - point->getMapPoint();
        return std::abs(offset.x) < kTouchReach && std::abs(offset.y) < kTouchReach;
    };
    const auto fight = std::ranges::find_if(_fights, isNear);
    if (fight == _fights.end() && !isNear(_exit)) return false;
    _selected = fight == _fights.end() ? _exit : *fight;
    return true;
}

void CastleMap::touchEnded(const Touch& touch) {
    const MapPoint* point = _selected.get();
    // The selection is weak, so it is null if the point is gone. The finger must also still be on
    // the point when it lifts.
    if (!point || !StaticUtils::isBeenTouched(point, touch, kReleaseMargin)) return;
    if (point == _exit) {
        returnToWorldMap();
    } else if (isPassed(point) || point->getMarkData() == PointType::CastleNext) {
        // Reached for won fights and for the next one. On a fight further up, the touch does
        // nothing.
        moveReraduTo(*point);
    }
}

void CastleMap::moveReraduTo(const MapPoint& point) {
    if (_shadowAppearing) return;
    const int target = point.getPointPosition();
    std::vector<Action> walk = _hero->getMovementAnimationSequence(target);
    // The fight is the last step of the walk, so it starts when the steps before it are done.
    walk.push_back(call([this, &point] { startFight(point); }));
    _hero->walk(std::move(walk), paceFor(std::abs(target - _hero->getPathIndex())));
    // The target is stored as he sets out, not as he arrives.
    CCSharedProfile::getSessionProfile()->setLastPositionIndex(target);
}

void CastleMap::startFight(const MapPoint& point) {
    // The player may have left for another screen while the hero was on his way.
    if (director().isChangingScene()) return;
    director().pushScene(CCGameVersusGUI::castleScene(point.getMarkWorld(), point.getMarkLevel()),
                         Transition::pageTurn(kLeaveSeconds));
}

// The world map reads the stored place as one of its own.
void CastleMap::returnToWorldMap() {
    CCSharedProfile::getSessionProfile()->setLastPositionIndex(worldPath::kDoorIndex);
    director().replaceScene(routes::worldMap(), Transition::fade(kLeaveSeconds));
}
