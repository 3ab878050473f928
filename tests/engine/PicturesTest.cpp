/*
 * Checks how long sheets and pictures stay loaded, which sheet answers when several share a frame
 * name, and what is reported when something is missing or damaged. Two sheets with the same names
 * stand behind most of it: a width of 1 means the frame came from the field, 2 that it came from
 * the sea. Handles keep a sheet's names available, while sprites keep the pictures they show.
 * Failures gather in broken(), so it is also checked for being empty where a miss is no fault.
 */
#include "engine/graphics/Pictures.h"

#include "engine/graphics/Sprite.h"
#include "tests/engine/PixelFixture.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two worlds with the same frame names, told apart by their width.
class Sheets : public PixelFixture {
protected:
    Sheets() {
        const std::string narrow = "0 0 1 1 0 0 1 1";
        const std::string wide = "0 0 2 1 0 0 2 1";
        // There is no box_3, which gives the animation tests a gap to stop at.
        writeSheet("field", {"G"}, {{"box_0", narrow}, {"box_1", narrow}, {"box_2", narrow}, {"box_4", narrow}});
        writeSheet("sea", {"BB"}, {{"box_0", wide}, {"box_1", wide}});
    }

    // Needs a loaded sheet that has box_0, as the frame found is used unchecked.
    static float boxWidth() { return pictures().findFrame("box_0")->size.width; }
};

TEST_F(Sheets, StayUntilTheLastHolderLetsGoAndFramesBeyondThat) {
    Handle first = pictures().loadSheet("field.plist");
    Handle second = pictures().loadSheets({"field.plist"});
    show(Sprite::create("box_0"));

    first.reset();
    EXPECT_TRUE(pictures().findFrame("box_0"));
    second.reset();
    // The name is gone, but the sprite still holds its frame and draws it. Asking in vain through
    // findFrame() is not reported.
    EXPECT_FALSE(pictures().findFrame("box_0"));
    EXPECT_EQ(screenCorner(1, 1), Rows{"G"});
    EXPECT_THAT(broken(), IsEmpty());
}

TEST_F(Sheets, KeptPicturesOutliveTheNodesThatShowedThemUntilLetGo) {
    writePicture("moon.png", {"W"});
    Handle field = pictures().loadSheet("field.plist");
    Node* screen = show(Node::create());
    screen->addChild(Sprite::create("box_0"))->addChild(Sprite::create("moon.png"));
    // Weak pointers watch the textures without keeping them alive.
    const std::weak_ptr<Texture> page = pictures().findFrame("box_0")->texture;
    const std::weak_ptr<Texture> moon = pictures().getTexture("moon.png");

    // The moon hangs below the box, so the whole tree under the stage has to be searched for
    // pictures.
    Handle kept = keepPicturesOf(*stage);
    screen->removeFromParent();
    field.reset();
    step();
    EXPECT_FALSE(page.expired());
    EXPECT_EQ(pictures().getTexture("moon.png"), moon.lock());
    kept.reset();
    EXPECT_TRUE(page.expired());
    EXPECT_TRUE(moon.expired());
}

TEST_F(Sheets, TheOneAskedForLastWins) {
    Handle field = pictures().loadSheet("field.plist");
    const Handle sea = pictures().loadSheet("sea.plist");
    EXPECT_EQ(boxWidth(), 2);
    // Asking again for a sheet that is still loaded makes it the newest. The old handle is let go
    // only after the new one exists, so the sheet stays loaded throughout.
    field = pictures().loadSheet("field.plist");
    EXPECT_EQ(boxWidth(), 1);
    field.reset();
    EXPECT_EQ(boxWidth(), 2);
}

TEST_F(Sheets, AnAnimationEndsAtItsFirstGapAndNeverMixesSheets) {
    const Handle field = pictures().loadSheet("field.plist");
    // Finds box_0 to box_2 and stops at the missing box_3, so box_4 is not reached.
    EXPECT_EQ(pictures().getAnimation("box_%d", 0.1f).frames.size(), 3u);
    // Starts at number 1 and takes one frame at most, though box_2 would follow.
    EXPECT_EQ(pictures().getAnimation("box_%d", 0.1f, 1, 1).frames.size(), 1u);

    const Handle sea = pictures().loadSheet("sea.plist");
    // box_0 and box_1 now come from the sea. The field's box_2 would fit the count but belongs to
    // another sheet, so the animation ends.
    EXPECT_EQ(pictures().getAnimation("box_%d", 0.1f).frames.size(), 2u);
    EXPECT_THAT(broken(), IsEmpty());

    EXPECT_THAT(pictures().getAnimation("lid_%d", 0.1f).frames, IsEmpty());
    // A gap later on is a normal end; only a missing first frame is reported.
    EXPECT_THAT(broken(), ElementsAre("lid_0"));
}

