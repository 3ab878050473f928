/*
 * Adds the landscape's pictures to the map and sets them moving in endless loops. addMapScenery
 * creates a Scenery for the length of the call, and its methods place sprites by grid square and
 * compose their actions from a few shared pieces. The sprites belong to the map, and nothing here
 * steers them afterwards. A loop that walks a creature about has to end on the square where it
 * began, or the next round would set off from elsewhere.
 */
#include "Classes/map/MapScenery.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/map/MapGrid.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

// The lightning lies one step above the sky, so that it shows in front of it.
enum class Z { Sea = -3, Backdrop = -2, Lightning = -1, Lava = 2, Creatures = 10 };

constexpr float kSeaRow = 16;

// All the creatures are drawn facing right.
Action faceLeft() {
    return flipX(true);
}
Action faceRight() {
    return flipX(false);
}

Action play(std::string_view pattern, float secondsPerFrame) {
    return animate(StaticUtils::createAnimation(pattern, secondsPerFrame));
}

template <class... Steps>
Action loop(Steps... steps) {
    return forever(sequence(steps...));
}

class Scenery {
public:
    // Keeps references only, which is enough because it does not outlive the call that creates it.
    Scenery(Node& map, const MapGrid& grid) : _map(map), _grid(grid) {}

    void addSea();
    void addStorm();
    void addLava();
    void addCactus();
    void addSheep();
    void addTrout();
    void addEye();

private:
    Sprite* addBehind(std::string_view picture, Z z, Vec2 anchor);
    Sprite* add(std::string_view frame, Vec2 square, Z z, int opacity = kOpaque);
    Action walkTo(Vec2 square, const Action& stride, int strides) const;

    Node& _map;
    const MapGrid& _grid;
};

/// Puts a picture against the side or into the corner of the map that the anchor names.
Sprite* Scenery::addBehind(std::string_view picture, Z z, Vec2 anchor) {
    Sprite* sprite = _map.addChild(Sprite::create(picture), z);
    // The same anchor serves for the picture and the map: the top left corner of the one meets the
    // top left corner of the other.
    sprite->place(anchor, _map.getContentSize().at(anchor));
    return sprite;
}

Sprite* Scenery::add(std::string_view frame, Vec2 square, Z z, int opacity) {
    Sprite* sprite = _map.addChild(Sprite::create(frame, _grid.translatePosition(square)), z);
    sprite->setOpacity(opacity);
    return sprite;
}

Action Scenery::walkTo(Vec2 square, const Action& stride, int strides) const {
    // The strides set the time and the move is fitted to it, so both stop together. More strides
    // over the same way make a slower walk: ten strides over three squares go at half the speed of
    // ten over six.
    const Action walking = repeat(strides, stride);
    return together(walking, moveTo(walking.getDuration(), _grid.translatePosition(square)));
}

void Scenery::addSea() {
    Sprite* sea = addBehind("Mapa_fondo_mar.png", Z::Sea, anchor::kCentre);
    // Moves the centre half a height away from the row, so that the picture's edge lies on it: a
    // picture 400 high has its centre 200 from row 16.
    sea->setY(_grid.translatePosition({0, kSeaRow}).y + sea->getHeight() / 2);

    // Takes the sea's position, so the sea must have been moved into place first.
    Sprite* waves = _map.addChild(Sprite::create("Mapa_olas_mar.png", sea->getPosition()), Z::Backdrop);
    // The two skews cancel out, so the waves do not drift however long this runs. The scaling runs
    // beside it with a round of 4 seconds against 6, and the pair repeats every 12.
    waves->run(loop(sineInOut(skewBy(3, {2, 2})), sineInOut(skewBy(3, {-2, -2}))));
    waves->run(loop(scaleTo(2, 0.98f), scaleTo(2, 1)));
}

void Scenery::addStorm() {
    // A single flash takes about 0.54 seconds and a double one about 0.89, nearly all of it
    // fading.
    const Action once = sequence(fadeIn(0.003f), delay(0.04f), fadeOut(0.5f));
    const Action flicker = sequence(fadeIn(0.001f), delay(0.04f), fadeOut(0.4f));
    const Action twice = sequence(flicker, delay(0.004f), flicker);

    addBehind("Mapa_cielo.png", Z::Backdrop, anchor::kTop);
    // This round lasts about 9.7 seconds and the one on the right about 7.7. The unequal lengths
    // keep the two sides from flashing in a fixed pattern.
    addBehind("Mapa_rayo_izquierda.png", Z::Lightning, anchor::kTopLeft)
        ->run(loop(once, delay(0.8f), once, delay(0.5f), twice, delay(0.5f), twice, delay(0.8f), once, twice,
                   delay(2.8f)));
    addBehind("Mapa_rayo_derecha.png", Z::Lightning, anchor::kTopRight)
        ->run(loop(twice, delay(0.5f), twice, delay(1), once, delay(0.5f), twice, once, delay(2)));
}

