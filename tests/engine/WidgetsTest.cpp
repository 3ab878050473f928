/*
 * Drives a scrolling table and a text box through simulated touches, wheel turns and keys, then
 * checks the scroll offset or the callbacks they made. Each fixture is itself the listener: it
 * hands itself to its widget and records what it hears in a vector. Input goes in through the
 * shared input object, while glides and springs move on only as the fixture steps time, so a check
 * of motion must step first. World y grows upwards but scroll grows down the list, so a finger
 * moving up raises the scroll.
 */
#include "engine/input/Input.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "tests/engine/PixelFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

void tap(Vec2 location) {
    input().touchBegan(0, location);
    input().touchEnded(0, location);
}

/// A table 100 points high whose rows are 20.
class Table : public PixelFixture, public TableSource {
protected:
    int numberOfRows() const override { return rows; }
    Size rowSize() const override { return {100, 20}; }
    TableCell* cellForRow(int, TableCell* recycled) override {
        // Counts only cells made from scratch, so a test can tell whether cells that scrolled out
        // of view come back for reuse.
        cellsBuilt += !recycled;
        return recycled ? recycled : TableCell::create();
    }
    void cellTouched(TableCell& cell, const Touch&) override { touched.push_back(cell.getRow()); }

    /// Drags upwards in ten steps, and holds still for a while before lifting.
    void drag(float rise, int stepsHeld) {
        input().touchBegan(0, {50, 50});
        for (int i = 1; i <= 10; ++i) {
            // The last move, at i = 10, lands exactly on the release point, so lifting adds no
            // movement. A rise of 90 makes 9 points a step.
            input().touchMoved(0, {50, 50 + rise * i / 10});
            step();
        }
        step(stepsHeld);
        input().touchEnded(0, {50, 50 + rise});
    }

    int rows = 50;
    int cellsBuilt = 0;
    std::vector<int> touched;
    // Declared after rows because members initialise in order: the source handed over here must
    // already answer 50.
    TableView* table = show(TableView::create(*this, {100, 100}));
};

TEST_F(Table, ReportsATapOnReleaseWithoutSwallowingIt) {
    int heardBehind = 0;
    const Listener behind = stage->listenToTouches({.began = [&](const Touch&) { return ++heardBehind > 0; }});

    input().touchBegan(0, {50, 95});
    EXPECT_THAT(touched, IsEmpty());
    input().touchEnded(0, {50, 95});
    tap({50, 5});
    tap({50, 105});
    // Height 95 is 5 below the top, in row 0; height 5 is 95 below, in row 4; height 105 misses
    // the table. The listener behind hears all three.
    EXPECT_THAT(touched, ElementsAre(0, 4));
    EXPECT_EQ(heardBehind, 3);
}

TEST_F(Table, FollowsTheFingerAndGlidesOnlyWhenThrown) {
    drag(90, 30);
    step(60);
    // Thirty still steps before lifting use up the finger's speed, so the scroll stays at the 90
    // dragged.
    EXPECT_NEAR(table->getScroll(), 90, 0.01);
    EXPECT_FALSE(table->getCell(3));
    // Row 4 ends 100 down the list, 10 below the top edge at scroll 90, which puts its bottom at
    // height 90.
    EXPECT_NEAR(table->getCell(4)->toWorld({}).y, 90, 0.01);

    drag(90, 0);
    step(5);
    tap({50, 50});
    const float caughtAt = table->getScroll();
    step(60);
    // The two drags alone make 180; anything beyond that came from the glide. The tap that catches
    // it must not count as a row tap.
    EXPECT_GT(caughtAt, 200);
    EXPECT_EQ(table->getScroll(), caughtAt);
    EXPECT_THAT(touched, IsEmpty());
    // A view of 100 cuts at most six rows of 20, for example rows 4 to 9 at scroll 90.
    EXPECT_LE(cellsBuilt, 6);
}

TEST_F(Table, SpringsBackFromEitherEnd) {
    drag(-200, 0);
    EXPECT_LT(table->getScroll(), 0);
    step(90);
    EXPECT_EQ(table->getScroll(), 0);

    table->setScroll(850);
    drag(200, 0);
    step(90);
    // The furthest scroll is 50 rows of 20 less the view's 100, which is 900.
    EXPECT_EQ(table->getScroll(), 900);
}

