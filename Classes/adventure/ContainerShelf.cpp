/*
 * Puts four containers on the stage, each over a hollow, and answers which of them still need
 * items. The index in the array serves as ingredient number, picture number and place, so the
 * three must stay in step.
 */
#include "Classes/adventure/ContainerShelf.h"

#include "Classes/adventure/LevelDepth.h"
#include "Classes/core/Text.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

/// Between the item bag and the pause button.
constexpr Vec2 kPlaces[] = {{208, 52}, {242, 52}, {208, 18}, {242, 18}};

} // namespace

ContainerShelf::ContainerShelf(Node& stage, const LevelDefinition& definition, ContentProgressObserver* observer) {
    const Handle sheet = pictures().loadSheet("game_hud.plist");
    for (int value = 0; value < std::ssize(_containers); ++value) {
        // An empty container is faint, and would be lost against the ground.
        stage.addChild(Sprite::create("hueco_contenedor.png", kPlaces[value]), LevelDepth::Containers);
        const std::string picture = format("contenido_%d_0.png", value);
        _containers[value] = ContentProgress::create(value, picture, "", definition.ingredientBoxes[value], observer);
        stage.addChild(_containers[value], LevelDepth::Containers)->setPosition(kPlaces[value]);
    }
}

std::vector<ContentProgress*> ContainerShelf::getUnfilled() const {
    // A copy is thinned out, so the shelf keeps all four. Full goes by the count of items, which
    // is reached a second before the bar looks full.
    std::vector<ContentProgress*> unfilled(_containers.begin(), _containers.end());
    std::erase_if(unfilled, [](const ContentProgress* container) { return container->isFull(); });
    return unfilled;
}

void ContainerShelf::reset() {
    for (ContentProgress* container : _containers) container->reset();
}
