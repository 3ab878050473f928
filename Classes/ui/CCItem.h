#pragma once

#include "Classes/ui/CCSequenceListener.h"
#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
class ItemData;

/// A spare picture of an item that pops out of a puff of smoke, centred on its position, and waits to be tapped away.
class CCItem final : public engine::Layer {
public:
    static CCItem* create(const ItemData& item) { return engine::make<CCItem>(item); }
    explicit CCItem(const ItemData& item);

    // Coming and going. It appears by itself when it comes on screen.
    void appear();
    /// Fades the picture out and reports at once.
    void dissapear();
    void autoremove() { removeFromParent(); }
    void showArrowIndicator();

    // Reporting
    void setListenCLick(bool listen) { _touches.setEnabled(listen); }
    void setSequenceListener(engine::Id sequence, CCSequenceListener* listener);
    void sequenceSignal();

private:
    void onEnter() override { appear(); }
    void onExit() override { _listener = nullptr; }
    bool touchBegan(const engine::Touch& touch);

    engine::Handle _sheet;
    engine::Sprite* _picture;
    engine::Sprite* _smoke;
    engine::Weak<CCSequenceListener> _listener;
    int _sequence = 0;
    engine::Listener _touches;
};
