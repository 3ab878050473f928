#pragma once

#include "Classes/core/LevelDefinition.h"
#include "Classes/ui/CCSequenceListener.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

class AchievmentItem;
class Avatar;

/// The first act of a level's results: the companion goes through the objectives and wins a star for each one met.
class StarCeremony final : public engine::Node, public CCSequenceListener {
public:
    /// Covers a window of that size. The level's objectives have been judged already.
    static StarCeremony* create(engine::Size window, const LevelDefinition& level, std::function<void()> onOver) {
        return engine::make<StarCeremony>(window, level, std::move(onOver));
    }
    StarCeremony(engine::Size window, const LevelDefinition& level, std::function<void()> onOver);

    Avatar* getCompanion() const { return _companion; }

    /// The sequence is the number of objectives dealt with so far.
    void sequenceEnded(int sequence, int step) override;

private:
    void addStarSlots();
    void addCompanion();
    void addObjectives(const std::vector<AchievmentData>& objectives);

    void achievmentEarned(int objective);
    void celebrate(int objective);
    void passOver(int objective);
    void starUp(engine::Vec2 place, bool isNew);

    int _experiencePerStar;
    std::function<void()> _onOver;
    std::vector<Node*> _slots;
    std::vector<AchievmentItem*> _rows;
    Avatar* _companion = nullptr;
};
