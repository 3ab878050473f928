/*
 * Composes each place from pictures of its own sheet, stacked on numbered planes, and sets them
 * moving with endless actions. An index picks a row of the builder table; the row gives both the
 * sheet's number and the function that fills the layer. The Background layer loads that sheet
 * first, because the builders look up frames by name and position pictures by their measured
 * sizes. Small helpers make the motions, and clouds and fish are handed to EndlessCloud after they
 * have been placed.
 */
#include "Classes/ui/BackgroundGenerator.h"

#include "Classes/ui/EndlessCloud.h"
#include "Classes/ui/ReposInArea.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

// The planes of a place, from the farthest to the nearest.
constexpr int kBeyond = -1;
constexpr int kBack = 0;
constexpr int kFar = 1;
constexpr int kMiddle = 2;
constexpr int kNear = 3;
constexpr int kFront = 4;

// One kind of fish in the shoal. Distances are mixed: some count in screens, some in the fish's
// own length and some in points, and addShoal turns them all into points.
struct Fish {
    int opacity;
    float scale;
    float secondsPerFrame;
    float startInScreens; ///< It starts this many screen widths from the left,
    float startInLengths; ///< and this many of its own lengths more.
    float aboveMiddle;
    // Points a second; a negative speed swims to the left and also mirrors the picture.
    float speed;
    float gapInScreens;
};

// The start is a sum: on a sea 480 wide, a fish 50 long in the fourth row starts at 480 - 50 =
// 430, and one in the fifth at 480 + 100 = 580.
constexpr Fish kFishes[] = {
    {100, 1.0f, 0.40f, 0, 1, 40, 20, 1.5f},   //
    {100, 1.0f, 0.36f, 0, 0, 50, 20, 1.5f},   //
    {100, 1.0f, 0.42f, 0, 0, 30, 20, 1.5f},   //
    {150, 1.1f, 0.50f, 1, -1, 60, -23, 1.5f}, //
    {180, 1.2f, 0.60f, 1, 2, 80, -18, 3.0f},
};

struct Candle {
    const char* glow;
    Vec2 place; ///< In fractions of the screen.
    float flickerSeconds;
    float swell; ///< How large the glow grows with each flicker.
};

// A swell of 1 leaves the size alone, so those glows flicker in brightness only.
constexpr Candle kCandles[] = {
    {"Fondo_Aposentos_luz_1.png", {0.146875f, 0.595875f}, 0.7f, 1.1f},
    {"Fondo_Aposentos_luz_2.png", {0.33125f, 0.53205748f}, 0.4f, 1},
    {"Fondo_Aposentos_luz_3.png", {0.375f, 0.544f}, 0.35f, 1},
    {"Fondo_Aposentos_luz_2.png", {0.41875f, 0.53205748f}, 0.45f, 1},
    {"Fondo_Aposentos_luz_1.png", {0.565625f, 0.59381884f}, 0.5f, 1.08f},
};
constexpr int kCandleBright = 200;
constexpr int kCandleDim = 160;

/// The layer that a place is put together on.
class Background final : public Layer {
public:
    // Sheets are numbered from 1. The handle is kept as a member so that the sheet stays held for
    // as long as the layer lives.
    explicit Background(int sheet) : _sheet(pictures().loadSheet(fmt::format("background_{}.plist", sheet))) {}

    /// The point at these fractions of the width and the height.
    Vec2 at(float across, float up) const { return getContentSize().at({across, up}); }

    // The position may be left out when it depends on the picture's own size; the caller then sets
    // it from the returned sprite.
    Sprite* add(std::string_view frame, int z, Vec2 anchor = anchor::kCentre, Vec2 position = {}) {
        auto* sprite = addChild(Sprite::create(frame), z);
        sprite->place(anchor, position);
        return sprite;
    }

    /// Lays a picture flush with the side or corner that `edge` names. It moves about its own centre.
    Sprite* addAgainst(Vec2 edge, std::string_view frame, int z) {
        auto* sprite = add(frame, z);
        // The second term moves the centre inwards by half the picture. With the top edge at (0.5,
        // 1), a picture 100 tall on a layer 320 high gets its centre at 320 - 50 = 270.
        sprite->setPosition(getContentSize().at(edge) + sprite->getContentSize().at(anchor::kCentre - edge));
        return sprite;
    }

    void addBackdrop(std::string_view frame, int z) { add(frame, z, anchor::kTopLeft, at(0, 1)); }

private:
    Handle _sheet;
};

// Motions

