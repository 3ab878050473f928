#include "tools/drive/Autoplay.h"

#include "tools/drive/ScriptedPlayer.h"

bool autoplay(ScriptedPlayer& player, Aim) {
    return player.fail("no level or duel is running");
}
