#pragma once

#include "engine/scene/Node.h"

namespace engine {
class BitmapLabel;
}

/// The count over a fighter's head while it matches pair after pair, and the rank it earns when the run ends.
class DuelComboTag final : public engine::Node {
public:
    /// It stands on `height`, at the left or the right edge of the screen.
    static DuelComboTag* create(bool onLeft, float height) { return engine::make<DuelComboTag>(onLeft, height); }
    DuelComboTag(bool onLeft, float height) : _onLeft(onLeft), _height(height) {}

    static const char* rankOf(int length);

    void startComboAnimation(int length);
    /// Shows the rank and then goes. Nothing without a count on show.
    void stopComboTag(int length);
    void clear();

private:
    void addCount(const std::string& text);

    const bool _onLeft;
    const float _height;
    engine::BitmapLabel* _count = nullptr; ///< Null again once it is on its way out.
};