void Scenery::addLava() {
    const auto bubble = [](std::string_view pattern, float secondsPerFrame) {
        // The fades take half a frame each and the full view three frames, four in all: at 0.16
        // seconds per frame that is 0.08 + 0.48 + 0.08 = 0.64. The pictures change alongside.
        const float fade = secondsPerFrame / 2;
        return together(sequence(play(pattern, secondsPerFrame), delay(fade)),
                        sequence(fadeIn(fade), delay(3 * secondsPerFrame), fadeOut(fade)));
    };
    const Action quick = bubble("Lava_0_%d.png", 0.16f);
    // Starts transparent, because the loop opens with a wait in which no bubble should show.
    add("Lava_0_0.png", {3, 37}, Z::Lava, kTransparent)->run(loop(delay(3), quick, delay(6), quick));
    add("Lava_1_0.png", {13, 35}, Z::Lava, kTransparent)->run(loop(delay(5), bubble("Lava_1_%d.png", 0.18f), delay(8)));
}

void Scenery::addCactus() {
    const Action wake = play("cactus_animado_0_%d.png", 0.1f);
    // The captured pointer is used just while the loop is being put together. The finished action
    // holds the target position and does not come back to the Scenery.
    const auto to = [this, stride = play("cactus_animado_1_%d.png", 0.1f)](Vec2 square) {
        return walkTo(square, stride, 10);
    };
    // One outing: rest, wake, turn, walk, and the waking frames backwards to fall asleep again.
    // The turn follows the waking, so a sleeping cactus does not flip.
    const auto leg = [&](float rest, const Action& facing, const Action& walk) {
        return sequence(delay(rest), wake, facing, walk, wake.reversed());
    };
    // The last leg returns to {4, 29}, where the sprite was created. A changed leg may need its
    // facing changed too, as walkTo does not turn the creature.
    add("cactus_animado_0_0.png", {4, 29}, Z::Creatures)
        ->run(loop(leg(6, faceLeft(), to({1, 28})), leg(8, faceRight(), to({4, 28})),
                   leg(10, faceRight(), to({10, 29})), leg(13, faceRight(), sequence(to({16, 29}), to({18, 27}))),
                   leg(15, faceLeft(), to({12, 27})), leg(8, faceLeft(), to({8, 29})), leg(4, faceLeft(), to({4, 29})),
                   delay(2)));
}

void Scenery::addSheep() {
    const Action idle = play("oveja_0_%d.png", 0.1f);
    const Action bite = play("oveja_1_%d.png", 0.3f);
    const Action stride = play("oveja_2_%d.png", 0.1f);
    // All the bites come first and the idle frames once at the end, so graze(10) is ten bites and
    // one idle.
    const auto graze = [&](int bites) { return sequence(repeat(bites, bite), idle); };
    const auto turn = [](const Action& facing) { return sequence(delay(1), facing, delay(1)); };

    // Turning left while already facing left changes nothing to see and serves as a pause of 2
    // seconds. The second walk brings the sheep back to {6, 3}.
    add("oveja_0_0.png", {6, 3}, Z::Creatures)
        ->run(loop(faceLeft(), delay(2), walkTo({4, 4}, stride, 10), idle, delay(2), graze(10), turn(faceLeft()),
                   graze(10), turn(faceRight()), graze(5), delay(1), repeat(10, bite), walkTo({6, 3}, stride, 10), idle,
                   delay(1), faceLeft(), graze(10), turn(faceLeft()), graze(10)));
    // Goes out to {16, 6} twice and ends at {14, 3}. The way home has 16 strides against 10 for
    // the first way out between the same squares, so it is slower.
    add("oveja_0_0.png", {14, 3}, Z::Creatures)
        ->run(loop(delay(1), graze(9), turn(faceRight()), walkTo({16, 6}, stride, 10), idle, delay(2), graze(11),
                   turn(faceLeft()), walkTo({14, 7}, stride, 13), idle, delay(1), graze(5), turn(faceRight()),
                   walkTo({16, 6}, stride, 10), idle, delay(2), graze(8), turn(faceLeft()), walkTo({14, 3}, stride, 16),
                   idle));
}

void Scenery::addTrout() {
    // The sprite stays where it is: the leap is in the frames, and the fades hide the trout
    // between leaps.
    const Action jump = sequence(fadeIn(0.1f), play("trucha_%d.png", 0.12f), fadeOut(0.1f));
    // Faces right again at the end, since the plain jump sets no direction of its own.
    const Action jumpBack = sequence(faceLeft(), jump, faceRight());
    add("trucha_0.png", {2, 10}, Z::Creatures, kTransparent)
        ->run(loop(delay(6), jump, delay(4), jumpBack, delay(3), jump, delay(5), jumpBack));
}

void Scenery::addEye() {
    // Played forwards and then reversed, so the eye is back at its first picture before it fades.
    const Action glance = play("ojo_%d.png", 1);
    add("ojo_0.png", {15, 35}, Z::Creatures, kTransparent)
        ->run(loop(delay(3), fadeIn(1), delay(1), glance, glance.reversed(), delay(1), fadeOut(1)));
}

} // namespace

void addMapScenery(Node& map, const MapGrid& grid) {
    Scenery scenery(map, grid);
    scenery.addSea();
    scenery.addStorm();
    scenery.addLava();
    scenery.addCactus();
    scenery.addSheep();
    scenery.addTrout();
    scenery.addEye();
}
