/*
 * Covers the screen with dirt and checks how it is rubbed or wiped away, by reading pixels back
 * from the layer's render texture. The fixture is the layer's listener and counts how often it
 * reports being cleaned. A last test checks the node that reads a pixel in the middle of drawing.
 */
#include "Classes/adventure/DirtyLayer.h"

#include "Classes/adventure/Avatar.h"
#include "Classes/adventure/QorPixelReadNode.h"
#include "Classes/core/StaticOptions.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class DirtyLayerTest : public GameFixture, public Watchable, public DirtyLayerListener {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StaticOptions::instance().soundOn = true;
        screen = emptyStage();
        const Handle sheet = pictures().loadSheet("mud_trap.plist");
        auto* companion = screen->addChild(Avatar::create());
        companion->setPosition({55, 80});
        dirt = screen->addChild(DirtyLayer::create(companion, this));
    }
    void dirtyLayerCleaned() override { ++cleanings; }

    // The pixel rows count from the top and the stage from the bottom, so y 240 is row 239.
    Rgba dirtAt(int x, int y) const { return sights::node<RenderTexture>()->readPixels().at(x, 479 - y); }
    void wipeAcross(float y) {
        player.drag({0, y}, {320, y});
        player.wait(0.1f);
    }

    Layer* screen = nullptr;
    // Weak, so it turns empty when the layer removes itself, which a test checks.
    Weak<DirtyLayer> dirt;
    int cleanings = 0;
};

TEST_F(DirtyLayerTest, TheCompanionRubsItselfFreeAndASecondCoatCoversItAgain) {
    // At the far right, out of reach of the companion rubbing near x 55.
    EXPECT_EQ(dirtAt(318, 240), (Rgba{22, 21, 47, kOpaque}));
    player.wait(1.5f);
    EXPECT_EQ(dirtAt(55, 110).a, kTransparent);
    EXPECT_FALSE(showsFrame("bocadillo_trampa.png"));

    dirt->makeItDirty(1);
    EXPECT_EQ(dirtAt(318, 240), (Rgba{147, 96, 55, kOpaque}));
    // The hole rubbed before is closed again by the new coat.
    EXPECT_EQ(dirtAt(55, 110).a, kOpaque);
    EXPECT_EQ(audio().countLoops(), 1);
    player.wait(2);
    EXPECT_TRUE(showsFrame("bocadillo_trampa.png"));
    EXPECT_EQ(audio().countLoops(), 0);
}

TEST_F(DirtyLayerTest, OnlyWipingTheTopQuarterClearsIt) {
    // Five strokes across the full width, all below y 360 where the top quarter of the 480 begins,
    // so none counts as cleaning.
    for (const float y : {40.0f, 120.0f, 200.0f, 280.0f, 350.0f}) wipeAcross(y);
    EXPECT_EQ(cleanings, 0);
    wipeAcross(440);
    EXPECT_EQ(cleanings, 1);
    EXPECT_FALSE(dirt);
    EXPECT_EQ(audio().countLoops(), 0);
}

TEST_F(DirtyLayerTest, APixelReaderSeesWhatWasDrawnBeforeIt) {
    screen->addChild(ColorLayer::create(kRed));
    const auto* reader = screen->addChild(QorPixelReadNode::create());
    screen->addChild(ColorLayer::create(kGreen));
    renderer().capture(1);
    // Green covers the screen in the end, but the reader sits between the two layers and must have
    // seen red.
    EXPECT_EQ(reader->getPixel(), (Rgba{255, 0, 0, kOpaque}));
}

} // namespace
