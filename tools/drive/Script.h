#pragma once

#include <iosfwd>

class ScriptedPlayer;

/// Has the player carry out a script, line by line; docs/ARCHITECTURE.md lists the lines. `get` and `dump` print to
/// `output`. False at the first line that fails, which the player's error then names.
bool runScript(ScriptedPlayer& player, std::istream& script, std::ostream& output);
