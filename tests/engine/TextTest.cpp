/*
 * Checks UTF-8 conversion, line layout and the drawn look of both kinds of label. Layout is tested
 * without the engine, by typesetting into plain strings, while the label tests draw on the
 * fixture's screen and read pixels back, often through ink(), which measures the extent of one
 * colour. Only exact palette colours are recognised there, so blended letter edges do not count.
 */
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "tests/engine/PixelFixture.h"

using namespace engine;

namespace {

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(decodeUtf8("añ€😀"), U"añ€😀");
    EXPECT_EQ(encodeUtf8(U"añ€😀"), "añ€😀");
    // In turn a stray continuation byte, a cut-off sequence, an overlong form, a surrogate, a
    // value above U+10FFFF and an impossible lead byte. How many replacements each one gives is
    // left open.
    for (const char* malformed : {"\x80", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff\x80"}) {
        EXPECT_THAT(decodeUtf8(malformed), testing::Each(U'\ufffd'));
    }
}

/// The layout in a font whose letters are all one point wide, with its lines joined by bars.
std::string typeset(std::string_view text, float width, TextAlign align = TextAlign::Left) {
    struct : FontMetrics {
        float getAdvance(char32_t) const override { return 1; }
        float getKerning(char32_t, char32_t) const override { return 0; }
    } typewriter;
    const TextLayout layout = TextLayout::of(text, typewriter, 1, width, align);
    std::vector<std::u32string> lines(layout.lineCount);
    for (const auto& letter : layout.letters) {
        // With every advance 1, x is a column, and padding up to it makes the alignment visible:
        // "abc" set right in a width of 5 starts at x = 2. Letters must come left to right within
        // a line, as resize() would otherwise cut it short.
        lines[letter.line].resize(letter.x, U' ');
        lines[letter.line] += letter.code;
    }
    std::string joined;
    for (const auto& line : lines) joined += encodeUtf8(line) + "|";
    return joined;
}

TEST(TextLayout, WrapsBetweenWordsAndAlignsEachLine) {
    EXPECT_EQ(typeset("", 5), "");
    // Zero width means no wrapping. In the cases below, spaces at a break vanish, a word wider
    // than the line is cut, and a line takes one letter even where none fits.
    EXPECT_EQ(typeset("one two three", 0), "one two three|");
    EXPECT_EQ(typeset("one two three", 7), "one two|three|");
    EXPECT_EQ(typeset("año   más", 4), "año|más|");
    EXPECT_EQ(typeset("a wonderful day", 4), "a|wond|erfu|l|day|");
    EXPECT_EQ(typeset("ab", 0.5f), "a|b|");
    EXPECT_EQ(typeset("a\n\nb\n", 0), "a||b||");
    EXPECT_EQ(typeset("abc de", 5, TextAlign::Right), "  abc|   de|");
    EXPECT_EQ(typeset("a\nabc", 0, TextAlign::Centre), " a|abc|");
}

class Labels : public PixelFixture {
protected:
    static inline const std::string kFont = "CarterOne";

    Labels() { copyFromGamePack("fonts/CarterOne.ttf"); }

    /// The box around the screen's pixels of one colour, in points.
    static Rect ink(char color, float pixelsPerPoint = 1) {
        const Rows rows = screenCorner(200 * pixelsPerPoint, 200 * pixelsPerPoint, pixelsPerPoint);
        Vec2 low{1000, 1000};
        Vec2 high;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            // Rows run from the top down, while y counts up from the bottom.
            const std::string& row = rows[rows.size() - 1 - y];
            if (row.find(color) == row.npos) continue;
            low = {std::min<float>(low.x, row.find(color)), std::min<float>(low.y, y)};
            // The far edges are exclusive, so a single pixel in column 3 spans 3 to 4 and has
            // width 1.
            high = {std::max<float>(high.x, row.rfind(color) + 1), y + 1.0f};
        }
        const Vec2 size = (high - low) / pixelsPerPoint;
        return {low.x / pixelsPerPoint, low.y / pixelsPerPoint, size.x, size.y};
    }
};

