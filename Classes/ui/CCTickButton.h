#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class CCTickButton;

class CCTickButtonListener {
public:
    virtual ~CCTickButtonListener() = default;

    virtual void tickButtonChange(CCTickButton* button) = 0;
};

/// A check box, centred on its position, beside a text that changes with it. It starts off.
class CCTickButton final : public engine::Layer {
public:
    static CCTickButton* create(CCTickButtonListener* listener, std::string onText, std::string offText) {
        return engine::make<CCTickButton>(listener, std::move(onText), std::move(offText));
    }
    CCTickButton(CCTickButtonListener* listener, std::string onText, std::string offText);

    bool isOn() const { return _on; }
    /// The listener is not told.
    void setOn(bool on);
    engine::Label* getStatusLabel() const { return _status; }

private:
    bool toggle(const engine::Touch& touch);

    engine::Weak<CCTickButtonListener> _listener;
    std::string _onText;
    std::string _offText;
    engine::Sprite* _tick;
    engine::Label* _status;
    engine::Listener _touches;
    bool _on = false;
};
