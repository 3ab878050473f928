/*
 * Renders tiny scenes and compares the screen with rows of letters, one letter to a pixel, so a
 * misplaced or wrongly coloured pixel shows up directly. Rows are listed from the top down while y
 * grows upwards from the lower-left corner, so a node at height 2 appears in the first of three
 * rows; K is bare background. Nodes are drawn in the order in which they are shown, and several
 * expectations rest on that. Pictures and sheets have to be written before they are loaded, and a
 * sheet's handle is held while its frames are looked up by name.
 */
#include "engine/graphics/ClipNode.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "tests/engine/PixelFixture.h"

using namespace engine;

namespace {

using Drawing = PixelFixture;

// The size has to be set after creation: a layer left as created reaches the corners of the
// screen, which the transition test relies on.
ColorLayer* block(Color color, Size size, int opacity = kOpaque) {
    auto* layer = ColorLayer::create(color, opacity);
    layer->setContentSize(size);
    return layer;
}

// The tile's eight numbers are its rectangle in the sheet (1, 0, 2 by 2), its offset in the
// untrimmed picture (1, 0) and that picture's size (3 by 3). Flips and turns work on the full 3 by
// 3, so the empty margin moves along with the pixels.
TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceWhenFlippedOrTurned) {
    writeSheet("sheet", {"WRG", "WBY"}, {{"tile", "1 0 2 2 1 0 3 3"}});
    const Handle sheet = pictures().loadSheet("sheet.plist");
    auto* sprite = stage->addChild(Sprite::create("tile", {1.5f, 1.5f}));

    EXPECT_EQ(screenCorner(3, 3), (Rows{"KRG", "KBY", "KKK"}));
    sprite->setFlippedX(true);
    EXPECT_EQ(screenCorner(3, 3), (Rows{"GRK", "YBK", "KKK"}));
    sprite->setFlippedY(true);
    EXPECT_EQ(screenCorner(3, 3), (Rows{"KKK", "YBK", "GRK"}));
    // The turn is clockwise and comes on top of both flips: the left column, G Y K when read from
    // the bottom up, becomes the top row.
    sprite->setRotation(90);
    EXPECT_EQ(screenCorner(3, 3), (Rows{"GYK", "RBK", "KKK"}));
}

TEST_F(Drawing, ADenseFrameIsMeasuredInPointsAndShowsAllItsPixels) {
    writeSheet("sheet", {"RG", "BY"}, {{"tile", "0 0 2 2 2 0 4 2"}}, 2);
    const Handle sheet = pictures().loadSheet("sheet.plist");

    // At two pixels to the point, the untrimmed 4 by 2 pixels measure 2 by 1.
    EXPECT_EQ(show(Sprite::create("tile"))->getContentSize(), (Size{2, 1}));
    EXPECT_EQ(screenCorner(4, 2, 2), (Rows{"KKRG", "KKBY"}));
}

TEST_F(Drawing, AlphaOpacityTintAndBlendAllCount) {
    ASSERT_TRUE((Image{1, 1, {{200, 200, 200, 128}}}.savePng(pack.path() / "haze.png")));
    show(block({0, 0, 100}, {1, 1}));
    auto* haze = show(Sprite::create("haze.png"));

    // 200 at alpha 128 of 255 gives about 100, and half of the blue 100 below stays: 100 + 50 =
    // 150.
    EXPECT_THAT(screenPixel(0, 0), IsAbout(100, 100, 150));
    // Opacity multiplies the picture's own alpha, so a quarter is left: 200 / 4 = 50, and blue is
    // 50 + 75 = 125.
    haze->setOpacity(128);
    EXPECT_THAT(screenPixel(0, 0), IsAbout(50, 50, 125));
    haze->setColor(kRed);
    EXPECT_THAT(screenPixel(0, 0), IsAbout(50, 0, 75));
    // Adding leaves the block below at its full 100 instead of three quarters of it.
    haze->setBlend(kAdditiveBlend);
    EXPECT_THAT(screenPixel(0, 0), IsAbout(50, 0, 100));
}