Action frames(std::string_view pattern, float secondsPerFrame) {
    return animate(pictures().getAnimation(pattern, secondsPerFrame));
}

// Needs an action that can be reversed, such as a relative motion or a run of frames, and ends
// where it began.
Action thereAndBack(const Action& action) {
    return sequence(action, action.reversed());
}

// The two factors cancel, 1.08 * (1 / 1.08) = 1, so the picture returns to whatever scale it had.
// A full breath takes twice the seconds.
Action breathe(float seconds, float factor) {
    return forever(sequence(sineInOut(scaleBy(seconds, factor)), sineInOut(scaleBy(seconds, 1 / factor))));
}

// Unlike breathe, this goes to absolute scales and comes back to 1, so it suits only pictures
// whose resting scale is 1.
Action swell(float seconds, float scaleX, float scaleY) {
    return forever(sequence(sineInOut(scaleTo(seconds, scaleX, scaleY)), sineInOut(scaleTo(seconds, 1))));
}

// Leans to one side and returns, three seconds each way. The picture skews about its anchor, which
// is why the plants given this motion are anchored at the bottom: their roots stay put.
Action sway(Vec2 degrees) {
    return forever(thereAndBack(sineInOut(skewBy(3, degrees))));
}

// Turns the picture towards the goal before the leg begins. The flight starts wherever the sprite
// is and `from` only shapes the curve and the turn, so each leg has to begin where the last one
// ended.
Action fly(Vec2 from, Vec2 to, float seconds = 5) {
    return sequence(flipX(to.x < from.x), sineInOut(bezierTo(seconds, BackgroundGenerator::getBezierPath(from, to))));
}

// Creatures

void addButterfly(Background& field) {
    const Vec2 home = field.at(1.0f / 7, 0.5f);
    const Vec2 fence = field.at(6.0f / 7, 1.0f / 3);
    const Vec2 mill = field.at(0.75f, 0.5f) + Vec2{0, 7};
    const Vec2 hamlet = field.at(2.0f / 7, 0.5f) - Vec2{0, 15};
    const Vec2 lane = field.at(0.375f, 0.25f);

    auto* butterfly = field.add("fondo_campo_mariposa_0.png", kMiddle, anchor::kCentre, home);
    butterfly->setScale(0.4f);
    butterfly->run(forever(frames("fondo_campo_mariposa_%d.png", 0.2f)));
    // Wings, bobbing and flight are three separate endless actions, so none waits for another.
    butterfly->run(forever(sequence(sineOut(moveBy(0.2f, {0, -2})), sineOut(moveBy(0.2f, {0, 2})))));
    // The legs form a closed round of about 37.6 seconds that ends at home, where the next one
    // begins. At the fence the butterfly is turned to the left before its last rest, so it already
    // faces home while it waits.
    butterfly->run(forever(sequence(fly(home, fence), delay(2), fly(fence, mill, 10.0f / 3), delay(1.5f),
                                    fly(mill, hamlet), delay(1.5f), fly(hamlet, lane), delay(1.5f), fly(lane, fence),
                                    flipX(true), delay(0.8f), fly(fence, home), delay(2))));
}

// Opens and shuts by playing the frames forwards and then backwards, one second each. The frames
// must already be loaded, so it is called with the Background at hand.
Sprite* createEyes() {
    auto* eyes = Sprite::create("fondo_bosque_ojos_0.png");
    eyes->run(forever(thereAndBack(frames("fondo_bosque_ojos_%d.png", 1))));
    return eyes;
}

void addShoal(Background& sea) {
    for (const Fish& kind : kFishes) {
        auto* fish = Sprite::create("pez_0.png");
        fish->setOpacity(kind.opacity);
        fish->setScale(kind.scale);
        fish->setFlippedX(kind.speed < 0);
        const Vec2 start =
            sea.at(kind.startInScreens, 0.5f) + Vec2{kind.startInLengths * fish->getWidth(), kind.aboveMiddle};
        // The gap becomes points here: 1.5 screens on a sea 480 wide are 720.
        BackgroundGenerator::addFish(start, forever(frames("pez_%d.png", kind.secondsPerFrame)), fish, kind.speed,
                                     kind.gapInScreens * sea.getWidth(), &sea);
    }
}

