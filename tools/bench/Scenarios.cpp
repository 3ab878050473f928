/*
 * Plays set parts of the game through a ScriptedPlayer. Each opens a screen, waits for a node, a
 * text or a picture to show, then taps or drags, and answers false at the first of these that
 * fails. Some write straight into the session's profile instead of playing up to the state they
 * need. A quick run shortens the looks and puts a short wait in place of the bot's play.
 */
#include "tools/bench/Scenarios.h"

#include "Classes/adventure/GameLayer.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/map/MapCamera.h"
#include "Classes/map/WorldMap.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "Classes/versus/DuelScene.h"
#include "engine/scene/Director.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/ScriptedPlayer.h"
#include "tools/drive/Sights.h"

#include <array>

using namespace engine;

namespace {

// Counted from 0, so 3 is the fourth world.
constexpr int kWorld = 3;
constexpr int kLevel = 2;
/// How far the map's player has come: every world before this one passed.
constexpr int kWorldsPassed = 4;
constexpr float kQuickLook = 4;
constexpr float kResultsShow = 60;
/// Long enough for the map to finish walking the hero and showing its points.
constexpr float kMapSettles = 4.5f;

CCProfile& profile() {
    return *CCSharedProfile::getSessionProfile();
}

void passWorlds() {
    for (int world = 0; world < kWorldsPassed; ++world) {
        // Covers every point, the lock slot included, so that slot has to be set afterwards.
        for (auto& point : profile().worldMapPoints[world]) point.state = passedWithStars(3);
        profile().worldMapPoints[world][CCProfile::kLockSlot].state = PointType::MonsterBeaten;
    }
    profile().setMapPresentationStatus(CCProfile::Status::Done);
}

bool playOrLook(ScriptedPlayer& player, const Thoroughness& how) {
    if (!how.quick) return autoplay(player, Aim::Win);
    player.wait(kQuickLook);
    return true;
}

DuelSetup strongestDuel() {
    const auto hero = profile().getActiveAvatar();
    const auto monster = Ficha::create(LevelDefinition::getMonsterForLevel(kWorld), true);
    // The spells are raised only after this, so that nothing it does can undo their levels.
    monster->generate(*hero, kWorld, true);
    for (const auto& fighter : {hero, monster}) {
        for (MagicAttack& spell : fighter->getCombatSpells()) spell.setLevel(MagicAttack::kMaxLevel);
    }
    return {.player = hero, .enemy = monster, .background = kWorld, .level = kWorld};
}

} // namespace

namespace scenarios {

// A full run is over when the button shows again with the results. A quick one stops in mid-level,
// where waiting for it would be in vain.
bool playLevel(ScriptedPlayer& player, const Thoroughness& how) {
    // The objectives sheet and the results both show the same button.
    return player.open("level", std::array{kWorld, kLevel}) && player.untilFrame("icono_go.png") &&
           player.tapFrame("icono_go.png") && playOrLook(player, how) &&
           (how.quick || player.untilFrame("icono_go.png", kResultsShow));
}

bool fightDuel(ScriptedPlayer& player, const Thoroughness& how) {
    if (!player.open("map")) return false;
    // Pushed on top of the map, which stays beneath the duel.
    director().pushScene(CCGameVersusGUI::scene(strongestDuel()));
    return player.until([] { return sights::node<DuelScene>() != nullptr; }) && playOrLook(player, how);
}

bool lookAtMap(ScriptedPlayer& player, const Thoroughness& how) {
    // As a player comes to it, so that the change from the title is measured too.
    if (!player.open("title")) return false;
    // Has to be done before START is tapped, since the map that follows is to show this progress.
    passWorlds();
    if (!player.untilText("START") || !player.tapText("START")) return false;
    if (!player.until([] { return sights::node<WorldMap>() != nullptr; }, 10)) return false;
    player.wait(kMapSettles);
    constexpr std::array<std::pair<Vec2, Vec2>, 4> kStrokes{{
        {{160, 100}, {160, 400}},
        {{60, 240}, {260, 240}},
        {{160, 400}, {160, 80}},
        {{280, 300}, {40, 200}},
    }};
    for (const auto& [from, to] : kStrokes) {
        player.drag(from, to);
        player.wait(how.quick ? 0.5f : 2);
    }
    return true;
}

bool browseShop(ScriptedPlayer& player, const Thoroughness& how) {
    if (!player.open("shop")) return false;
    player.wait(how.quick ? 1 : 3);
    for (const char* list : {"Versus", "Adventure"}) {
        if (!player.tapText(list)) return false;
        player.wait(1);
        // This stroke and the next cover the same 200 points in opposite directions.
        player.drag({160, 150}, {160, 350});
        player.wait(how.quick ? 0.5f : 2);
        player.drag({160, 350}, {160, 150});
        player.wait(how.quick ? 0.5f : 2);
    }
    return true;
}

// Begins on the map, opening it only if it is not showing, and ends there again. In a row of
// trips, only the first can need the opening.
bool goIntoLevelAndBack(ScriptedPlayer& player) {
    if (!sights::node<WorldMap>()) {
        // The hero stands on the level, so that a tap opens it at once.
        profile().setLastPositionIndex(1);
        if (!player.open("map")) return false;
        player.wait(kMapSettles);
    }
    // Looked up again on each trip, because pointers from an earlier one may belong to a map that
    // is gone.
    auto* map = sights::node<WorldMap>();
    auto* camera = sights::node<MapCamera>();
    const MapPoint* point = map->getPoint(0, 1);
    // The camera moves first, because the tap goes to where the point is on the screen at that
    // moment.
    camera->moveMapTo(camera->calcMapPositionToCenter(point->getPosition()));
    player.tap(sights::centreOf(point));
    if (!player.until([] { return sights::node<GameLayer>() != nullptr; }, 10)) return false;
    // The back key lets the level start, and then pauses it.
    player.wait(2);
    player.back();
    player.wait(2);
    player.back();
    if (!player.untilText("EXIT TO MAP", 5) || !player.tapText("EXIT TO MAP")) return false;
    if (!player.until([] { return sights::node<WorldMap>() != nullptr; }, 10)) return false;
    player.wait(kMapSettles);
    return true;
}

} // namespace scenarios