TEST_F(Drawing, ANineSliceKeepsItsCornersUntilTheyNoLongerFit) {
    writePicture("panel.png", {"RWWWG", "WWWWW", "WWWWW", "BWWWY", "BWWWY"});
    auto* panel = show(NineSlice::create("panel.png", {2, 1.5f, 1, 1}));

    panel->setContentSize({7, 6});
    // The middle stretches, while B and Y stay two pixels tall as in the picture. The eighth
    // column lies outside the panel.
    EXPECT_EQ(screenCorner(8, 6), (Rows{"RWWWWWGK", "WWWWWWWK", "WWWWWWWK", "WWWWWWWK", "BWWWWWYK", "BWWWWWYK"}));
    panel->setContentSize({2, 2});
    EXPECT_EQ(screenCorner(3, 3), (Rows{"KKK", "??K", "??K"}));
}

TEST_F(Drawing, AProgressBarUncoversItsPictureFromOneSide) {
    writePicture("bar.png", {"RG", "BY"});
    auto* bar = show(ProgressBar::create("bar.png"));
    // A new bar stands at zero and shows nothing.
    EXPECT_EQ(screenCorner(2, 2), (Rows{"KK", "KK"}));

    bar->setPercentage(50);
    using enum ProgressBar::Fill;
    const std::pair<ProgressBar::Fill, Rows> cases[] = {
        {FromLeft, {"RK", "BK"}}, {FromRight, {"KG", "KY"}}, {FromBottom, {"KK", "BY"}}, {FromTop, {"RG", "KK"}}};
    for (const auto& [fill, expected] : cases) {
        bar->setFill(fill);
        EXPECT_EQ(screenCorner(2, 2), expected);
    }
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
    auto* outer = show(ClipNode::create({3, 2}), {1, 0});
    // Nine by nine from -3 reaches to 6, past every edge of the clip, so the edges seen are the
    // clip's and not the block's.
    outer->addChild(block(kRed, {9, 9}))->setPosition({-3, -3});
    auto* inner = outer->addChild(ClipNode::create({9, 9}));
    inner->setPosition({2, 1});
    inner->addChild(block(kGreen, {9, 9}))->setPosition({-3, -3});
    show(block(kYellow, {1, 1}), {0, 2});

    // The outer clip covers x 1 to 4 and y 0 to 2. The inner one starts at 1 + 2 = 3 and 0 + 1 =
    // 1, and all that the outer leaves of it is the single G. Y lies outside both and shows that
    // clipping has ended.
    EXPECT_EQ(screenCorner(5, 3), (Rows{"YKKKK", "KRRGK", "KRRRK"}));
}

TEST_F(Drawing, BatchesAreSharedOnlyWhereTheOrderCannotShow) {
    writePicture("red.png", {"RR"});
    writePicture("green.png", {"GG"});
    // The rows don't overlap, so ten reds fit in one batch and ten greens in another although they
    // alternate.
    for (int i = 0; i < 20; ++i) show(Sprite::create(i % 2 ? "green.png" : "red.png"), {0, i * 1.0f});
    // This block ends at x = 0, just off the screen, and the next is fully transparent; neither
    // may add a quad or a draw call.
    show(block(kWhite, {5, 5}), {-5, 0});
    show(block(kWhite, {5, 5}, kTransparent));
    EXPECT_EQ(countDrawCalls(), 2);
    EXPECT_EQ(renderer().getFrame().getQuadCount(), 20);

    // Overlaps the green of row 1. If it joined the earlier red batch, it would end up under that
    // green.
    show(Sprite::create("red.png"), {1, 1});
    EXPECT_EQ(screenCorner(3, 2), (Rows{"GRR", "RRK"}));
}

// As a pile of boxes draws, each with its content: the contents' batch spans the new box, but none of them touches it.
TEST_F(Drawing, AShapeOvertakesABatchWhoseShapesAllMissIt) {
    writePicture("box.png", {"RRR"});
    writePicture("content.png", {"G"});
    for (const float x : {0, 8}) {
        show(Sprite::create("box.png"), {x, 0});
        show(Sprite::create("content.png"), {x + 1, 0});
    }
    // It fills x 4 to 7, between the contents at 1 and 9, so it can join the batch of boxes that
    // is drawn before them.
    show(Sprite::create("box.png"), {4, 0});
    EXPECT_EQ(countDrawCalls(), 2);
    EXPECT_EQ(screenCorner(11, 1), (Rows{"RGRKRRRKRGR"}));
}