void addTumbleweed(Background& moor) {
    auto* weed = moor.add("Fondo_paramo_arbusto.png", kMiddle);
    const Vec2 start = moor.at(0, 0.33f) + Vec2{-weed->getWidth() - 2, weed->getHeight() / 2};
    // Carries the weed from beyond one side to beyond the other. For a moor 480 wide and a weed 40
    // wide, its centre goes from -42 to 518, so its left edge ends at 498, out of sight.
    const Vec2 crossing{moor.getWidth() + 2 * weed->getWidth(), 0};
    weed->setPosition(start);
    weed->run(forever(rotateBy(2, 360)));
    // Crosses in four hops, then jumps back to the start while faded out and waits there unseen
    // for eight seconds. Without the fade the return would flash across the moor.
    weed->run(
        forever(sequence(jumpBy(7, crossing, 27, 4), fadeOut(0.001f), moveTo(0.01f, start), delay(8), fadeIn(0.01f))));
}

// The worlds

void buildField(Background& field) {
    field.addBackdrop("fondo_campo.png", kFar);
    addButterfly(field);

    auto* high = field.add("fondo_campo_nube_1.png", kMiddle);
    high->setPosition(field.at(1.0f / 3, 1) - Vec2{0, high->getHeight() / 2 + 20});
    auto* low = field.add("fondo_campo_nube_2.png", kMiddle);
    // Hangs below the high cloud, which must therefore be placed first. If that one's lower edge
    // is at 260 and this one is 30 tall, its centre comes to 260 - 15 - 10 = 235, leaving 10
    // points between them.
    low->setPosition({field.getWidth() * 2 / 3, high->getBoundingBox().y - low->getHeight() / 2 - 10});
    EndlessCloud::create(high, 6, 100)->start();
    EndlessCloud::create(low, 13, 80)->start();
}

void buildSwamp(Background& swamp) {
    const float middle = swamp.getWidth() / 2;
    const Rect trees = swamp.addAgainst(anchor::kTop, "fondo_pantano_background_1.png", kFar)->getBoundingBox();
    auto* pool = swamp.add("fondo_pantano_agua_0.png", kBack);
    // Puts the pool's top edge 10 points above the lowest seventh of the trees, which stand on a
    // nearer plane and overlap it. Trees from 100 up, 210 tall, give a top edge at 100 + 30 + 10 =
    // 140.
    pool->setPosition({middle, trees.y + trees.height / 7 - pool->getHeight() / 2 + 10});
    auto* mist = swamp.add("fondo_pantano_agua_2.png", kFar);
    mist->setPosition({middle, pool->getY() + 0.38f * pool->getHeight() - mist->getHeight() / 2 + 4});
    mist->run(breathe(4, 1.08f));

    auto* bank = swamp.addAgainst(anchor::kBottom, "fondo_pantano_foreground.png", kNear);
    auto* ripples = swamp.add("fondo_pantano_agua_1.png", kBack, anchor::kCentre, {middle, bank->getHeight()});
    ripples->run(breathe(4, 1.08f));
    const Vec2 root{ripples->getWidth() / 5, ripples->getY() + 0.15f * ripples->getHeight() + 4};
    swamp.add("fondo_pantano_planta.png", kMiddle, anchor::kBottom, root)->run(sway({2, 0}));
    auto* lilies = swamp.addAgainst(anchor::kRight, "fondo_pantano_nenufar.png", kBack);
    // The bank's y is its centre, so its lower half is already counted: for a bank 100 tall, the
    // lilies' lower edge lies at 50 + 30 = 80.
    lilies->setY(bank->getY() + 0.3f * bank->getHeight() + lilies->getHeight() / 2);
    // Slightly slower than the ripples and the mist, so the movements drift out of step.
    lilies->run(breathe(4.1f, 1.07f));
}

void buildForest(Background& forest) {
    forest.addBackdrop("fondo_bosque_sin_hojas.png", kBack);
    auto* bough = forest.addAgainst(anchor::kTopLeft, "fondo_bosque_hojas_1.png", kFar);
    // Leans 4 degrees to one side, back, to the other and back, in four seconds.
    bough->run(forever(sequence(thereAndBack(skewBy(1, {-4, 0})), thereAndBack(skewBy(1, {4, 0})))));
    forest.addAgainst(anchor::kTopRight, "fondo_bosque_hojas_2.png", kFar);

    auto* thicket = forest.addChild(ReposInArea::create(createEyes(), {forest.getWidth(), 40}, 2), kBack);
    thicket->start();
    thicket->setPosition(forest.at(0, 0.5f));
}

