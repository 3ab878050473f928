/*
 * Plays the pause window, the point selector, an objective row, the indicator, a tappable item and
 * the experience bar through simulated input, and checks what they show, keep and report. Each
 * test gets an empty stage with one fresh Owner on it, which serves both as the parent of the
 * widgets and as their listener. Callbacks end up as short strings in its `heard` list, while the
 * remaining checks read the widget itself, the stored settings or the nodes on screen.
 */
#include "Classes/core/ItemData.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticOptions.h"
#include "Classes/core/Text.h"
#include "Classes/ui/AchievmentItem.h"
#include "Classes/ui/CCItem.h"
#include "Classes/ui/CCPauseLayer.h"
#include "Classes/ui/CCPointsSelector.h"
#include "Classes/ui/IncrementableIndicator.h"
#include "Classes/ui/ProgressBar.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// A single list serves all the listener interfaces, so comparing it as a whole also catches a
// report that came twice or in the wrong order.
struct Owner : Layer, CCPauseListener, CCSequenceListener, IncrementableIndicatorListener {
    void myResume() override { heard.push_back("resume"); }
    void myRestart() override { heard.push_back("restart"); }
    void exit() override { heard.push_back("exit"); }
    void sequenceEnded(int sequence, int step) override { heard.push_back(format("%d:%d", sequence, step)); }
    // The plus in the format writes the sign of a gain too, so a change of 1 is noted as "+1".
    void indicatorModificationHasBeenMade(IncrementableIndicator*, int change) override {
        heard.push_back(format("%+d", change));
    }
    void purchaseIndicatorHasBeenMade(IncrementableIndicator*, int quantity, int price) override {
        heard.push_back(format("%d for %d", quantity, price));
    }
    void incrementationHasBeenExpanded(IncrementableIndicator*) override { heard.push_back("expanded"); }

    std::vector<std::string> heard;
};

class ControlsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        owner = emptyStage()->addChild(make<Owner>());
    }

    // Callers depend on this spot: the item test taps 100 240 to hit the widget placed here.
    template <class Widget>
    Widget* add(Widget* widget) {
        owner->addChild(widget)->setPosition({100, 240});
        return widget;
    }

    IncrementableIndicator* addIndicator(IncrementableIndicator::IndicatorType type) {
        return add(IncrementableIndicator::create(
            {.value = 3, .maximum = 10, .type = type, .price = 250, .background = "pop_up_window.png"}, owner));
    }

    Owner* owner = nullptr;
};

TEST_F(ControlsTest, EveryWayOutOfThePauseWindowReportsOnceAndStoresTheSwitches) {
    const std::pair<std::string, std::string> ways[] = {
        {"tap \"RESUME\"", "resume"},   {"back\nback", "resume"},         {"tap 5 5", "resume"},
        {"tap \"RESTART\"", "restart"}, {"tap \"EXIT FROM VS\"", "exit"},
    };
    for (const auto& [script, report] : ways) {
        // Each round taps the sound switch once, so the value to compare with is read again here
        // and not once before the loop.
        const bool soundWasOn = StaticOptions::instance().soundOn;
        const Weak<Node> window = owner->addChild(CCPauseLayer::create(owner, true));
        ASSERT_TRUE(run("tap frame icono_sonido.png\nwait 1\n" + script + "\nwait 0.1"));
        // Taking the list out leaves it empty for the next round. Two presses of back must still
        // give a single "resume".
        EXPECT_THAT(std::exchange(owner->heard, {}), ElementsAre(report));
        // The old value is the fallback, so a key that was never stored fails the check.
        EXPECT_EQ(settings().getBool("sound", soundWasOn), !soundWasOn);
        EXPECT_FALSE(window);
    }
}

TEST_F(ControlsTest, MusicSwitchedOnJustBeforeResumingStillRisesFully) {
    SoundUtils::enableBackgroundMusic(false, owner);
    owner->addChild(CCPauseLayer::create(owner, false));
    ASSERT_TRUE(did(player.tapFrame("icono_musica.png")));
    // Waiting for the flag itself, and not for a fixed time, puts the back press right after the
    // switch, while the music has had no time to rise.
    ASSERT_TRUE(did(player.until([] { return StaticOptions::instance().musicOn; })));
    player.back();
    player.wait(1);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_NEAR(audio().getMusicVolume(), 0.25, 0.001);
}

