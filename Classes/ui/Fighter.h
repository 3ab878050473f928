#pragma once

#include <memory>

class Ficha;

/// All that the life glass and the hit sprites know of a duel's fighter.
class Fighter {
public:
    enum class AvatarPosition {
        Left = 0,  ///< The player.
        Right = 1, ///< The opponent, drawn mirrored.
    };

    virtual ~Fighter() = default;

    /// Never null.
    virtual const std::shared_ptr<Ficha>& getAvatarData() const = 0;
    virtual AvatarPosition getOrientation() const = 0;
    virtual bool isDarkSide() const = 0;
    /// One flame or burst of lava has flared up on the fighter.
    virtual void burnStep(int damage) = 0;
};
