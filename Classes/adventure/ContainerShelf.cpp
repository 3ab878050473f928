#include "Classes/adventure/ContainerShelf.h"

#include "Classes/adventure/LevelDepth.h"
#include "Classes/core/Text.h"

using namespace engine;

namespace {

/// Between the item bag and the pause button.
constexpr Vec2 kPlaces[] = {{208, 54}, {242, 54}, {208, 20}, {242, 20}};

} // namespace

ContainerShelf::ContainerShelf(Node& stage, const LevelDefinition& definition, ContentProgressObserver* observer) {
    for (int value = 0; value < std::ssize(_containers); ++value) {
        const std::string picture = format("contenido_%d_0.png", value);
        _containers[value] = ContentProgress::create(value, picture, "", definition.ingredientBoxes[value], observer);
        stage.addChild(_containers[value], LevelDepth::Containers)->setPosition(kPlaces[value]);
    }
}

std::vector<ContentProgress*> ContainerShelf::getUnfilled() const {
    std::vector<ContentProgress*> unfilled(_containers.begin(), _containers.end());
    std::erase_if(unfilled, [](const ContentProgress* container) { return container->isFull(); });
    return unfilled;
}

void ContainerShelf::reset() {
    for (ContentProgress* container : _containers) container->reset();
}
