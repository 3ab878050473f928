#pragma once

#include "engine/graphics/NineSlice.h"

class CCLabelTTFShadowed;
class IncrementableScore;

/// A small card with a caption along its top, for an attribute or for one of a spell's figures.
class ValueBox final : public engine::NineSlice {
public:
    static constexpr float kWidth = 60;

    /// `pattern` holds one integer placeholder. The caption comes translated.
    static ValueBox* create(std::string_view caption, int value, std::string_view pattern = "%d");
    /// A wider box that holds a few lines of text instead of a number.
    static ValueBox* createForText(std::string_view caption, std::string_view text, float width);
    ValueBox(std::string_view caption, CCLabelTTFShadowed* content, float width);

    /// Counts up to the value while the gain floats off. Only for a box that holds a number.
    void showGain(int value, int gain);

private:
    IncrementableScore* _value = nullptr;
};
