/*
 * Lets particle systems run for a number of steps, then checks where the particles are, how they
 * are coloured and when they are gone.
 */
#include "engine/graphics/ParticleSystem.h"
#include "tests/engine/PixelFixture.h"

using namespace engine;

namespace {

class Particles : public PixelFixture {
protected:
    Particles() { writePicture("spark.png", {"W"}); }
};

TEST_F(Particles, ABurstFromAFileFliesFadesAndLeaves) {
    writeList("burst.plist", R"(<key>picture</key><string>spark.png</string>
        <key>count</key><integer>1</integer> <key>emissionRate</key><real>600</real>
        <key>duration</key><real>0.1</real> <key>life</key><real>1</real> <key>startSize</key><real>4</real>
        <key>angle</key><real>90</real> <key>speed</key><real>100</real> <key>gravity</key><string>80 0</string>
        <key>startColor</key><string>3 0 0 1</string> <key>endColor</key><string>0 0 1 1</string>)");
    // Held weakly, because the system leaves the stage by itself and the test has to see it go.
    const Weak<ParticleSystem> burst = show(ParticleSystem::create("burst.plist"), {20, 20});
    burst->setRemoveWhenFinished(true);

    step(30);
    EXPECT_EQ(burst->getParticleCount(), 1);
    EXPECT_FALSE(burst->isEmitting());
    // After half a second the particle is 100 * 0.5 = 50 up and 80 * 0.5 * 0.5 / 2 = 10 to the
    // right. The red of 3 counts as 1; otherwise it would still be full halfway to blue.
    EXPECT_THAT(screenPixel(30, 70), IsAbout(128, 0, 128));
    step(32);
    EXPECT_FALSE(burst);
}

TEST_F(Particles, StayBehindUnlessTheyFollowTheEmitter) {
    auto* emitter = show(ParticleSystem::create({.picture = "spark.png", .count = 10, .startSize = {2}}), {1, 1});
    step(200);
    EXPECT_NEAR(emitter->getParticleCount(), 10, 1);

    emitter->stop();
    emitter->setX(3);
    EXPECT_EQ(screenCorner(4, 1), Rows{"WWKK"});
    // The same particles, already emitted, now appear around x = 3 instead of 1.
    emitter->getConfig().followsEmitter = true;
    EXPECT_EQ(screenCorner(4, 1), Rows{"KKWW"});
}

} // namespace
