#pragma once

class PhysicsBox;

/// Hears what becomes of a box.
class PhysicBoxObserver {
public:
    /// Disappearing and Exploding are never reported.
    enum class Status {
        Closed = 0,
        Closing = 1,
        Open = 2,
        Opening = 3,
        Disappearing = 4,
        Gone = 5,
        Exploded = 6,
        Exploding = 7,
    };

    virtual void statusChanged(PhysicsBox* box, Status status) = 0;

protected:
    ~PhysicBoxObserver() = default;
};
