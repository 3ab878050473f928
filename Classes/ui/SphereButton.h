#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class SphereButton;

/// Hears a screen's round buttons.
class SphereButtonListener {
public:
    virtual ~SphereButtonListener() = default;

    virtual void sphereCallBack(SphereButton* button) = 0;
};

/// The round icon button, centred on its position. It flashes when touched, and reports when the flash is over.
class SphereButton final : public engine::Layer {
public:
    enum class SphereCommand {
        Pause = 0,
        SoundOff = 1,
        SoundOn = 2,
        MusicOff = 3,
        MusicOn = 4,
        Back = 5,
        Ok = 6,
        Cancel = 7,
        Settings = 8,
        Share = 9
    };

    static SphereButton* create(SphereCommand command, SphereButtonListener* listener) {
        return create(command, engine::kNoTag, listener);
    }
    static SphereButton* create(SphereCommand command, engine::Id commandId, SphereButtonListener* listener) {
        return engine::make<SphereButton>(command, commandId, listener);
    }
    SphereButton(SphereCommand command, engine::Id commandId, SphereButtonListener* listener);

    SphereCommand getCommand() const { return _command; }
    /// Swaps the icon.
    void setCommand(SphereCommand command);
    engine::Id getCommandId() const { return _commandId; }
    void setSphereListener(SphereButtonListener* listener) { _listener = listener; }

    /// Also multiplies the content size, at every call.
    void setScale(float scale) override;

    /// Lasts until the button next enters the screen.
    void mySetTouchEnabled(bool enabled) { _touches.setEnabled(enabled); }
    /// Tests the square around the button, in its parent's space.
    bool isBeenTouched(const engine::Touch& touch) const;

protected:
    void onEnter() override;

private:
    bool press(const engine::Touch& touch);

    SphereCommand _command;
    engine::Id _commandId;
    engine::Weak<SphereButtonListener> _listener;
    engine::Sprite* _icon;
    engine::Sprite* _flash;
    engine::Listener _touches;
};