TEST_F(ControlsTest, PointsAreChosenByTapOrDragAndACancelledDragIsUndone) {
    auto* selector = add(CCPointsSelector::create("LEVEL", 6, {149, 193, 30}, {227, 5, 19}, true, nullptr));
    const auto slot = [selector](int index) { return selector->getChildren()[index + 1].get(); };
    const auto point = [&slot](int index) { return sights::centreOf(slot(index)); };
    // The colour moves in whole-number steps of a sixth of each difference: 78/6 = 13, 188/6 = 31
    // and 11/6 = 1. Five steps give 149 + 65 = 214, 193 - 155 = 38 and 30 - 5 = 25.
    EXPECT_EQ(slot(5)->getChildren()[0]->getColor(), (Color{214, 38, 25}));

    player.drag(point(1), point(5));
    EXPECT_TRUE(shows("LEVEL - VERY HARD"));
    ASSERT_TRUE(did(player.tapText("LEVEL")));
    EXPECT_TRUE(shows("LEVEL - ZEN"));

    player.tap(point(2));
    // The touch lands on point 1 although 2 is chosen, which shows that cancelling restores the
    // value from before the touch and not the point first touched.
    input().touchBegan(0, point(1));
    input().touchMoved(0, point(4));
    EXPECT_EQ(selector->getValue(), 4);
    input().cancelTouches();
    EXPECT_EQ(selector->getValue(), 2);
}

TEST_F(ControlsTest, AnObjectiveIsTickedAtOnceOnlyWhenMetBefore) {
    const auto tickOf = [this](AchievmentStatus status) {
        auto* row = add(AchievmentItem::create(true, AchievmentData::create(AchievmentType::NoBombs, status)));
        // The search is limited to this row, because the first row is still on the stage when the
        // second one is made.
        return std::pair{row, sights::node<engine::ProgressBar>(row)};
    };
    EXPECT_EQ(tickOf(AchievmentStatus::MetBefore).second->getPercentage(), 100);
    EXPECT_TRUE(showsFrame("mute.png"));

    const auto [row, tick] = tickOf(AchievmentStatus::MetNow);
    row->success(1);
    // The delay of 1 given to success has not passed after 0.9 seconds, so the tick is still
    // empty; at 1.4 seconds it is full.
    player.wait(0.9f);
    EXPECT_EQ(tick->getPercentage(), 0);
    player.wait(0.5f);
    EXPECT_EQ(tick->getPercentage(), 100);
}

TEST_F(ControlsTest, TheIndicatorAsksForChangesAndCapsWhatItShows) {
    auto* indicator = addIndicator(IncrementableIndicator::IndicatorType::PlusAndMinus);
    ASSERT_TRUE(run("tap frame n_i_c_p_np.png\ntap frame n_i_c_s_np.png"));
    EXPECT_THAT(owner->heard, ElementsAre("+1", "-1"));
    indicator->addValue(9);
    // Only the display is capped: 3 + 9 = 12 is kept although the maximum is 10. Taking 5 away
    // therefore leads to 7, where a capped value would have led to 5.
    EXPECT_EQ(indicator->getValue(), 12);
    EXPECT_TRUE(shows("+10"));
    indicator->addValue(-5);
    player.wait(1);
    EXPECT_TRUE(shows("7"));
    EXPECT_FALSE(shows("+"));
}

TEST_F(ControlsTest, BuyingFromTheIndicatorTakesTwoTaps) {
    auto* indicator = addIndicator(IncrementableIndicator::IndicatorType::Buy);
    // The first tap only expands the indicator, and the tap on the price buys one. The last tap,
    // elsewhere on the screen, must add no report.
    ASSERT_TRUE(run("tap frame n_i_c_p_np.png\nwait 0.3\ntap \"250\"\ntap 300 20"));
    EXPECT_THAT(owner->heard, ElementsAre("expanded", "1 for 250"));
    EXPECT_FALSE(indicator->isExpanded());
}

TEST_F(ControlsTest, AnItemIsTappedAwayOnce) {
    auto* item = add(CCItem::create(ItemData::create(ItemData::Items::Bomb)));
    item->setSequenceListener(4, owner);
    item->showArrowIndicator();
    // Both taps hit the same place, but the second must not be reported; the 4 in the report is
    // the sequence number given above.
    ASSERT_TRUE(run("wait 1.5\ntap 100 240\ntap 100 240\nwait 0.3"));
    EXPECT_THAT(owner->heard, ElementsAre("4:1250"));
    EXPECT_TRUE(sights::all().empty());
}

TEST_F(ControlsTest, TheExperienceBarShowsItsShare) {
    // The leading colons pick the game's bar, since the engine has a class of the same name and
    // its namespace is opened above. A value of 50 in a range from 0 to 200 makes 25 percent.
    add(::ProgressBar::create(0, 200, "", ""))->setValue(50);
    EXPECT_EQ(sights::node<engine::ProgressBar>()->getPercentage(), 25);
}

} // namespace
