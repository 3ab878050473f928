#pragma once

#include "Classes/core/AchievmentData.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class ProgressBar;
}

/// The row that shows one objective of a level, with room for a tick or a cross. Anchored at its centre.
class AchievmentItem final : public engine::Sprite {
public:
    using AchievmentType = ::AchievmentType;
    using AchievmentStatus = ::AchievmentStatus;

    /// An objective that was met in an earlier play is ticked from the start. `decorated` adds pulsing ornaments.
    static AchievmentItem* create(bool decorated, const AchievmentData& objective) {
        return engine::make<AchievmentItem>(decorated, objective);
    }
    AchievmentItem(bool decorated, const AchievmentData& objective);

    /// The objective as it was when the row was made.
    const AchievmentData& getAchievmentData() const { return _objective; }

    // Marks, drawn after `wait` seconds
    void success(float wait);
    void fail(float wait);
    /// A mark, once earned, stays.
    void removeMark() {}

    // Fading. The forms with a duration only set it, for the fades that follow.
    void setFadeDuration(float seconds) { _fadeSeconds = seconds; }
    void appearAnimation(float seconds) { setFadeDuration(seconds); }
    void dissappearAnimation(float seconds) { setFadeDuration(seconds); }
    void appearAnimation();
    void dissappearAnimation();

    /// Crossed out when the objective forbids the item; null for an unknown type.
    static engine::Sprite* getIconSprite(AchievmentType type);
    static std::string getAchievmentText(AchievmentType type) { return AchievmentData::getAchievmentText(type); }

private:
    void addOrnaments();
    void addIconAndText();
    void addMarks();

    engine::Handle _sheets;
    AchievmentData _objective;
    engine::ProgressBar* _okMark = nullptr;
    engine::Sprite* _failMark = nullptr;
    float _fadeSeconds = 0;
};
