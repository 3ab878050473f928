#pragma once

/// What covers what in a level. The boxes lie between the background and the shows.
enum class LevelDepth {
    Background = 0,
    HudStrip = 1,
    Show = 5,
    Containers = 8,
    Flash = 8,
    Companion = 9,
    ItemBar = 9,
    Life = 10,
    ItemBag = 10,
    Combo = 10,
    Tip = 12,
    Objectives = 20,
    PauseButton = 20,
    Notice = 20,
    Dirt = 21,
    EndScreen = 21,
    Counters = 22,
    BeatenCompanion = 22,
    WinningCompanion = 23,
    PauseWindow = 40,
};
