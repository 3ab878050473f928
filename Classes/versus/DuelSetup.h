#pragma once

#include "Classes/core/Ficha.h"

#include <memory>

/// What kind of duel is fought, by whom and where.
struct DuelSetup {
    enum class Mode {
        Adventure = 0, ///< A world's monster, a fight in the castle, or the tutorial.
        Versus = 1,    ///< A free duel against the computer.
        Host = 2,      ///< Against another device; this one plays the left fighter.
        Guest = 3,     ///< Against another device; this one plays the right fighter.
    };

    /// As a background: one of the places that the player has reached. As a level: the background's number.
    static constexpr int kAny = -1;
    static constexpr int kNoTutorial = -1;

    // Backgrounds 0 to 7 are the worlds, and the rest the floors of the castle.
    static constexpr int kFirstCastleFloor = 8;
    static constexpr int kLastCastleFloor = 11;

    /// The same duel with nothing left to chance, and with the tutorial's own fighter if it is the tutorial.
    DuelSetup settled() const;

    bool isTutorial() const { return tutorialStep != kNoTutorial; }
    bool isAdventure() const { return mode == Mode::Adventure; }
    bool isBetweenDevices() const { return mode == Mode::Host || mode == Mode::Guest; }
    /// A free duel may be staged in the castle too, but it is no part of the story.
    bool isCastleFight() const { return isAdventure() && background >= kFirstCastleFloor; }
    bool isLastFight() const { return isAdventure() && background == kLastCastleFloor; }
    /// The side that this device plays.
    int localPlayer() const;

    float musicDelay = 0;               ///< Seconds from coming on screen.
    std::shared_ptr<Ficha> player = {}; ///< The left fighter.
    std::shared_ptr<Ficha> enemy = {};  ///< The right fighter; null in the tutorial.
    int background = kAny;
    Mode mode = Mode::Adventure;
    int tutorialStep = kNoTutorial;
    int level = kAny; ///< How well the computer plays, from 0 to 9.
};

/// How the things of a duel lie over one another. Boxes are at 1 and, while open, at 3.
enum class DuelDepth {
    Background = 0,
    PauseButton = 3,
    KnockOut = 4,
    Fighters = 5,
    ItemBar = 5,
    Hud = 6,
    ComboTags = 10,
    SkipButton = 10,
    GameOver = 10,
    FightersOverGameOver = 11,
    Tip = 12,
    Opening = 20,
    PauseWindow = 20,
    FightersOverKnockOut = 21,
    ResultsCard = 29,
    WinTitle = 30,
    Story = 30,
    RoleLabel = 40,
    RewardScroll = 50,
};
