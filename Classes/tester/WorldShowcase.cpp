/*
 * Puts one world on show for testing, with its background, its music and, where the level
 * definition names a world sheet, a row of ingredient boxes. Every change of world goes through
 * setWorld, which empties the scenery before it builds the new one. A touch is offered to the
 * picker first and to the boxes afterwards, so after a step it is tested against the boxes of the
 * new world. A touched box starts the completion show, whose cues make the companion react.
 */
#include "Classes/tester/WorldShowcase.h"

#include "Classes/adventure/Avatar.h"
#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/CompletionShow.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/tester/Picker.h"
#include "Classes/ui/BackgroundGenerator.h"
#include "engine/Engine.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kShownLevel = 1;
constexpr float kNameRoom = 110;
constexpr float kBoxY = 70;
/// The showcase's "Level Completed" stands above the band, lettered like a pop-up window's title.
constexpr CompletionShow::Caption kTitle{.rise = 82, .font = StaticUtils::popupHeaderFontName()};

Handle loadSheetsOf(const LevelDefinition& definition) {
    // A world without a trap sheet loads its world sheet alone, so no empty name is passed on.
    if (definition.trapSheet.empty()) return pictures().loadSheet(definition.worldSheet);
    return pictures().loadSheets({definition.worldSheet, definition.trapSheet});
}

} // namespace

WorldShowcase::WorldShowcase(Vec2 pickerPlace, Avatar* companion)
    : _companion(companion),
      _scenery(addChild(Node::create())),
      _worldPicker(addChild(Picker::create("Mundo 1", kNameRoom))) {
    _worldPicker->pinArrows();
    _worldPicker->setPosition(pickerPlace);
}

void WorldShowcase::setWorld(int world) {
    // These are bare pointers to children of the scenery, so they are dropped before the scenery
    // destroys its children. The sheets are let go last, once the old sprites are gone.
    _boxes.clear();
    _scenery->removeAllChildren();
    _sheets.reset();

    _world = Picker::wrap(world, LevelDefinition::kLastWorld + 1);
    _worldPicker->setText(format("Mundo %d", _world));
    _scenery->addChild(BackgroundGenerator::createBackground(_world));
    const auto definition = LevelDefinition::getLevelDefinition(_world, kShownLevel);
    if (!definition.worldSheet.empty()) addBoxes(definition);
    SoundUtils::startWorldMusic(_world, this);
}

void WorldShowcase::addBoxes(const LevelDefinition& definition) {
    _sheets = loadSheetsOf(definition);
    // Dividing by one more than the count leaves a full space at both sides: on a screen 480 wide,
    // four boxes stand 96 apart, at 96, 192, 288 and 384.
    const float spacing = screenWidth() / (LevelDefinition::kIngredientCount + 1);
    for (int ingredient = 0; ingredient < LevelDefinition::kIngredientCount; ++ingredient) {
        const Vec2 place{spacing * static_cast<float>(ingredient + 1), kBoxY};
        Node* box = _boxes.emplace_back(_scenery->addChild(Sprite::create("caja_0.png", place)));
        auto* content =
            box->addChild(CCBoxContent::createContent(definition.ingredientFrameTime[ingredient], ingredient));
        content->setPosition(box->getCentre());
        content->startAnimation();
    }
}

void WorldShowcase::startEndAnimation(int ingredient) {
    // The cue keeps a copy of the weak reference and tests it when it runs, as the show may
    // outlast the companion.
    const auto cue = [companion = _companion](void (Avatar::*reaction)()) {
        return [companion, reaction] {
            if (companion) (companion.get()->*reaction)();
        };
    };
    const CompletionShow::Cues cues{.enters = cue(&Avatar::startContainerCompletedUpAnimation),
                                    .leaves = cue(&Avatar::startContainerCompletedDownAnimation)};
    addChild(CompletionShow::create(ingredient, 0, cues, kTitle))->setY(screenHeight() / 2);
}

void WorldShowcase::touchBegan(const Touch& touch) {
    if (const int step = _worldPicker->stepAt(touch).value_or(0)) setWorld(_world + step);
    // The size is made signed so that a world without boxes starts at -1 and skips the loop.
    for (int ingredient = static_cast<int>(_boxes.size()) - 1; ingredient >= 0; --ingredient) {
        if (StaticUtils::isBeenTouched(_boxes[ingredient], touch)) startEndAnimation(ingredient);
    }
}
