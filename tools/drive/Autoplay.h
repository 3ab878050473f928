#pragma once

class ScriptedPlayer;

enum class Aim { Win, Lose };

/// Plays the running level or duel by touches, at a human pace, until its end screen shows. It fails when the game
/// ends the other way, though a duel that is to be won gets a few more tries first.
bool autoplay(ScriptedPlayer& player, Aim aim);
