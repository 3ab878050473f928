/*
 * Lets the fixture itself listen to every kind of control and write each report as a number into
 * one list. Comparing the whole list shows what was reported, how often and in which order, so a
 * report too many fails just as a missing one does. The controls stand on an otherwise empty stage
 * and are worked by touches, scripts and the back key.
 */
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCTickButton.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/ui/SphereButton.h"
#include "engine/input/Input.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kCommand = 7;
constexpr Vec2 kMiddle{160, 240};
constexpr Vec2 kCorner{5, 5};

class ButtonsAndPopupsTest : public GameFixture,
                             public Watchable,
                             public SpriteButtonListener,
                             public SphereButtonListener,
                             public CCTickButtonListener,
                             public IncrementableScoreListener {
protected:
    void doAction(SpriteButton* button) override { heard.push_back(button->getCommandId().value()); }
    void sphereCallBack(SphereButton* button) override { heard.push_back(button->getCommandId().value()); }
    // Being on is heard as 1 and off as 0.
    void tickButtonChange(CCTickButton* button) override { heard.push_back(button->isOn()); }
    void markReached(int mark, IncrementableScore*) override { heard.push_back(mark); }
    // The minus sign tells the end of a count from a mark of the same number.
    void endVariation(int target, IncrementableScore*) override { heard.push_back(-target); }

    template <class T>
    T* inTheMiddle(T* node) {
        screen->addChild(node)->setPosition(kMiddle);
        return node;
    }

    Layer* screen = emptyStage();
    std::vector<int> heard;
};

TEST_F(ButtonsAndPopupsTest, AButtonCountsOnlyAReleaseOnItWhileFullyOpaque) {
    auto* button = inTheMiddle(buttons::blue(kCommand, "GO", this));
    // Neither half of a tap is enough: the first drag ends off the button and the second begins
    // off it. The tap after them fails because of the opacity, one short of full.
    player.drag(kMiddle, kCorner);
    player.drag(kCorner, kMiddle);
    button->setOpacity(254);
    player.tap(kMiddle);
    EXPECT_THAT(heard, IsEmpty());

    button->appearAnimation(0.1f);
    player.wait(0.1f);
    // A finger may leave the button and come back, as long as it goes down and up on it.
    input().touchBegan(1, kMiddle);
    input().touchMoved(1, kCorner);
    input().touchMoved(1, kMiddle);
    input().touchEnded(1, kMiddle);
    EXPECT_THAT(heard, ElementsAre(kCommand));
}

TEST_F(ButtonsAndPopupsTest, AButtonThatShrinksWhenPressedStillCountsATapOnItsEdge) {
    auto* button = inTheMiddle(SpriteButton::createAdButton(kCommand, "WATCH", this));
    player.tap(kMiddle + Vec2{button->getWidth() / 2 - 1, button->getHeight() / 2 + 1});
    EXPECT_THAT(heard, ElementsAre(kCommand));
}

TEST_F(ButtonsAndPopupsTest, ARoundButtonIgnoresItsCornersAndReportsOnceAfterItsFlash) {
    auto* button = inTheMiddle(SphereButton::create(SphereButton::SphereCommand::Pause, kCommand, this));
    // For a square picture of half side r this point is 0.9r off in both directions, about 1.27r
    // from the middle: inside the frame but outside the circle.
    player.tap(kMiddle + button->getCentre() * 0.9f);
    player.wait(1);
    player.tap(kMiddle);
    // The second tap falls into the flash of the first and must not lead to a second report.
    player.tap(kMiddle);
    EXPECT_THAT(heard, IsEmpty());
    player.wait(1);
    EXPECT_THAT(heard, ElementsAre(kCommand));
}

