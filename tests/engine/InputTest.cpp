/*
 * Feeds touches, wheel turns and keys into the input by hand and checks who hears them and in what
 * order. The handlers append to one shared string, heard, so its letters give the order of events;
 * for touches, a small letter marks an offer and its capital the end of a touch that was claimed.
 * Resetting a Listener ends its listening, which is why the tests hold on to handles they don't
 * use again.
 */
#include "engine/input/Input.h"

#include "tests/support/EngineFixture.h"

#include <fmt/core.h>

using namespace engine;

namespace {

class InputTest : public EngineFixture {
protected:
    /// Writes the letter when a touch begins and its capital when the touch ends.
    TouchHandlers noting(char letter, bool claims, bool swallows = true, int priority = 0) {
        // The comma notes the letter first and then yields claims. Both are captured by copy,
        // because the handlers run after noting() has returned.
        return {.began = [=, this](const Touch&) { return heard += letter, claims; },
                .ended = [=, this](const Touch&) { heard += static_cast<char>(std::toupper(letter)); },
                .swallows = swallows,
                .priority = priority};
    }
    Node* child(int z) { return scene->addChild(Node::create(), z); }
    std::string tap() {
        // Returns what was heard and leaves heard empty for the next tap. Anything noted before
        // the tap is returned with it.
        input().touchBegan(1, {});
        input().touchEnded(1, {});
        return std::exchange(heard, {});
    }

