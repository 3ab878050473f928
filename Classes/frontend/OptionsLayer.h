#pragma once

#include "Classes/ui/PopupWindow.h"

class SoundSwitches;

/// The title's options window: the music and sound switches, which are stored when it closes.
class OptionsLayer final : public PopupWindow {
public:
    /// A button with `SoundOn` turns the sound on and warns of its cost; the window has none of its own.
    enum class Command { SoundOn = 5, WarningRead = 6 };

    static OptionsLayer* create() { return engine::make<OptionsLayer>(); }
    OptionsLayer();

    void doAction(SpriteButton* button) override;
    void myKeyBackClicked() override;

private:
    SoundSwitches* _switches;
};
