#pragma once

#include "Classes/ui/PopupWindow.h"

class CCCoinControl;
class MapPoint;

/// The window of a lock that the player's stars do not open: how many it needs, and the offer to open it for gold.
class LockInformation final : public PopupWindow {
public:
    /// The lock and the counter outlive the window.
    static LockInformation* create(int world, MapPoint* lock, CCCoinControl* coinControl) {
        return engine::make<LockInformation>(world, lock, coinControl);
    }
    LockInformation(int world, MapPoint* lock, CCCoinControl* coinControl);

    int getLockPrice() const;

    void doAction(SpriteButton* button) override;

private:
    std::string describeShortfall() const;
    SpriteButton* createOpenButton();
    void buy();

    int _lockWorld;
    MapPoint* _lockPoint;
    CCCoinControl* _coinControl;
};
