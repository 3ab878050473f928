#pragma once

#include "Classes/frontend/Growth.h"
#include "engine/graphics/Sprite.h"

/// The banner behind an attribute's box that offers to raise it for a video. It is a child of that box.
class AttributeBanner final : public engine::Sprite {
public:
    static AttributeBanner* create(growth::Attribute attribute, engine::Size box) {
        return engine::make<AttributeBanner>(attribute, box);
    }
    AttributeBanner(growth::Attribute attribute, engine::Size box);

    growth::Attribute getAttribute() const { return _attribute; }
    /// Shrinks away and removes itself.
    void withdraw();

private:
    Node* addSign(std::string_view picture, engine::Vec2 fraction);

    growth::Attribute _attribute;
};
