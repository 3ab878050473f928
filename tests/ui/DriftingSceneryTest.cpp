/*
 * Checks the scenery that moves by itself: files of clouds, a wandering sprite, waves, wind-blown
 * clouds and scrolling bands. The tests put the scenery on an empty layer, let simulated time run
 * and then compare positions, or watch a condition with player.until. Where something must not
 * happen, such as a gap in a band, the test expects that wait to end without success. Several
 * expected positions follow from the size of the cloud picture, which is 80 points wide.
 */
#include "Classes/ui/CCDecorationCloud.h"
#include "Classes/ui/CCDecorationWave.h"
#include "Classes/ui/CCParalax.h"
#include "Classes/ui/EndlessCloud.h"
#include "Classes/ui/ParalaxBackground.h"
#include "Classes/ui/ReposInArea.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using namespace engine;

namespace {

class DriftingSceneryTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        layer = emptyStage();
        _sheet = pictures().loadSheet("spare_scenery.plist");
    }

    /// Adds a cloud 80 points wide.
    Sprite* addCloud(float x) { return layer->addChild(Sprite::create("nube.png", {x, 100})); }

    // Takes every child of the layer for a cloud, so nothing else may be on it. Sorting is needed
    // because the order of the children need not be their order on screen.
    std::vector<float> cloudsFromLeft() const {
        std::vector<float> places;
        for (const Node* cloud : layer->getChildren()) places.push_back(cloud->getX());
        std::ranges::sort(places);
        return places;
    }

    /// Whether the two copies of a band's picture reach across the screen between them.
    static bool spansScreen(std::string_view frame) {
        // Widths are simply added up, which holds as long as the copies do not overlap; the small
        // slack below absorbs float rounding.
        float covered = 0;
        for (const Sight& sight : sights::all()) covered += sight.name == frame ? sight.bounds.width : 0;
        return covered >= screenWidth() - 0.01f;
    }

    Layer* layer = nullptr;

private:
    // A member, so that the handle to the sheet outlives SetUp and lasts as long as the fixture.
    Handle _sheet;
};

TEST_F(DriftingSceneryTest, AFileGrowsLeftThenRightOutOfCopiesOfItsSprite) {
    Sprite* cloud = addCloud(80);
    cloud->setOpacity(100);
    cloud->setFlippedX(true);
    EndlessCloud::create(cloud, 20, 480, forever(rotateBy(1, 90)));
    player.wait(0.5f);

    // Neighbours stand one width plus one gap apart: 80 + 480 = 560, hence 80 - 560 = -480 and 80
    // + 560 = 640. The file was not started, so the places are exact even after the wait.
    EXPECT_THAT(cloudsFromLeft(), testing::ElementsAre(-480, 80, 640));
    const Sprite* copy = sights::nodes<Sprite>().back();
    EXPECT_EQ(copy->getOpacity(), 100);
    EXPECT_TRUE(copy->isFlippedX());
    // The action given to create turns the copy as well: 90 degrees a second for half a second
    // make 45.
    EXPECT_NEAR(copy->getRotation(), 45, 3);
}

TEST_F(DriftingSceneryTest, ALongFileHasNoTwoSpritesInOnePlace) {
    EndlessCloud::create(layer->addChild(Sprite::create("ola_0.png", {10, 100})), 20, 24);
    // The step here is 60, the gap of 24 plus a sprite 36 wide. One copy fits on the left and
    // three on the right, each in a place of its own.
    EXPECT_THAT(cloudsFromLeft(), testing::ElementsAre(-50, 10, 70, 130, 190));
}

TEST_F(DriftingSceneryTest, AFileKeepsItsSpacingLapAfterLapUntilStopped) {
    for (float speed : {120.0f, -120.0f}) {
        // The test holds only a weak pointer, so the file has to stay alive by other means while
        // it runs and must be gone some time after stop.
        const Weak<EndlessCloud> file = EndlessCloud::create(addCloud(100), speed, 100);
        file->start();
        // At 120 points a second this is 3600 points, several times the 540 that three clouds 180
        // apart take up, so each has wrapped more than once.
        player.wait(30);

        const auto places = cloudsFromLeft();
        EXPECT_NEAR(places[1] - places[0], 180, 5);
        EXPECT_NEAR(places[2] - places[1], 180, 5);
        EXPECT_TRUE(showsFrame("nube.png"));

        ASSERT_TRUE(file);
        file->stop();
        player.wait(1);
        EXPECT_EQ(cloudsFromLeft(), places);
        EXPECT_FALSE(file);
        // Clears the clouds of this direction, or the next round would count them too.
        layer->removeAllChildren();
    }
}

