/*
 * Fills the layer with two grids of faint tiles and keeps each drifting by repeating a move of one
 * tile step.
 */
#include "Classes/versus/MovingTiles.h"

#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr float kOverlap = 8;
constexpr int kTileOpacity = 20;
constexpr float kSecondsToCross = 15;

} // namespace

MovingTiles::MovingTiles(Color color) : ColorLayer(color, kOpaque) {
    addGrid({0, 1}, getHeight());
    addGrid({1, 0}, getWidth());
}

/// The grid reaches back beyond the screen and advances by one step over and over, which looks like an endless drift.
void MovingTiles::addGrid(Vec2 direction, float screenLength) {
    const Frame tile = pictures().getFrame("fondo_vs.png");
    if (!tile) return;
    // A tile 72 wide gives a step of 64, used for rows and columns alike.
    const float step = std::trunc(tile->size.width - kOverlap);

    Node* grid = addChild(Node::create());
    // Spare tiles lie only on the side that the drift would uncover.
    for (float y = -2 * step * direction.y; y < getHeight(); y += step) {
        for (float x = -2 * step * direction.x; x < getWidth(); x += step) {
            Sprite* sprite = grid->addChild(Sprite::create(tile));
            sprite->place(anchor::kBottomLeft, {x, y});
            sprite->setOpacity(kTileOpacity);
        }
    }
    // On a length of 960, a step of 64 takes 1 s. Jumping back to the origin does not show, as the
    // pattern repeats at every step.
    grid->run(forever(sequence(moveBy(step * kSecondsToCross / screenLength, direction * step), placeAt({}))));
}