TEST_F(Sheets, AnAnimationMayTakeItsFramesFromANamedSheetThatLostToANewerOne) {
    const Handle sheets = pictures().loadSheets({"field.plist", "sea.plist"});
    const Animation field = pictures().getAnimationFrom("field.plist", "box_%d", 0.1f);
    ASSERT_EQ(field.frames.size(), 3u);
    EXPECT_EQ(field.frames.front()->size.width, 1);
    EXPECT_EQ(boxWidth(), 2);
    EXPECT_THAT(broken(), IsEmpty());

    // The field has a box_4, but the search stays within the sheet that was named.
    EXPECT_THAT(pictures().getAnimationFrom("sea.plist", "box_%d", 0.1f, 4).frames, IsEmpty());
    EXPECT_THAT(pictures().getAnimationFrom("absent.plist", "box_%d", 0.1f).frames, IsEmpty());
    // Listed by name and not in the order of the calls.
    EXPECT_THAT(broken(), ElementsAre("box_0", "box_4"));
}

TEST_F(Sheets, MissingAndDamagedOnesAreReportedAndDrawNothing) {
    writeSheet("torn", {"R"}, {{"scrap", "0 0 1"}});
    // 45 bytes still hold the PNG signature and header chunk (8 + 25 = 33), but not the whole
    // picture.
    writeFile("sea.png", readWholeFile(pack.path() / "sea.png")->substr(0, 45));
    const Handle sheets = pictures().loadSheets({"absent.plist", "torn.plist", "sea.plist"});
    EXPECT_EQ(show(Sprite::create("scrap"))->getContentSize(), Size{});

    // Only decoding finds that the sea is cut short, and nothing is decoded before it is drawn.
    EXPECT_EQ(show(Sprite::create("box_0"))->getWidth(), 2);
    // Has to be checked before the screen is read, since drawing adds sea.png to the list.
    EXPECT_THAT(broken(), ElementsAre("absent.plist", "scrap", "torn.plist (scrap: \"0 0 1\" is not 8 numbers)"));
    EXPECT_EQ(screenCorner(2, 1), Rows{"KK"});
    EXPECT_TRUE(broken().contains("sea.png"));
}

TEST_F(Sheets, AnAddedImageIsFoundUnderItsKeyWhileInUse) {
    // This sprite keeps the image in use, so it has to be on the stage before the next one asks
    // for the key.
    show(Sprite::create(pictures().addImage("portrait", paint({"RY"}))));
    show(Sprite::create("portrait"), {2, 0});
    EXPECT_EQ(screenCorner(4, 1), Rows{"RYRY"});
}

TEST(ImageHeader, TellsSizeAndDensityAndRefusesTheAbsurd) {
    const auto png = [](const std::string& size, const std::string& rest = "") {
        // The s suffix keeps the zero bytes, at which a plain literal would end. The text sum!
        // stands in the place of a checksum, so reading a header must not depend on a correct one.
        return ImageHeader::read("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s + size + "\x08\x06\0\0\0sum!"s + rest);
    };
    const std::string threeByTwo = "\0\0\0\3\0\0\0\2"s;
    EXPECT_EQ(png(threeByTwo)->width, 3);
    EXPECT_EQ(png(threeByTwo)->pixelsPerPoint, 1);
    // The density comes from the pHYs chunk; without one it is 1, as above.
    EXPECT_EQ(png(threeByTwo, "\0\0\0\x09pHYs\0\0\x16\x25\0\0\x16\x25\1sum!"s)->pixelsPerPoint, 2);
    EXPECT_FALSE(png("\0\0\x20\0\0\0\x20\0"s));
    EXPECT_FALSE(png("\0\0\0\0\0\0\0\2"s));

    const std::string jpegStart = "\xff\xd8\xff\xe0\0\4ab\xff\xc0\0\x11\x08"s;
    EXPECT_EQ(ImageHeader::read(jpegStart + "\0\2\0\3"s)->width, 3);
    EXPECT_FALSE(ImageHeader::read(jpegStart + "\xff\xff\xff\xff"));
    // The same bytes pass as a header, but there is no picture behind them to decode.
    EXPECT_FALSE(Image::decode(jpegStart + "\0\2\0\3"s));
    EXPECT_FALSE(Image::decode("<html>Not found</html>"));
}

} // namespace
