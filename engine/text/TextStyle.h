#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// A copy of the text behind it. It fades with the label but is not tinted with it.
struct TextShadow {
    Vec2 offset = {1, -1};
    Color color = kBlack;
    int opacity = kOpaque;
};

/// How a label sets its text.
struct TextStyle {
    std::string font = {}; ///< A TrueType file of the pack; a bare family name is looked for as "fonts/NAME.ttf".
    float size = 16;
    Size box = {}; ///< Text wraps at the width. A side of 0 fits the text.
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    std::optional<TextShadow> shadow = {};
};

} // namespace engine
