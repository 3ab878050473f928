#pragma once

#include "engine/base/Color.h"

namespace engine {

class DrawList;
class Node;

/// How one scene gives way to the next. The default is a plain cut.
struct Transition {
    enum class Kind { Cut, Fade, PageTurn, PageTurnBack };

    static constexpr Transition fade(float seconds, Color through = kBlack) { return {Kind::Fade, seconds, through}; }
    static constexpr Transition pageTurn(float seconds) { return {Kind::PageTurn, seconds}; }
    static constexpr Transition pageTurnBack(float seconds) { return {Kind::PageTurnBack, seconds}; }

    /// Draws the moment at `progress`, from 0 to 1.
    void draw(DrawList& list, Node& outgoing, Node& incoming, float progress) const;

    Kind kind = Kind::Cut;
    float seconds = 0;
    Color color = kBlack;
};

} // namespace engine
