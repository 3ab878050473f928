#pragma once

class ScriptedPlayer;

/// How thoroughly the scenarios play: the whole of each, or a few seconds for a smoke run.
struct Thoroughness {
    static constexpr int kQuickRoundTrips = 3;

    bool quick = false;
    int roundTrips = 200;
};

/// The parts of the game that are measured, each played on the same scripted player from where the last one left it.
/// Each fails with the player's error.
namespace scenarios {

/// A level of the fourth world, played to its results by the bot.
bool playLevel(ScriptedPlayer& player, const Thoroughness& how);
/// The fourth world's monster, both fighters with every spell at its highest level, fought to the end by the bot.
bool fightDuel(ScriptedPlayer& player, const Thoroughness& how);
/// The world map of a player half-way through the adventure, dragged about.
bool lookAtMap(ScriptedPlayer& player, const Thoroughness& how);
/// The shop, both of its lists, scrolled.
bool browseShop(ScriptedPlayer& player, const Thoroughness& how);
/// Into the map's first level and back out by its pause window.
bool goIntoLevelAndBack(ScriptedPlayer& player);

} // namespace scenarios
