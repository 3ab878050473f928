#pragma once

#include "Classes/ui/CCLabelTTFShadowed.h"

class IncrementableScore;

/// Follows a count.
class IncrementableScoreListener {
public:
    virtual ~IncrementableScoreListener() = default;

    virtual void markReached(int mark, IncrementableScore* score) = 0;
    /// Comes one frame after the final number has appeared.
    virtual void endVariation(int target, IncrementableScore* score) = 0;
};

/// A number that counts to its new value over the following frames, announcing the marks it passes.
class IncrementableScore final : public CCLabelTTFShadowed {
public:
    /// `pattern` holds one integer placeholder; an empty one shows the bare number.
    static IncrementableScore* create(int value, std::string_view pattern, std::string_view font, float size) {
        return engine::make<IncrementableScore>(value, pattern, font, size);
    }
    IncrementableScore(int value, std::string_view pattern, std::string_view font, float size);

    /// The number shown now.
    int getValue() const { return _value; }
    /// Jumps to the number; a count in progress ends there.
    void setScore(int value);
    /// Shows a number without changing the value.
    void refreshScore(int value);
    void setFormatString(std::string_view pattern);

    /// Counts from the number shown: what was left of an earlier count is dropped.
    void addScoreVariation(int change);
    void addScoreMark(int mark) { _marks.push_back(mark); }
    void setScoreListener(IncrementableScoreListener* listener) { _listener = listener; }

private:
    void count();
    int drawStride(bool upwards) const;
    void passMarks(bool upwards);
    void triggerMark(int mark);

    std::string _pattern;
    int _value = 0;
    int _target = 0;
    int _strideBase = 0;
    std::vector<int> _marks;
    engine::Weak<IncrementableScoreListener> _listener;
};
