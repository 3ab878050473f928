#pragma once

/// Hears the moments at which the companion changes the game.
class AvatarSpellObserver {
public:
    enum class SpellStatus { Ready = 0, BombExploded = 1, XRayOn = 2, XRayOff = 3, TimeStopOn = 4, TimeStopOff = 5 };

    virtual ~AvatarSpellObserver() = default;

    virtual void spellCasted(SpellStatus status) = 0;
};
