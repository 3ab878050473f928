#pragma once

#include "engine/text/Label.h"

/// A label with a dark copy of its text behind it, so that light text reads on any background.
class CCLabelTTFShadowed : public engine::Label {
public:
    static CCLabelTTFShadowed* create(std::string_view text, engine::TextStyle style,
                                      engine::Vec2 shadowOffset = {1, -1}) {
        return engine::make<CCLabelTTFShadowed>(text, std::move(style), shadowOffset);
    }
    CCLabelTTFShadowed(std::string_view text, engine::TextStyle style, engine::Vec2 shadowOffset);

    // These do nothing once the shadow has been removed.
    void setShadowColor(engine::Color color);
    void setShadowOpacity(int opacity);
    void setShadowPos(engine::Vec2 offset);

    void removeShadow() { setShadow(std::nullopt); }

private:
    template <class Value>
    void changeShadow(Value engine::TextShadow::*field, Value value);
};