    std::string heard;
};

// The listeners are registered in the reverse of the expected order, so registration alone can't
// produce it. Negative priorities come first, then priority 0 from the top down (z 5, z 0, the
// scene itself, z -1), then positive ones, then fingers. The heights of a, f and g contradict
// their turn and so show that height doesn't count there.
TEST_F(InputTest, TouchesGoFromTheTopDownBetweenTheFixedPrioritiesAndThenToFingers) {
    Node* invisible = child(5);
    invisible->setVisible(false);
    const Listener listeners[] = {
        child(9)->listenToFingers({.began = [this](const Touch&) { heard += 'g'; }}),
        child(9)->listenToTouches(noting('f', false, true, 1)),
        child(-1)->listenToTouches(noting('e', false)),
        scene->listenToTouches(noting('d', false)),
        child(0)->listenToTouches(noting('c', true, false)),
        invisible->listenToTouches(noting('b', false)),
        child(-9)->listenToTouches(noting('a', false, true, -1)),
    };
    // Being invisible does not keep b from hearing. The c claims without swallowing, so the touch
    // travels on, but only c hears its end.
    EXPECT_EQ(tap(), "abcdefgC");

    // Lies at z 1, between b and c, and swallows what it claims, so nothing below it hears the
    // touch, the finger listener included.
    Listener cover = child(1)->listenToTouches(noting('x', true));
    EXPECT_EQ(tap(), "abxX");
    cover.setEnabled(false);
    EXPECT_EQ(tap(), "abcdefgC");
}

TEST_F(InputTest, ListenersMayComeAndGoInTheMiddleOfATouch) {
    Listener dropped = child(0)->listenToTouches(noting('d', true));
    Node* removed = child(1);
    const Listener orphan = removed->listenToTouches(noting('r', true));
    Listener added;
    // The topmost listener changes the others while the touch is being handed round. It even
    // resets itself from inside its own handler, which therefore has to last until it returns.
    Listener meddler = child(2)->listenToTouches({.began = [&](const Touch&) {
        dropped.reset();
        removed->removeFromParent();
        added = scene->listenToTouches(noting('n', true));
        meddler.reset();
        return false;
    }});
    // The dropped and the removed listener are no longer asked, and the added one has to wait for
    // a later touch.
    EXPECT_EQ(tap(), "");
    step();
    EXPECT_EQ(tap(), "nN");
}

TEST_F(InputTest, ACoveredSceneHearsNothingEvenOfATouchItClaimed) {
    const Listener listener = scene->listenToTouches(noting('a', true, true, -1));
    input().touchBegan(1, {});
    director().pushScene(Scene::create());
    step();
    input().touchEnded(1, {});
    // This a is from the first touch, begun before the other scene was pushed. Neither the end of
    // that touch nor the new tap adds a letter.
    EXPECT_EQ(tap(), "a");
}

TEST_F(InputTest, FingersGetSmallIdsThatAreUsedAgain) {
    const Listener listener = scene->listenToFingers({
        .began = [this](const Touch& touch) { heard += std::to_string(touch.id); },
        .moved =
            [this](const Touch& touch) {
                heard += touch.location - touch.previous == Vec2{3, 0} ? "m" : "?";
            },
        .cancelled = [this](const Touch&) { heard += 'c'; },
    });
    // 900 gets 0 and 901 gets 1; lifting 900 frees its 0, which then goes to 902.
    input().touchBegan(900, {});
    input().touchBegan(901, {1, 0});
    input().touchEnded(900, {});
    input().touchBegan(902, {});
    input().touchMoved(901, {4, 0});
    // Two fingers are still down, hence two letters c.
    input().cancelTouches();
    EXPECT_EQ(heard, "010mcc");
}

TEST_F(InputTest, TheWheelGoesDownToWhatTakesItPressingNothingAndElsewherePinches) {
    Node* list = child(0);
    list->setContentSize({100, 100});
    // Notes each offer of the wheel, and takes it over the list when it takes it at all.
    const auto offered = [this, list](char letter, bool takes) {
        // An exclamation mark would betray a wheel turn that was passed on as a touch.
        return TouchHandlers{.began = [this](const Touch&) { return heard += '!', true; },
                             .wheel =
                                 [=, this](Vec2 at, float clicks) {
                                     heard += fmt::format("{}{} ", letter, clicks);
                                     return takes && list->contains(at);
                                 }};
    };
    const Listener listeners[] = {
        list->listenToTouches(offered('l', true)),
        list->listenToTouches(offered('d', false)),
        list->addChild(Node::create())->listenToTouches(noting('r', true)),
        scene->listenToFingers(
            {.moved =
                 [this](const Touch& touch) { heard += fmt::format("p{:.1f} ", touch.location.x - touch.start.x); }}),
    };
    const auto turn = [this](Vec2 at, float clicks) {
        input().wheel(at, clicks);
        return std::exchange(heard, {});
    };
    // Of two listeners on one node, the later is asked first. The d refuses, l takes the turn, and
    // the fingers hear nothing.
    EXPECT_EQ(turn({25, 25}, -2), "d-2 l-2 ");
    // x = 200 misses the list, which is 100 wide, so l refuses too and the turn becomes two
    // fingers moving 1.2 in opposite directions.
    EXPECT_EQ(turn({200, 25}, 0.5f), "d0.5 l0.5 p-1.2 p1.2 ");

    Listener cover = child(1)->listenAsCover();
    // A cover without handlers stops the wheel for the list below it, and the pinch as well.
    EXPECT_EQ(turn({25, 25}, 1), "");
    EXPECT_EQ(turn({200, 25}, 1), "");
    cover.setEnabled(false);
    EXPECT_EQ(turn({25, 25}, 1), "d1 l1 ");

    // The listener on the list's child claims this touch, and while it is held the wheel is
    // offered to nobody.
    input().touchBegan(1, {25, 25});
    heard.clear();
    EXPECT_EQ(turn({25, 25}, 1), "");
    input().touchEnded(1, {25, 25});
    EXPECT_EQ(heard, "R");
}

TEST_F(InputTest, ACoverLetsThroughOnlyTheTouchesItTurnsDownAndTakesTheWheelAfterItsOwnList) {
    Node* cover = child(1);
    Node* list = cover->addChild(Node::create());
    list->setContentSize({100, 100});
    TouchHandlers below = noting('b', true);
    below.wheel = [this](Vec2, float) { return heard += 'b', true; };
    const Listener listeners[] = {
        child(0)->listenToTouches(std::move(below)),
        cover->listenAsCover({.began = [this](const Touch& touch) { return heard += 'c', touch.location.x > 50; },
                              .wheel = [this](Vec2, float) { return heard += 'w', false; }}),
        list->listenToTouches({.wheel = [this, list](Vec2 at, float) { return heard += 'l', list->contains(at); }}),
    };
    // The tap lands at x = 0, which the cover turns down, so b gets it. At 75 the cover claims the
    // touch and b hears nothing.
    EXPECT_EQ(tap(), "cbB");
    input().touchBegan(1, {75, 25});
    input().touchEnded(1, {75, 25});
    EXPECT_EQ(std::exchange(heard, {}), "c");

    input().wheel({25, 25}, 1);
    EXPECT_EQ(std::exchange(heard, {}), "l");
    // The list on the cover refuses, so the cover itself is asked. Its refusal, unlike that of a
    // touch, lets nothing through: b stays silent.
    input().wheel({200, 25}, 1);
    EXPECT_EQ(heard, "lw");
}

TEST_F(InputTest, AKeyGoesOnUntilItIsStoppedWhateverTheKeypadSwitchSays) {
    const Listener bottom = scene->listenToBackKey([this] { heard += 'c'; });
    auto* layer = scene->addChild(Layer::create());
    const Listener middle = layer->listenToBackKey([this] { heard += 'b'; });
    // Stands highest and does not stop the key, so the layer hears it next. The back key listener
    // there ends its way before c, and does so although the layer's keypad is switched off.
    const Listener top = child(1)->listenToKeys({.released = [this](KeyEvent&) { heard += 'a'; }});
    layer->setKeypadEnabled(false);
    input().keyReleased(Key::Back);
    EXPECT_EQ(heard, "ab");
}

} // namespace
