/*
 * Loads collision shapes from a property list and attaches them to a Box2D body, checking their
 * scale through its mass and that a polygon without area is noted as broken.
 */
#include "engine/physics/ShapeCache.h"

#include "tests/engine/PixelFixture.h"

#include <box2d/box2d.h>

using namespace engine;

namespace {

using Shapes = PixelFixture;

TEST_F(Shapes, GiveBodiesTheirFixturesInMetresAndSkipTheUnsound) {
    writeList("shapes.plist", R"(
        <key>crate</key><array>
            <dict><key>density</key><real>3</real><key>polygon</key><string>0 0 64 0 64 32 0 32</string></dict>
            <dict><key>density</key><real>1</real><key>radius</key><real>32</real></dict>
        </array>
        <key>sliver</key><array><dict><key>polygon</key><string>0 0 10 10 20 20</string></dict></array>)");
    const ShapeCache shapes("shapes.plist");
    b2World world({0, 0});
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2Body& body = *world.CreateBody(&definition);

    EXPECT_TRUE(shapes.addFixtures(body, "crate"));
    EXPECT_FALSE(shapes.addFixtures(body, "sliver"));
    // At 32 points to the metre the box is 2 by 1 m with density 3, mass 6, and the circle has
    // radius 1 m with density 1, mass pi.
    EXPECT_NEAR(body.GetMass(), 6 + b2_pi, 0.01);
    EXPECT_THAT(broken(), testing::ElementsAre(testing::StartsWith("shapes.plist (sliver polygon: "), "sliver"));
}

} // namespace
