/*
 * Checks small helpers one at a time: touch boxes, the top edge, text splitting, overlaps in a
 * physics world, strokes drawn round a sprite, a fade action and small saved files. The tests
 * share only the fixture, whose player moves time on for the fade and whose settings store is the
 * file that the file operations must not reach.
 */
#include "Classes/core/StaticUtils.h"

#include "Classes/core/CCFadeAction.h"
#include "Classes/core/MyFileOperation.h"
#include "engine/action/Actions.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/storage/Settings.h"
#include "tests/support/GameFixture.h"

#include <box2d/box2d.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace std::string_literals;

namespace {

using StaticUtilsTest = GameFixture;

TEST_F(StaticUtilsTest, TheTouchBoxExcludesItsEdgeAndScalesTwice) {
    auto* node = emptyStage()->addChild(Node::create());
    node->setContentSize({100, 40});
    node->place(anchor::kCentre, {100, 100});
    // The node is 100 wide, so its edge lies 50 from the centre. At scale 0.5 the half width is 25
    // without useScale, and 12.5 with it, so 13 misses. At scale 0 even the centre misses, despite
    // a margin of 10.
    const struct {
        float scale, margin;
        bool useScale;
        float right;
        bool hit;
    } kCases[] = {
        {1, 0, true, 49, true},     {1, 0, true, 50, false},    {1, 4, true, 53, true},
        {0.5f, 0, true, 13, false}, {0.5f, 0, false, 24, true}, {0, 10, false, 0, false},
    };
    for (const auto& [scale, margin, useScale, right, hit] : kCases) {
        node->setScale(scale);
        EXPECT_EQ(StaticUtils::isBeenTouched(node, {.location = {100 + right, 100}}, margin, useScale), hit) << right;
    }
}

TEST_F(StaticUtilsTest, TheTopEdgeAllowsForABandEvenWhenThePlatformGivesItNoHeight) {
    struct Banded : Platform {
        int getInfo(Info info) override { return info == Info::HasTopBand ? 1 : divisor; }
        int divisor = 480;
    } platform;
    // The handle is declared after the platform, so it is destroyed first, while the platform
    // still exists.
    const Handle installed = Platform::install(platform);
    EXPECT_EQ(StaticUtils::getTopEdge(), 430);
    platform.divisor = 0;
    EXPECT_EQ(StaticUtils::getTopEdge(), 480);
}

TEST_F(StaticUtilsTest, TextsSplitAndLoseTheirAccents) {
    // An empty piece between separators is kept, but a trailing separator adds none.
    EXPECT_THAT(StaticUtils::split("a,,b,", ','), testing::ElementsAre("a", "", "b"));
    EXPECT_THAT(StaticUtils::split("", ','), testing::IsEmpty());
    EXPECT_EQ(StaticUtils::truncate(StaticUtils::toUpperCase("año Álbum opción")), "AñO ÁLBUM OPCIoN");
}

TEST_F(StaticUtilsTest, AnOverlapIsFoundBehindNeighboursThatOnlyComeClose) {
    b2World world({});
    const auto ball = [&world](float x, float y) {
        b2BodyDef definition;
        definition.position = {x, y};
        b2CircleShape shape;
        shape.m_radius = 1;
        return world.CreateBody(&definition)->CreateFixture(&shape, 1)->GetBody();
    };
    b2Body* tested = ball(0, 0);
    // These balls of radius 1 overlap the tested one's bounding box, as 1.8 is less than 2, but
    // their centres are about 2.55 away, so the circles don't touch. The ball at 1.9 does.
    for (const float x : {-1.8f, 1.8f}) ball(x, 1.8f), ball(x, -1.8f);
    EXPECT_FALSE(StaticUtils::testOverlap(world, *tested));
    ball(0, 1.9f);
    EXPECT_TRUE(StaticUtils::testOverlap(world, *tested));
}

TEST_F(StaticUtilsTest, AStrokeReachesPastItsSprite) {
    emptyStage();
    auto* sprite = Sprite::create("icono_pausa.png");
    const auto covered = [sprite](int size) {
        const Image image = StaticUtils::createStroke(sprite, size, kRed, kOpaque)->readPixels();
        // Visible pixels without green are counted, which picks out the red stroke.
        return std::ranges::count_if(image.pixels, [](Rgba pixel) { return pixel.a > 0 && pixel.g == 0; });
    };
    EXPECT_GT(covered(6), covered(1) * 5 / 4);
}

TEST_F(StaticUtilsTest, TheFadeActionStartsOrEndsAtNothing) {
    auto* screen = emptyStage();
    // A rising fade starts at 0 rather than 100, giving 95 halfway to 190. The falling one starts
    // at 200 and ends at 0.
    screen->run(sequence(CCFadeAction::create(1, 100, 190), CCFadeAction::create(1, 200, 100)));
    for (const int opacity : {95, 200, 100, 0}) {
        player.wait(0.5f);
        EXPECT_NEAR(screen->getOpacity(), opacity, 1);
    }
}

TEST_F(StaticUtilsTest, SmallFilesKeepTheirBytesAndCannotReachOtherFiles) {
    ASSERT_TRUE(MyFileOperation::saveFile("photo.jpg", "a\0b"s));
    EXPECT_EQ(MyFileOperation::readFile("photo.jpg"), "a\0b"s);
    MyFileOperation::deleteFile("photo.jpg");
    EXPECT_EQ(MyFileOperation::readFile("photo.jpg"), "");

    const std::string store(Settings::kFileName);
    // The last name holds a zero byte after the store's name, so a call that takes C strings would
    // see the store itself.
    for (const std::string& name : {""s, "."s, ".."s, "../escaped"s, "./" + store, store, store + "\0.jpg"s}) {
        EXPECT_FALSE(MyFileOperation::saveFile(name, "x")) << name;
        EXPECT_EQ(MyFileOperation::readFile(name), "") << name;
        MyFileOperation::deleteFile(name);
    }
    EXPECT_TRUE(exists(settings().folder() / store));
}

} // namespace
