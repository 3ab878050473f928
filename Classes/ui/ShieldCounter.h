#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The shield beside a life glass. It shows while any shield is up, and bears their number from two on.
class ShieldCounter final : public engine::Node {
public:
    static ShieldCounter* create() { return engine::make<ShieldCounter>(); }
    ShieldCounter();

    int getCount() const { return _count; }
    void setCount(int count);

private:
    engine::Sprite* _icon;
    engine::Label* _number;
    int _count = 0;
};