TEST_F(DriftingSceneryTest, AWandererStaysInItsAreaAndStopsOnlyWandering) {
    auto* cloud = Sprite::create("nube.png");
    cloud->run(forever(rotateBy(1, 360)));
    auto* area = layer->addChild(ReposInArea::create(cloud, {200, 60}, 0.4f));
    area->start();

    std::set<float> visited;
    for (int jump = 0; jump < 20; ++jump) {
        player.wait(1);
        // The cloud must stay inside as a whole: half its width, 40, is kept free at both sides,
        // leaving 200 - 80 = 120, and 20 above and below, leaving 60 - 40 = 20.
        EXPECT_TRUE((Rect{40, 20, 120, 20}).contains(cloud->getPosition()));
        visited.insert(cloud->getX());
    }
    EXPECT_GT(visited.size(), 10u);

    area->stop();
    const Vec2 last = cloud->getPosition();
    player.wait(3);
    EXPECT_EQ(cloud->getPosition(), last);
    // The cloud's own rotation was started before the area and has to survive its stop.
    EXPECT_TRUE(cloud->hasActions());
}

TEST_F(DriftingSceneryTest, AWaveShowsOnlyOnItsStretchAndMovesOnlyUnseen) {
    const Rect stretch{100, 200, 80, 50};
    auto* wave = layer->addChild(CCDecorationWave::create(stretch.width, stretch.height, stretch.origin()));
    for (int appearance = 0; appearance < 4; ++appearance) {
        ASSERT_TRUE(did(player.until([&] { return wave->getOpacity() > 240; })));
        const Vec2 place = wave->getPosition();
        EXPECT_TRUE(stretch.contains(place));
        // A change of position marks the jump, and at that very moment the wave has to be fully
        // transparent, or the player would see it leap.
        ASSERT_TRUE(did(player.until([&] { return wave->getPosition() != place; })));
        EXPECT_EQ(wave->getOpacity(), 0);
    }
}

TEST_F(DriftingSceneryTest, ACloudCrossesItsAreaWithTheWind) {
    const struct {
        // The kept angle is the remainder after whole turns with its sign: 370 becomes 10, but -90
        // stays -90.
        float angle, kept;
    } winds[] = {{0, 0}, {370, 10}, {45, 45}, {90, 90}, {180, 180}, {225, 225}, {-90, -90}};

    for (const auto& [angle, kept] : winds) {
        auto* cloud = layer->addChild(CCDecorationCloud::create(angle, 20, {320, 480}));
        EXPECT_EQ(cloud->getAngle(), kept);
        for (int crossing = 0; crossing < 10; ++crossing) {
            const Vec2 start = cloud->getPosition();
            // A crossing starts just off the area, by the cloud's full size: -80 or 320 + 80 = 400
            // across, -40 or 480 + 40 = 520 upwards. One matching edge is enough.
            EXPECT_TRUE(start.x == -80 || start.x == 400 || start.y == -40 || start.y == 520) << angle;
            // Some distance is needed before the direction can be measured; with no movement the
            // division by the length below would be by zero.
            ASSERT_TRUE(did(player.until([&] { return distance(cloud->getPosition(), start) > 2; })));
            const Vec2 way = cloud->getPosition() - start;
            EXPECT_LT(distance(way / way.length(), {std::cos(toRadians(angle)), std::sin(toRadians(angle))}), 0.01f)
                << angle;
            cloud->calcNewRepos();
        }
        cloud->removeFromParent();
    }
}

TEST_F(DriftingSceneryTest, BandsCoverTheScreenThroughEveryWrap) {
    layer->addChild(ParalaxBackground::create())->setPosition({160, 200});
    const auto bands = sights::nodes<Sprite>(sights::node<ParalaxBackground>());
    player.wait(10);
    EXPECT_NEAR(bands[1]->getX(), -60, 0.2f);
    EXPECT_NEAR(bands[3]->getX(), 60, 0.2f);

    const auto hasGap = [] { return !spansScreen("paralaxnubefondo0.png") || !spansScreen("paralaxnubefondo1.png"); };
    // The wait must run its full 110 seconds without finding a gap in either band.
    EXPECT_FALSE(player.until(hasGap, 110));
}

TEST_F(DriftingSceneryTest, AScrollingPictureNeverRunsOut) {
    const auto* band = layer->addChild(CCParalax::create("paralaxnubefondo0.png", {3, 0}));
    const Node* first = band->getChildren().front();
    EXPECT_EQ(first->getBoundingBox().right(), screenWidth());
    player.step();
    // One step moves the picture by the 3 points given to create. It began flush with the right
    // edge, so another copy has to fill the left.
    EXPECT_EQ(first->getBoundingBox().right(), screenWidth() + 3);
    EXPECT_FALSE(player.until([] { return !spansScreen("paralaxnubefondo0.png"); }, 10));
}

} // namespace