void buildBeach(Background& beach) {
    beach.addAgainst(anchor::kTop, "fondo_playa_cielo.png", kFar);
    beach.addAgainst(anchor::kBottom, "fondo_playa_sin_palmera.png", kMiddle);
    auto* palm = beach.add("fondo_playa_palmera.png", kNear, anchor::kBottom);
    // Flush with the left side, with its crown at the top edge of the layer.
    palm->setPosition({palm->getWidth() / 2, beach.getHeight() - palm->getHeight()});
    palm->run(sway({1, 1}));

    auto* surf = beach.addAgainst(anchor::kRight, "Fondo_playa_mar.png", kBack);
    surf->setY(0.415f * beach.getHeight());
    surf->run(sway({0, 2}));
    // Runs beside the sway, as one changes the skew and the other the scale. Both take six seconds
    // a round and stay in step.
    surf->run(swell(3, 1.08f, 1.02f));
    // A still copy shows wherever the moving one tilts away.
    beach.add("Fondo_playa_mar.png", kBeyond, anchor::kRight, beach.at(1, 0.42f));
}

void buildSea(Background& sea) {
    sea.addAgainst(anchor::kTopLeft, "fondo_mar_background.png", kBack)->run(breathe(5, 1.06f));
    auto* reef = sea.addAgainst(anchor::kBottom, "fondo_mar_medio.png", kMiddle);
    sea.add("fondo_mar_capa_frontal.png", kFront, anchor::kCentre, sea.at(0.5f, 0.3f));
    auto* seaweed = sea.add("fondo_mar_algas.png", kNear, anchor::kBottom);
    seaweed->setPosition({sea.getWidth() - seaweed->getWidth() / 2, reef->getHeight() / 20});
    seaweed->run(sway({4, 0}));
    addShoal(sea);
}

void buildMoor(Background& moor) {
    moor.addBackdrop("Fondo_paramo_sin_planta.png", kBack);
    moor.add("Fondo_paramo_planta.png", kNear, anchor::kBottom, moor.at(0.2f, 0.2f))->run(sway({1, 0}));
    addTumbleweed(moor);
}

void buildDesert(Background& desert) {
    auto* dunes = desert.add("Fondo_desierto_dunas.png", kNear, anchor::kBottomLeft);
    // The layer takes the dunes' width before the sky is added, since addAgainst centres on the
    // current width. With dunes 800 wide the sun and pyramids are centred at 400.
    desert.setContentSize({dunes->getWidth(), desert.getHeight()});
    desert.addAgainst(anchor::kTop, "Fondo_desierto_sol_piramides.png", kMiddle);
}

void buildVolcano(Background& volcano) {
    volcano.addAgainst(anchor::kTop, "Fondo_volcanico_cielo.png", kBack);
    auto* mountains = volcano.addAgainst(anchor::kBottom, "Fondo_volcanico_delante.png", kNear);
    // The mountains' y is their centre, so this lies near their top: at a height of 320 it is 160
    // + 150 + 2 = 312.
    const float summit = mountains->getY() + mountains->getHeight() * 15 / 32 + 2;

    auto* wisp = volcano.add("Fondo_volcanico_humo_2.png", kMiddle, anchor::kBottomLeft);
    // Reaches 4 points past the right side and is centred on the summit's height. Being anchored
    // at the lower left, it swells up and to the right.
    wisp->setPosition({volcano.getWidth() - wisp->getWidth() + 4, summit - wisp->getHeight() / 2});
    wisp->run(breathe(2.3f, 1.08f));
    auto* plume = volcano.add("Fondo_volcanico_humo_1.png", kMiddle, anchor::kBottomLeft);
    plume->setPosition({volcano.getWidth() / 8, volcano.getHeight() - plume->getHeight()});
    plume->run(breathe(2.5f, 1.04f));
}

// The castle

void buildDungeon(Background& dungeon) {
    dungeon.addBackdrop("Fondo_Mazmorra_desencadenado.png", kBack);
    auto* fire = dungeon.add("Fondo_Mazmorra_fuego_0.png", kFar, anchor::kBottom, dungeon.at(0.54f, 0.82f));
    fire->run(forever(frames("Fondo_Mazmorra_fuego_%d.png", 0.1f)));

    // The chain swings from a hook a whole length above it, out of sight.
    auto* chain = dungeon.add("Fondo_Mazmorra_cadena.png", kFar, {0.5f, 2});
    // An anchor at twice the height puts the pivot one length above the chain's top. A chain 100
    // long in a dungeon 320 high has its pivot at 430 and hangs from 330 to 230, so its upper end
    // stays 10 points beyond the edge.
    chain->setPosition(dungeon.at(0.33f, 1) + Vec2{0, chain->getHeight() + 10});
    // Starting at 3 degrees makes the turn of -6 end at -3, an even swing about the vertical.
    chain->setRotation(3);
    chain->run(forever(thereAndBack(sineInOut(rotateBy(5, -6)))));

    auto* eyes = dungeon.addChild(createEyes(), kMiddle);
    eyes->setPosition(dungeon.at(0.2f, 0.545f));
    // Hidden first, because the round opens with ten seconds of waiting.
    eyes->setOpacity(0);
    eyes->run(forever(sequence(delay(10), fadeIn(0.2f), delay(5), fadeOut(0.2f))));
}