TEST_F(Drawing, ARenderTextureKeepsWhatIsPaintedAndErasesToNothing) {
    writeSheet("sheet", {"WW", "WW"}, {{"brush", "0 0 2 2 0 0 2 2"}}, 2);
    const Handle sheet = pictures().loadSheet("sheet.plist");
    show(block(kYellow, {3, 2}));
    auto* canvas = stage->addChild(RenderTexture::create(3, 2));
    canvas->setPosition({1.5f, 1});
    EXPECT_EQ(spell(canvas->readPixels(), 3, 2), (Rows{"...", "..."}));

    canvas->clear(kRed, kOpaque);
    // The brush never joins the stage. paint() takes it as it stands at the call, so moving it
    // afterwards leaves the first dab where it was.
    auto* brush = Sprite::create("brush", {0.5f, 0.5f});
    canvas->paint(*brush);
    brush->setPosition({2.5f, 1.5f});
    brush->setBlend(kEraseBlend);
    canvas->paint(*brush);
    step();

    // The erased pixel lets the yellow block through on the screen, and reads as empty from the
    // canvas itself.
    EXPECT_EQ(screenCorner(3, 2), (Rows{"RRY", "WRR"}));
    EXPECT_EQ(spell(canvas->readPixels(), 3, 2), (Rows{"RR.", "WRR"}));
}

TEST_F(Drawing, AProbeReadsWhatWasDrawnBeforeIt) {
    struct Probe : Node {
        // color receives the pixel as of the probe's place in the drawing order, after the red
        // block and before the green one that covers it in the end.
        void draw(DrawList& list, const Transform&) override { list.readPixel({3, 5}, color); }
        Rgba color;
    };
    show(block(kRed, {1, 1}), {3, 5});
    auto* probe = show(make<Probe>());
    show(block(kGreen, {9, 9}));

    EXPECT_THAT(screenPixel(3, 5), IsAbout(0, 255, 0));
    EXPECT_THAT(probe->color, IsAbout(255, 0, 0));
}

TEST_F(Drawing, TransitionsShowEachSceneWhereAndWhenTheyShould) {
    // Draws a single instant into a canvas of its own, without the stage: progress alone says how
    // far the transition has come.
    const auto moment = [](Transition transition, float progress) {
        DrawList list(screenSize(), 1);
        transition.draw(list, *ColorLayer::create(kRed), *ColorLayer::create(kGreen), progress);
        const auto canvas = Renderer::createCanvas(screenSize(), 1);
        renderer().clear(*canvas, {});
        renderer().draw(list, *canvas);
        const Rows screen = spell(renderer().read(*canvas), 320, 480);
        return std::string{screen.front().front(), screen.back().back()};
    };

    // The upper-left and the lower-right corner, at the start, on the way and at the end.
    const std::tuple<Transition, float, std::string> cases[] = {{Transition::fade(1, kWhite), 0.5f, "RR WW GG"},
                                                                {Transition::pageTurn(1), 0.35f, "RR RG GG"},
                                                                {Transition::pageTurnBack(1), 0.65f, "RR GR GG"}};
    // Turning back at 0.65 matches turning forward at 1 - 0.35 with the two scenes exchanged,
    // hence GR against RG.
    for (const auto& [transition, onTheWay, expected] : cases) {
        EXPECT_EQ(moment(transition, 0) + " " + moment(transition, onTheWay) + " " + moment(transition, 1), expected);
    }
}

TEST_F(Drawing, AFrameOutlivesItsRendererAndIsDrawnByTheNext) {
    writePicture("tile.png", {"RG"});
    // A copy, usable without the sprite. It is drawn once before the relaunch, so the next
    // renderer has to take over a picture already in use.
    const Frame frame = show(Sprite::create("tile.png"))->getFrame();
    EXPECT_EQ(screenCorner(2, 1), Rows{"RG"});

    relaunch();
    show(Sprite::create(frame));
    EXPECT_EQ(screenCorner(2, 1), Rows{"RG"});
}

} // namespace
