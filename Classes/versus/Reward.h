#pragma once

#include "engine/base/Id.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class CCProfile;

/// One reward of the scroll: an icon with its quantity hanging from it. It is placed by the middle of its bottom edge.
class Reward final : public engine::Layer {
public:
    enum class Extras { Gold = 1, Experience = 2, Spell = 3, Item = 4 };

    /// The value is an amount of gold or experience, or the type of a spell or an item.
    static Reward* create(Extras kind, engine::Id value) { return engine::make<Reward>(kind, value); }
    Reward(Extras kind, engine::Id value);

    Extras getType() const { return _kind; }
    engine::Id getValue() const { return _value; }
    engine::Sprite* getIcon() const { return _icon; }
    engine::Label* getQuantityLabel() const { return _quantity; }
    /// The translated sentence that announces it.
    std::string getText() const;

    /// Experience and spells go to the hero. The caller saves.
    void grantTo(CCProfile& profile) const;

    void setPosition(engine::Vec2 position) override { Layer::setPosition(position - engine::Vec2{getWidth() / 2, 0}); }
    void setX(float x) override { Layer::setX(x - getWidth() / 2); }

private:
    std::string iconName() const;
    std::string quantityText() const;

    Extras _kind;
    engine::Id _value;
    engine::Sprite* _icon;
    engine::Label* _quantity;
};
