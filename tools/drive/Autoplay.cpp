/*
 * Looks for a running level first and a duel second, and hands the player to the matching bot,
 * whose verdict becomes the answer; with neither there, it fails.
 */
#include "tools/drive/Autoplay.h"

#include "Classes/adventure/GameLayer.h"
#include "Classes/versus/DuelScene.h"
#include "tools/drive/DuelBot.h"
#include "tools/drive/LevelBot.h"
#include "tools/drive/ScriptedPlayer.h"
#include "tools/drive/Sights.h"

bool autoplay(ScriptedPlayer& player, Aim aim) {
    if (!player.until([] { return true; })) return false;
    if (auto* level = sights::node<GameLayer>()) return LevelBot(player, *level, aim).play();
    if (auto* duel = sights::node<DuelScene>()) return DuelBot(player, *duel, aim).play();
    return player.fail("no level or duel is running");
}