TEST_F(Table, KeepsAShortListAtTheTop) {
    table->setScroll(500);
    rows = 2;
    table->reloadData();

    tap({50, 70});
    tap({50, 30});
    // Two rows fill heights 60 to 100, so 70 hits row 1 and 30 falls on the blank below.
    EXPECT_THAT(touched, ElementsAre(1));
    EXPECT_EQ(table->getContainer()->getChildren().size(), 2u);
}

TEST_F(Table, TheWheelStepsARowAClickWithinTheEndsAndTapsNothing) {
    // The turns build on one another: from 0, three clicks down give 60, one up 40, half a click
    // down 50, then both ends clamp. The last two points lie outside the table and leave 900
    // standing.
    const struct {
        Vec2 at;
        float clicks;
        float scroll;
    } turns[] = {
        {{50, 50}, -3, 60},    {{50, 50}, 1, 40},    {{50, 50}, -0.5f, 50}, {{50, 50}, 5, 0},
        {{50, 50}, -100, 900}, {{150, 50}, 10, 900}, {{50, 105}, 10, 900},
    };
    for (const auto& [at, clicks, scroll] : turns) {
        input().wheel(at, clicks);
        EXPECT_EQ(table->getScroll(), scroll) << clicks << " at " << at.x << ", " << at.y;
    }
    step(60);
    EXPECT_EQ(table->getScroll(), 900);
    EXPECT_TRUE(table->getCell(49));

    stage->setVisible(false);
    input().wheel({50, 50}, 10);
    EXPECT_EQ(table->getScroll(), 900);
    EXPECT_THAT(touched, IsEmpty());
}

TEST_F(Table, TheWheelStopsAGlideButLeavesAHeldFingerAlone) {
    drag(90, 0);
    input().wheel({50, 50}, 1);
    const float stopped = table->getScroll();
    step(60);
    EXPECT_EQ(table->getScroll(), stopped);

    table->setScroll(0);
    input().touchBegan(0, {50, 50});
    input().wheel({50, 50}, -4);
    input().touchEnded(0, {50, 50});
    // Four clicks would have scrolled to 80. The held finger blocks them, and its release still
    // counts as a tap on row 2, 50 below the top.
    EXPECT_EQ(table->getScroll(), 0);
    EXPECT_THAT(touched, ElementsAre(2));
}

class Editing : public PixelFixture, public EditBoxDelegate, public Watchable {
protected:
    Editing() {
        // The picture and font must be in place before the box that names them is created.
        writePicture("panel.png", {"W"});
        copyFromGamePack("fonts/CarterOne.ttf");
        box = show(EditBox::create({100, 30}, "panel.png", {"CarterOne"}));
        box->setDelegate(this);
    }

    void editBoxEditingDidBegin() override { heard.push_back("began"); }
    void editBoxEditingDidEnd() override { heard.push_back("ended"); }
    void editBoxTextChanged(const std::string& text) override { heard.push_back(text); }
    void editBoxReturn() override { heard.push_back("return"); }

    static void press(Key key) {
        input().keyPressed(key);
        input().keyReleased(key);
    }

    EditBox* box;
    std::vector<std::string> heard;
};

TEST_F(Editing, TakesWholeCharactersUpToItsLength) {
    box->setMaxLength(6);
    box->setCapitals(EditBox::Capitals::Words);
    input().textTyped("unheard");
    tap({50, 15});
    input().textTyped("ñu \néñóx");
    input().textTyped("x");
    press(Key::Backspace);
    press(Key::Enter);
    input().textTyped("unheard");

    // The limit counts characters, not bytes: the six kept take ten bytes. The newline is dropped,
    // the first x is cut off, and the second changes nothing, so no callback follows. Backspace
    // removes the whole two-byte ó.
    EXPECT_THAT(heard, ElementsAre("began", "Ñu Éñó", "Ñu Éñ", "ended", "return"));
}

TEST_F(Editing, EndsWithoutAReturnOnATapElsewhereOrTheBackKey) {
    int backs = 0;
    const Listener screen = stage->listenToBackKey([&] { ++backs; });
    box->beginEditing();
    tap({200, 200});
    box->beginEditing();
    press(Key::Back);
    EXPECT_THAT(heard, ElementsAre("began", "ended", "began", "ended"));
    // The box uses up the Back key to end editing, so the screen's own listener does not hear it.
    EXPECT_EQ(backs, 0);
}

} // namespace
