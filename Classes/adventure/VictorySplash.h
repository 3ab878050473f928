#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

#include <functional>

/// The flash that ends a won level, and the cheering hero who then stays behind the results.
class VictorySplash final : public engine::Layer {
public:
    /// `onShown` is called when the hero has had the screen to itself for a moment.
    static VictorySplash* create(std::function<void()> onShown) {
        return engine::make<VictorySplash>(std::move(onShown));
    }
    explicit VictorySplash(std::function<void()> onShown);

private:
    void addSunburst();
    void addHero();

    engine::Handle _sheets;
};
