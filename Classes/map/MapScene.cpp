/*
 * Builds the world map's screen on entering and takes it down on leaving. Gestures pass taps on
 * points to the progression, except while the guide is speaking and takes the touches himself. The
 * store check comes last, and the guide starts once it has settled, so his tips do not compete
 * with its questions.
 */
#include "Classes/map/MapScene.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/map/MapGestures.h"
#include "Classes/map/MapGuide.h"
#include "Classes/map/MapProgression.h"
#include "Classes/map/MapWalker.h"
#include "Classes/map/StoreCheck.h"
#include "Classes/map/WorldMap.h"
#include "engine/graphics/Pictures.h"

using namespace engine;

namespace {

/// The coin market opens in the HUD, and covers the guide.
enum class Z { Map, Guide, Hud, Windows, StoreDialogs };

} // namespace

void MapScene::onEnter() {
    CCSharedProfile::getSessionProfile()->setInCastleMap(false);
    SoundUtils::startBackgroundMusic(BackgroundMusic::WorldMap, this);
    // Has to precede the map, whose points expect their pictures to be loaded.
    _sheet = pictures().loadSheet("mapa_v2.plist");

    WorldMap* map = WorldMap::create();
    MapCamera* camera = addChild(MapCamera::create(map), Z::Map);
    camera->moveMapTo(camera->calcMapPositionToCenter(map->getHero()->getPosition()));

    MapHud* hud = addChild(MapHud::create(MapHud::Place::WorldMap), Z::Hud);
    MapProgression* progression = addChild(MapProgression::create(*map, *camera, hud->getCoinControl()), Z::Windows);
    MapGuide* guide = addChild(MapGuide::create(*map, *hud, *progression), Z::Guide);
    const MapGestures::Events events{
        .takesTouch = [guide] { return guide->isSpeaking(); },
        .takenTouchLifted = [guide] { guide->advanceTip(); },
        .tapped = [progression](MapPoint& point) { progression->choose(point); },
    };
    addChild(MapGestures::create(*map, *camera, events), Z::Map);

    StoreCheck* store = addChild(StoreCheck::create(hud->getCoinControl(), StoreCheck::Map::World), Z::StoreDialogs);
    store->start([guide] { guide->start(); });
    // Let go only now, when the new nodes hold the pictures. Dropped earlier, they could be
    // unloaded and decoded again.
    _shownBefore.reset();
}

// Decoding the landscape again would hold up the return from every level.
void MapScene::onExit() {
    // Must come before the children are removed, since it is their pictures that are to be kept.
    _shownBefore = keepPicturesOf(*this);
    removeAllChildren();
    _sheet.reset();
}
