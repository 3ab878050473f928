#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Layer.h"

namespace engine {
class NineSlice;
}

class SpriteButton;

/// Hears a screen's buttons, and tells them apart by their command.
class SpriteButtonListener {
public:
    virtual ~SpriteButtonListener() = default;

    virtual void doAction(SpriteButton* button) = 0;
};

/// The rectangular push button. It works only while it is visible and fully opaque, so fading it out disables it.
class SpriteButton : public engine::Layer {
public:
    /// Without a pressed picture the button shrinks while it is held. A priority of 0 follows the drawing order.
    static SpriteButton* create(engine::Id command, std::string_view normal, SpriteButtonListener* listener,
                                int priority = 0);
    static SpriteButton* create(engine::Id command, std::string_view normal, std::string_view pressed,
                                SpriteButtonListener* listener, int priority = 0);
    /// The button that offers a video.
    static SpriteButton* createAdButton(engine::Id command, std::string_view text, SpriteButtonListener* listener);
    SpriteButton(engine::Id command, std::string_view normal, std::string_view pressed, SpriteButtonListener* listener);

    engine::Id getCommandId() const { return _command; }
    void setCommandId(engine::Id command) { _command = command; }

    // Look
    Node* getTextLabel() const { return _label; }
    /// The button grows to fit the label, and never shrinks.
    void setTextLabel(Node* label);
    void setSprite(engine::Frame frame);
    void setContentSize(engine::Size size) override;
    void setWidth(float width) { setContentSize({width, getHeight()}); }
    void widen(float by) { setWidth(getWidth() + by); }

    // These take the button's centre, while `getPosition` and moving actions deal with its lower-left corner.
    void setPosition(engine::Vec2 centre) override { Layer::setPosition(centre - getCentre()); }
    void setX(float x) override { Layer::setX(x - getCentre().x); }
    void setY(float y) override { Layer::setY(y - getCentre().y); }
    engine::Vec2 getCentrePosition() const { return getPosition() + getCentre(); }

    // Fading
    void appearAnimation(float seconds) { appearAnimation(0, seconds); }
    void appearAnimation(float wait, float seconds);
    void disappearAnimation(float seconds);

    // Touches
    /// Lasts until the button next enters the screen.
    void mySetTouchEnabled(bool enabled) { _touches.setEnabled(enabled); }
    /// Takes effect when the button next enters the screen.
    void setTouchPriority(int priority) { _priority = priority; }
    void cancelTouch() { showPressed(false); }
    /// Whether the button would take this touch.
    bool accepts(const engine::Touch& touch) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void dressAsAdvertisement(std::string_view text);
    void showPressed(bool pressed);
    bool isUnder(const engine::Touch& touch) const;
    void release(const engine::Touch& touch);

    engine::Id _command;
    engine::Weak<SpriteButtonListener> _listener;
    engine::NineSlice* _background;
    Node* _label = nullptr;
    engine::Frame _normalFrame;
    engine::Frame _pressedFrame;
    engine::Listener _touches;
    int _priority = 0;
    bool _pressed = false;
};
