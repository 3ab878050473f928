#pragma once

#include "Classes/core/Difficulty.h"
#include "Classes/core/Text.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class BitmapLabel;
class Sprite;
} // namespace engine

inline constexpr const char* kDifficultyNames[kDifficultyCount] = {
    translatable("ZEN"),    translatable("VERY EASY"), translatable("EASY"),
    translatable("NORMAL"), translatable("HARD"),      translatable("VERY HARD"),
};

class CCPointSelectorListener {
public:
    virtual ~CCPointSelectorListener() = default;

    /// Called for every value taken, also when it is the same as before.
    virtual void pointSelectorValueChanged(int value) = 0;
};

/// A row of points under a title, which the player lights up to a chosen one by tapping or dragging. The layer's
/// origin lies between the title and the middle of the first point.
class CCPointsSelector final : public engine::Layer {
public:
    /// Lit points run from the first colour towards the last. The title is followed by the name of a difficulty with
    /// `difficultyNames`, else by the number of lit points. Nothing is lit until `setValue`.
    static CCPointsSelector* create(std::string title, int count, engine::Color first, engine::Color last,
                                    bool difficultyNames, CCPointSelectorListener* listener) {
        return engine::make<CCPointsSelector>(std::move(title), count, first, last, difficultyNames, listener);
    }
    CCPointsSelector(std::string title, int count, engine::Color first, engine::Color last, bool difficultyNames,
                     CCPointSelectorListener* listener);

    /// The index of the last lit point.
    int getValue() const { return _value; }
    /// An index that is not on offer selects the first point.
    void setValue(int value);

private:
    struct Point {
        engine::Sprite* slot;
        engine::Sprite* light;
    };

    void addPoint(engine::Color color);
    int countPoints() const { return static_cast<int>(_points.size()); }
    std::optional<int> pointAt(const engine::Touch& touch) const;
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);

    std::string _title;
    bool _difficultyNames;
    engine::Weak<CCPointSelectorListener> _listener;
    engine::BitmapLabel* _label;
    std::vector<Point> _points;
    int _value = 0;
    int _valueBeforeTouch = 0;
    engine::Listener _touches;
};