TEST_F(ButtonsAndPopupsTest, ATickBoxTogglesByItsTickAndByItsText) {
    inTheMiddle(CCTickButton::create(this, "Connected", "Away"));
    // The box starts off, showing "Away". A tap on the text turns it on, and one on the tick turns
    // it off again.
    ASSERT_TRUE(run("tap \"Away\"\n until \"Connected\" 0\n tap frame tick_on.png"));
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST_F(ButtonsAndPopupsTest, ADialogReportsOnceHoweverItEnds) {
    const int no = Id(PopupCommand::No).value();
    // With a single button, every way of closing reports the dialog's own command. With two, only
    // YES does; NO, a tap outside and the back key all report No.
    const struct {
        bool yesNo;
        const char* script;
        int reported;
    } kCases[] = {
        {false, "tap \"CLOSE\"", kCommand},
        {false, "tap 5 5", kCommand},
        {false, "back", kCommand},
        {true, "tap \"YES\"", kCommand},
        {true, "tap \"NO\"", no},
        {true, "tap 5 5", no},
        {true, "back", no},
    };
    for (const auto& [yesNo, script, reported] : kCases) {
        heard.clear();
        // The reference keeps the dialog alive after it has left the screen, so it can still be
        // called and asked for its parent.
        const Ref<PopUpDialog> dialog = screen->addChild(PopUpDialog::create("Exit", "Really?", kCommand, this, yesNo));
        ASSERT_TRUE(run(script));
        // A back key that comes after the end must add nothing to the list.
        dialog->myKeyBackClicked();
        player.wait(0.1f);
        EXPECT_THAT(heard, ElementsAre(reported)) << script;
        EXPECT_FALSE(dialog->getParent()) << script;
    }
}

TEST_F(ButtonsAndPopupsTest, AWindowLetsNothingThroughAndOnlyTheBackKeyClosesAWaitingOne) {
    // These listeners lie beneath the window and would write 1 or 2 if a touch or the back key got
    // through.
    const Listener touches =
        screen->listenToTouches({.began = [this](const Touch&) { return heard.push_back(1), true; }});
    const Listener keys = screen->listenToBackKey([this] { heard.push_back(2); });
    const Weak<PopupWindow> window = screen->addChild(make<PopupWindow>("Wait", PopupWindow::PopupWindowMoldel::Close));
    window->setSpriteButtonListener(this);
    auto* faded = SpriteButton::create(1, "Boton_azul_normal.png", this);
    // A button inside the window that cannot be seen must not react either.
    faded->setOpacity(kTransparent);
    window->addNode(faded);
    // Measured before the window becomes a waiting one, so that the tap can aim at where CLOSE
    // stood.
    const Vec2 hiddenButton = sights::findText("CLOSE")->bounds.centre();
    window->setAsWaitWindow();

    for (const Vec2 point : {kCorner, kMiddle, hiddenButton, sights::centreOf(faded)}) player.tap(point);
    ASSERT_TRUE(window);
    player.back();
    // The weak reference turns null once the window is gone. The list stays empty, so the key
    // closed the window without reaching the layer below or reporting anything.
    EXPECT_FALSE(window);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ButtonsAndPopupsTest, AScorePassesEachMarkOnceAndANewCountStartsFromTheNumberShown) {
    auto* score = inTheMiddle(IncrementableScore::create(0, "%05ld", labels::kUsualFont, 16));
    score->setScoreListener(this);
    // Marks are reported in the order they were added, 101 before 100, and 20000 stays silent
    // because the count ends at 10000.
    for (const int mark : {101, 100, 20000}) score->addScoreMark(mark);
    score->addScoreVariation(10000);
    player.wait(2);
    EXPECT_THAT(heard, ElementsAre(101, 100, -10000));

    score->setScore(0);
    score->addScoreVariation(45);
    player.wait(0.5f);
    score->addScoreVariation(-10);
    player.wait(1);
    // After half a second the count towards 45 shows 30, and the new one goes from there: 30 - 10
    // = 20, not 45 - 10 = 35.
    EXPECT_EQ(score->getString(), "00020");
}

} // namespace
