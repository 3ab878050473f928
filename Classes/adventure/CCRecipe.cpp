/*
 * Shows a level's recipe before play: title, ingredients, time limit and objectives in a window
 * over a shaded screen. The constructor builds it from the top down, and each part returns the
 * height at which the next one starts. GO and the back key both end in myKeyBackClicked, which
 * reports to the listener or, without one, removes the layer.
 */
#include "Classes/adventure/CCRecipe.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/core/Text.h"
#include "Classes/ui/AchievmentItem.h"
#include "Classes/ui/CCSequenceListener.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kGoCommand = 1;
constexpr int kShade = 200;
constexpr int kShadeZ = -1;
constexpr int kFirstRowZ = 8;

constexpr Rect kPanelInsets{20, 20, 6, 5};
constexpr Size kWindowSize{243, 372};
constexpr Size kHeaderSize{226, 30};
constexpr float kCellSide = 40;
constexpr float kGap = 8;
constexpr float kTextSize = 16;

/// The field's first slot is the map's starting point, so its levels are numbered as they stand.
std::string titleOf(const LevelDefinition& definition) {
    // World 0, level 3 reads "Stage 1 Level 3"; world 1, level 3 reads "Stage 2 Level 4".
    const int number = definition.world == 0 ? definition.level : definition.level + 1;
    return StaticUtils::toUpperCase(format(translate("Stage %d Level %d"), definition.world + 1, number));
}

Node* makeCell(int ingredient, float frameTime) {
    auto* cell = NineSlice::create("background_ingrediente.png", {15, 15, 5, 5});
    cell->setContentSize({kCellSide, kCellSide});
    auto* content = cell->addChild(CCBoxContent::createContent(frameTime, ingredient));
    content->setPosition(cell->getCentre());
    // The longer side is fitted into 28, which leaves a margin of 6 all round: a picture of 80 by
    // 56 is scaled by 0.35.
    content->setScale((kCellSide - 12) / std::max(content->getWidth(), content->getHeight()));
    // No box holds this content, so its animation has to be started by hand.
    content->startAnimation();
    return cell;
}

} // namespace

CCRecipe::CCRecipe(const LevelDefinition& definition, Id sequence, CCSequenceListener* listener)
    : _sheet(pictures().loadSheet("recetas.plist")),
      _window(addChild(NineSlice::create("pop_up_window_clara.png", kPanelInsets))),
      _listener(listener),
      _sequence(sequence.value()),
      _touches(listenAsCover()),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {
    // The window was added first, in the initialiser list; the negative order is what puts the
    // shade behind it.
    addChild(ColorLayer::create(kBlack, kShade), kShadeZ);
    _window->setContentSize(kWindowSize);
    _window->setPosition(screenCentre());
    // Read from the inside out: the header gives the ingredients their top, and they give the
    // objectives theirs.
    addObjectives(definition, addIngredients(definition, addHeader(definition)));
    addGoButton();
}

float CCRecipe::addHeader(const LevelDefinition& definition) {
    auto* header = _window->addChild(NineSlice::create("cabezera_receta.png", kPanelInsets));
    header->setContentSize(kHeaderSize);
    header->place(anchor::kTop, {kWindowSize.width / 2, kWindowSize.height - kGap});

    auto* title = header->addChild(BitmapLabel::create(titleOf(definition), "ventanas.fnt"));
    title->shrinkToWidth(kHeaderSize.width - 2 * kGap);
    title->setPosition(header->getCentre() + Vec2{0, title->getHeight() / 8});
    // The header hangs by its top at 372 - 8 = 364, so this returns 334.
    return header->getY() - kHeaderSize.height;
}

float CCRecipe::addIngredients(const LevelDefinition& definition, float top) {
    const Vec2 first{kWindowSize.width - 112, top - kGap - kCellSide / 2};
    const float pitch = kCellSide + kGap;
    for (int ingredient = 0; ingredient < LevelDefinition::kIngredientCount; ++ingredient) {
        Node* cell = _window->addChild(makeCell(ingredient, definition.ingredientFrameTime[ingredient]));
        // Two columns and two rows, 48 apart. With top at 334 the centres are (131, 306), (179,
        // 306), (131, 258) and (179, 258). The rows stop at two, so a fifth ingredient would lie
        // on the third.
        cell->setPosition(first + Vec2{ingredient % 2 ? pitch : 0, ingredient / 2 ? -pitch : 0});
    }
    // The height is midway between the rows, here 282, and the count starts a gap to the right of
    // the second column.
    addTimeAndCount(definition, first.y - pitch / 2, first.x + pitch + kCellSide / 2 + kGap);

    auto* divider = _window->addChild(Sprite::create("estrella_separacion.png"));
    divider->place(anchor::kTop, {kWindowSize.width / 2, top - 2 * pitch - kGap});
    return divider->getY() - divider->getHeight();
}

void CCRecipe::addTimeAndCount(const LevelDefinition& definition, float y, float countX) {
    auto* clock = _window->addChild(Sprite::create("reloj_receta.png"));
    clock->place(anchor::kLeft, {20, y});
    const Rect face = clock->getBoundingBox();

    // Fractions are dropped and the seconds padded: 65.8 shows as "1:05".
    const int seconds = static_cast<int>(definition.timeLimit);
    auto* time = _window->addChild(labels::shadowed(format("%d:%02d", seconds / 60, seconds % 60), kTextSize));
    time->place(anchor::kBottomLeft, {face.right() + 5, face.y});
    auto* count = _window->addChild(labels::shadowed(format("x%d", definition.ingredientBoxes[0]), kTextSize));
    count->place(anchor::kBottomLeft, {countX, face.y});
}

void CCRecipe::addObjectives(const LevelDefinition& definition, float top) {
    int z = kFirstRowZ;
    for (const AchievmentData& objective : definition.objectives) {
        // The order falls from row to row, so a row covers the one below it where they overlap.
        auto* row = _window->addChild(AchievmentItem::create(false, objective), z--);
        row->setPosition({kWindowSize.width / 2, top - kGap - row->getHeight() / 2});
        // Uses the row's own height, so rows of different heights keep the same gap.
        top -= kGap + row->getHeight();
    }
}

void CCRecipe::addGoButton() {
    auto* go = _window->addChild(SpriteButton::create(kGoCommand, "icono_go.png", this));
    go->setPosition({kWindowSize.width - 15 - go->getWidth() / 2, go->getHeight() / 6});
    const Action nudge = moveBy(0.2f, {4, 0});
    // The nudge and its reverse cancel out, so the button does not drift however long it runs.
    go->run(forever(sequence(nudge, nudge.reversed())));
}

void CCRecipe::doAction(SpriteButton* button) {
    if (button->getCommandId() == kGoCommand) myKeyBackClicked();
}

void CCRecipe::myKeyBackClicked() {
    // With a listener the layer stays in place, and taking it away is left to the listener.
    _listener ? _listener->sequenceEnded(_sequence, CCSequenceListener::kFinished) : removeFromParent();
}
