#pragma once

#include "engine/scene/Node.h"

namespace engine {
class BitmapLabel;
}

/// The count of pairs made in a row that hangs over a character, and the grade it earns when the run ends.
class ComboTag final : public engine::Node {
public:
    enum class Side { Left, Right };

    /// It stands at that side of the screen, on a character whose head reaches up to `headTop`.
    static ComboTag* create(Side side, float headTop) { return engine::make<ComboTag>(side, headTop); }
    ComboTag(Side side, float headTop) : _side(side), _headTop(headTop) {}

    /// From 1 for a rookie's combo to 4 for an ultra.
    static int getGrade(int length);

    void startComboAnimation(int length);
    /// Shows the grade, and then all of it goes. Does nothing unless a count is up.
    void stopComboTag(int length);
    /// Takes everything away at once.
    void endComboSeq();

private:
    void addCount(std::string_view text);
    void addGrade(int length);

    const Side _side;
    const float _headTop;
    engine::BitmapLabel* _count = nullptr; ///< Null once the combo has ended.
};
