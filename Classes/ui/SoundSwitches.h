#pragma once

#include "Classes/ui/SphereButton.h"
#include "engine/scene/Node.h"

/// The music and sound switches of the pause and options windows: a row as wide as the window's panel and as high as
/// a switch, anchored at its centre. A tap takes effect at once; the window stores the choice when it closes.
class SoundSwitches final : public engine::Node, public SphereButtonListener {
public:
    static SoundSwitches* create(float panelWidth) { return engine::make<SoundSwitches>(panelWidth); }
    explicit SoundSwitches(float panelWidth);

    void setSoundOn(bool on);
    void setMusicOn(bool on);

    /// Sets both switches as they were stored; they start on.
    static void load();
    /// Writes both switches to the settings store.
    static void store();

private:
    void sphereCallBack(SphereButton* button) override;

    SphereButton* _music;
    SphereButton* _sound;
};
