#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace engine {
class Sprite;
}

/// The shop's offer of a discount: a sign that slides in from the right and sways there while a finger points it out.
class DiscountSign final : public engine::Layer {
public:
    static DiscountSign* create(int percent, std::function<void()> onTouched) {
        return engine::make<DiscountSign>(percent, std::move(onTouched));
    }
    DiscountSign(int percent, std::function<void()> onTouched);

    /// Slides off the screen and removes itself.
    void withdraw();

private:
    void letter(int percent);
    bool touchBegan(const engine::Touch& touch);

    std::function<void()> _onTouched;
    engine::Sprite* _sign;
    engine::Weak<Node> _finger;
    engine::Listener _touches;
};
