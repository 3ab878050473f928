#pragma once

class PhysicsBox;

/// What the specials and traps ask of the level in which they are opened.
class BoxContentListener {
public:
    virtual void timeExtenderAction() = 0;
    virtual void lifeExtenderAction() = 0;
    virtual void timeTrapAction() = 0;
    virtual void lifeTrapAction() = 0;
    /// The world's trap has sprung: dirty the screen, or dazzle the player.
    virtual void testTrapLayer() = 0;
    /// Takes the box out of play.
    virtual void removeBox(PhysicsBox* box, bool flyToContainer) = 0;

protected:
    ~BoxContentListener() = default;
};
