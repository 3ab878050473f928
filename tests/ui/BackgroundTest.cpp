/*
 * Puts one place's background at a time on the stage, lets game time pass and inspects the sprites
 * or the painted pixels. The checks cover gaps between moving layers, indexes out of range, the
 * release of the picture sheet, and movements that must repeat without drifting. The timed tests
 * count from the moment the background is shown, so their waits have to add up to whole rounds.
 */
#include "Classes/ui/BackgroundGenerator.h"
#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "tests/support/GameFixture.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kField = 0;
constexpr int kSea = 4;
constexpr int kMoor = 5;

class BackgroundTest : public GameFixture {
protected:
    Layer* show(int index) {
        player.launch();
        return stage(BackgroundGenerator::createBackground(index));
    }

    // Compares the frame shown at this moment, so an animated sprite is found by the part its
    // frames share. Gives null if there is none.
    static Sprite* spriteOf(std::string_view framePrefix) {
        for (Sprite* sprite : sights::nodes<Sprite>()) {
            if (sprite->getFrame()->name.starts_with(framePrefix)) return sprite;
        }
        return nullptr;
    }
};

class EveryBackgroundTest : public BackgroundTest, public testing::WithParamInterface<int> {};

TEST_P(EveryBackgroundTest, NothingShowsThroughAsItMoves) {
    Layer* background = show(GetParam());
    ASSERT_EQ(background->getContentSize(), screenSize());
    const Ref canvas = RenderTexture::create(320, 480);

    // The swaying and swelling layers reach their extremes after whole seconds.
    for (int second = 0; second <= 5; ++second) {
        canvas->clear({}, 0);
        canvas->paint(*background);
        // The canvas starts fully transparent, so a pixel that no opaque layer covers keeps a low
        // alpha. Values from 250 up pass, which allows for rounding in the blending.
        const auto holes = std::ranges::count_if(canvas->readPixels().pixels, [](Rgba pixel) { return pixel.a < 250; });
        EXPECT_EQ(holes, 0) << "after " << second << " s";
        player.wait(1);
    }
}

// The upper end is left out: the indexes run from -1 to 11, and 12 is tested below as no place.
INSTANTIATE_TEST_SUITE_P(Places, EveryBackgroundTest, testing::Range(-1, 12));

TEST_F(BackgroundTest, AnIndexThatIsNoPlaceGivesTheTutorial) {
    for (int index : {-7, 12, 40}) {
        EXPECT_EQ(show(index)->getChildren().size(), 1u);
        EXPECT_TRUE(showsFrame("Fondo_tutorial.png")) << index;
    }
}

TEST_F(BackgroundTest, HoldsItsSheetForAsLongAsItLives) {
    show(kSea);
    // A weak reference does not keep the fish alive, so it can show that the sprite went together
    // with its sheet.
    const Weak<Sprite> fish = spriteOf("pez_");
    EXPECT_TRUE(pictures().findFrame("pez_0.png"));

    emptyStage();
    player.step();
    EXPECT_FALSE(pictures().findFrame("pez_0.png"));
    EXPECT_FALSE(fish);
}

TEST_F(BackgroundTest, TheButterflyComesHomeFromEveryRound) {
    constexpr float kRound = 37.6333f;
    constexpr float kFlutter = 2.5f;
    show(kField);
    const Sprite* butterfly = spriteOf("fondo_campo_mariposa_");
    const Vec2 home = butterfly->getPosition();

    // The waits of a round are 6 + (kRound - 7) + 1 = kRound seconds, so each pass looks at the
    // same two moments and any drift would add up.
    for (int round = 0; round < 3; ++round) {
        player.wait(6);
        // After 6 of the 7 seconds of its way across, the butterfly is at x = 320 * 6 / 7, about
        // 274, give or take its flutter.
        EXPECT_LT(distance(butterfly->getPosition(), {320 * 6 / 7.0f, 160}), kFlutter);
        EXPECT_FALSE(butterfly->isFlippedX());
        player.wait(kRound - 7);
        EXPECT_LT(distance(butterfly->getPosition(), home), kFlutter);
        EXPECT_TRUE(butterfly->isFlippedX());
        player.wait(1);
    }
}

TEST_F(BackgroundTest, TheTumbleweedReturnsUnseenAndCrossesAgain) {
    show(kMoor);
    // One crossing takes 3.5 + 3.5 + 8 = 15 seconds: in the middle at 3.5, out of sight at 7, and
    // unseen for the remaining 8 while it returns.
    for (int crossing = 0; crossing < 2; ++crossing) {
        player.wait(3.5f);
        EXPECT_NEAR(spriteOf("Fondo_paramo_arbusto")->getX(), 160, 6);
        EXPECT_TRUE(showsFrame("Fondo_paramo_arbusto.png"));
        player.wait(3.5f);
        EXPECT_FALSE(player.untilFrame("Fondo_paramo_arbusto.png", 8));
    }
}

TEST(BezierPathTest, RisesOutOfItsStartAndArrivesFromBelow) {
    const Bezier right = BackgroundGenerator::getBezierPath({10, 20}, {70, 100});
    // The first control point lies 50 towards the end and 50 above the start: 10 + 50 and 20 + 50.
    // The second is 10 short of the end and 50 below it. Going left only the sideways part turns
    // round: 70 - 50 = 20.
    EXPECT_EQ(right.control1, (Vec2{60, 70}));
    EXPECT_EQ(right.control2, (Vec2{60, 50}));
    EXPECT_EQ(BackgroundGenerator::getBezierPath({70, 100}, {10, 20}).control1, (Vec2{20, 150}));
}

} // namespace