void buildHall(Background& hall) {
    hall.addBackdrop("Fondo_Vestibulo_sin_brillo.png", kBack);
    auto* shield = hall.add("Fondo_Vestibulo_Escudo_0.png", kFar, anchor::kCentre, hall.at(0.5f, 0.85008246f));
    shield->run(forever(sequence(delay(9), frames("Fondo_Vestibulo_Escudo_%d.png", 0.08f))));
}

void buildChambers(Background& chambers) {
    chambers.addBackdrop("Fondo_Aposentos_sin_luz.png", kBack);
    // The names are bound by position, so they must follow the order of the fields in Candle. The
    // last is called `size` here because `swell` would hide the function used below.
    for (const auto& [frame, place, seconds, size] : kCandles) {
        auto* glow = chambers.add(frame, kFar, anchor::kCentre, chambers.at(place.x, place.y));
        glow->run(swell(seconds, size, size));
        // Takes as long as the swell, so a glow is brightest when largest. The differing seconds
        // keep neighbouring candles apart.
        glow->run(forever(sequence(fadeTo(seconds, kCandleBright), fadeTo(seconds, kCandleDim))));
    }
}

void buildBattlement(Background& battlement) {
    battlement.addBackdrop("Fondo_Almena_foreground.png", kMiddle);
    auto* sky = battlement.addAgainst(anchor::kTop, "Fondo_Almena_background_0.png", kBack);
    // Lowered before the lightning is added, which copies this position so that the two pictures
    // coincide.
    sky->setY(sky->getY() - 30);

    auto* lightning = battlement.add("Fondo_Almena_background_1.png", kFar, anchor::kCentre, sky->getPosition());
    const Action flash = sequence(fadeIn(0.001f), delay(0.04f), fadeOut(0.4f));
    lightning->setOpacity(0);
    // Two flashes almost run together, then a single one follows four seconds later.
    lightning->run(forever(sequence(delay(1.4f), flash, delay(0.004f), flash, delay(4), flash)));
}

void buildTutorial(Background& glade) {
    glade.addBackdrop("Fondo_tutorial.png", kNear);
}

/// In the order of the sheets, which are numbered from 1.
constexpr void (*kBuilders[])(Background&) = {
    buildField,   buildSwamp,   buildForest, buildBeach,    buildSea,        buildMoor,     buildDesert,
    buildVolcano, buildDungeon, buildHall,   buildChambers, buildBattlement, buildTutorial,
};
// The tutorial has to stay last in the table, as every index outside it falls back to this row.
constexpr int kTutorialRow = std::ssize(kBuilders) - 1;

} // namespace

Layer* BackgroundGenerator::createBackground(int index) {
    // An index of 3 stays 3, while -1 and 40 both give 12, the tutorial, which uses sheet 13.
    const int row = index < 0 ? kTutorialRow : std::min(index, kTutorialRow);
    auto* background = make<Background>(row + 1);
    kBuilders[row](*background);
    return background;
}

Bezier BackgroundGenerator::getBezierPath(Vec2 from, Vec2 to) {
    // Both control points share one x, half the distance ahead of the start. From (0, 0) to (80,
    // 60) the distance is 100, so they are (50, 50) and (50, 10).
    const float reach = distance(from, to) / 2;
    const float x = from.x > to.x ? from.x - reach : from.x + reach;
    return {{x, from.y + reach}, {x, to.y - reach}, to};
}

void BackgroundGenerator::addFish(Vec2 position, const Action& animation, Sprite* fish, float speed, float gap,
                                  Node* parent) {
    fish->run(animation);
    fish->setPosition(position);
    // The fish is added here, so it should come without a parent, as addShoal creates it.
    parent->addChild(fish, kFar);
    // The animation is handed on as well, beside being run on the fish itself.
    EndlessCloud::create(fish, speed, gap, animation)->start();
}