TEST_F(Labels, AreMeasuredAtOnceAndShrinkToFit) {
    auto* label = Label::create("Open the boxes", {kFont, 20});
    const Size oneLine = label->getContentSize();
    label->setFontSize(40);
    EXPECT_FLOAT_EQ(label->getWidth(), 2 * oneLine.width);

    label->setDimensions({oneLine.width, 0});
    EXPECT_GT(label->getLineCount(), 1);
    EXPECT_FLOAT_EQ(label->getHeight(), label->getLineCount() * label->getLineHeight());
    // The limit is the height of one line at size 20, so the size falls from 40 back to 20, where
    // the text fits the width unbroken.
    label->shrinkToFit({0, oneLine.height});
    EXPECT_EQ(label->getStyle().size, 20);
    EXPECT_EQ(label->getLineCount(), 1);
}

TEST_F(Labels, FillTheSamePlaceAtEveryWindowScale) {
    auto* label = show(Label::create("HEH", {kFont, 40}), {20, 20});
    const Rect coarse = ink('W');
    const Rect fine = ink('W', 3);

    EXPECT_EQ(coarse.intersection(label->getBoundingBox()), coarse);
    EXPECT_GT(coarse.width, label->getWidth() * 0.85f);
    EXPECT_LT(distance(coarse.centre(), fine.centre()), 1.5f);
    EXPECT_NEAR(coarse.height, fine.height, 2);
}

TEST_F(Labels, FollowTheirBoxAndCastAnUntintedShadow) {
    auto* label = show(Label::create("H", {kFont, 30, {150, 150}, TextAlign::Left}));
    label->setColor(kRed);
    const Rect upperLeft = ink('R');
    EXPECT_LT(upperLeft.right(), 40);
    EXPECT_GT(upperLeft.y, 100);

    label->setHorizontalAlignment(TextAlign::Right);
    label->setVerticalAlignment(VerticalAlign::Bottom);
    label->setShadow(TextShadow{{40, 0}, kGreen});
    const Rect lowerRight = ink('R');
    EXPECT_GT(lowerRight.x, 110);
    EXPECT_LT(lowerRight.top(), 50);
    EXPECT_EQ(ink('G').origin(), (lowerRight.origin() + Vec2{40, 0}));
}

TEST_F(Labels, ShareOneDrawCallAndSurviveAFullAtlas) {
    show(Label::create("HEH", {kFont, 40}));
    auto* other = show(Label::create("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {kFont, 12}), {0, 250});
    EXPECT_EQ(countDrawCalls(), 1);
    const Rows before = screenCorner(200, 100);

    for (const float size : {200, 199, 198, 197}) {
        other->setFontSize(size);
        // Called to build a frame, which makes the atlas take in 26 letters of each new size; the
        // count itself is not needed.
        countDrawCalls();
    }
    EXPECT_EQ(countDrawCalls(), 2);
    EXPECT_EQ(screenCorner(200, 100), before);
}

TEST_F(Labels, WithoutTheirFontAreReportedAndBlank) {
    writeFile("damaged.ttf", "not a font");
    show(Label::create("Hello", {"damaged.ttf"}));
    show(BitmapLabel::create("Hello", "absent.fnt"));
    EXPECT_EQ(countDrawCalls(), 0);
    EXPECT_THAT(broken(), testing::ElementsAre("absent.fnt", "damaged.ttf"));
}

TEST_F(Labels, BitmapLettersAreChildrenPlacedByTheFont) {
    writePicture("page.png", {"RG", "R."});
    writeFile("tiny.fnt", R"(common lineHeight=2 base=2
page id=0 file="page.png"
char id=97 x=0 y=0 width=1 height=2 xoffset=0 yoffset=0 xadvance=2
char id=241 x=1 y=0 width=1 height=1 xoffset=1 yoffset=1 xadvance=2
kerning first=97 second=97 amount=-1
)");
    auto* label = show(BitmapLabel::create("ñ", "tiny.fnt"));
    label->setString("aañ\nñ?");

    EXPECT_EQ(label->getContentSize(), (Size{5, 4}));
    EXPECT_EQ(label->getChildren().size(), 4u);
    // Two letters a at x = 0 and 1 (advance 2, kerning -1) bring the pen to 3. The offset of 1
    // puts ñ at 4 to 5 across, and 1 below the top at 4 it covers 3 down to 2, so its centre is
    // (4.5, 2.5). The font has no question mark, which therefore gets no child.
    EXPECT_EQ(label->getChildByTag(2)->getPosition(), (Vec2{4.5f, 2.5f}));
    EXPECT_EQ(screenCorner(5, 4), (Rows{"RRKKK", "RRKKG", "KKKKK", "KGKKK"}));
    label->setOpacity(128);
    EXPECT_THAT(screenPixel(0, 3), IsAbout(128, 0, 0));
}

} // namespace
