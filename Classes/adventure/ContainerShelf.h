#pragma once

#include "Classes/adventure/ContentProgress.h"
#include "Classes/core/LevelDefinition.h"

#include <array>
#include <vector>

/// A level's four containers, two by two. They are children of the stage, of which it is a member.
class ContainerShelf {
public:
    ContainerShelf(engine::Node& stage, const LevelDefinition& definition, ContentProgressObserver* observer);

    ContentProgress& operator[](int ingredient) const { return *_containers.at(ingredient); }
    std::vector<ContentProgress*> getUnfilled() const;
    bool isFull() const { return getUnfilled().empty(); }
    void reset();

private:
    std::array<ContentProgress*, LevelDefinition::kIngredientCount> _containers{};
};
