#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

/// The flashes and the great K.O. behind the fighters when one of them falls. It removes itself and calls back.
class KnockOut final : public engine::Layer {
public:
    static KnockOut* create(std::function<void()> whenOver) { return engine::make<KnockOut>(std::move(whenOver)); }
    explicit KnockOut(std::function<void()> whenOver);

private:
    void strike();
    Node* addBackdrop();

    engine::Handle _sheet;
    std::function<void()> _whenOver;
};
