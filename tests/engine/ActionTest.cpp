/*
 * Runs actions on a sprite in a scene and checks the order of their callbacks, their timing and
 * the values they end on. Callbacks add letters to one shared string, which is compared after a
 * known number of steps, so a letter missing, doubled or out of place shows what went wrong. Later
 * tests stop actions, or remove and detach nodes while actions are still pending.
 */
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ActionTest : public EngineFixture {
protected:
    Action note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    // Uses the scene of the base class, which is built before this member.
    Sprite* node = scene->addChild(Sprite::create());
    std::string notes;
};

TEST_F(ActionTest, NothingFiresAtOnceAndWhatTakesNoTimeEndsOnTheNextStep) {
    const Ref<Node> offScreen = Node::create();
    offScreen->run(note('z'));
    // A negative delay, an empty animation and a move of no duration take no time, so one step
    // passes them all, applies the full move and reaches the note.
    node->run(sequence(delay(0), delay(-1), animate({}), moveBy(0, {5, 0}), note('a')));
    // An action started from a callback waits for the next step, so b is missing after the first
    // one.
    node->run(call([this] { node->run(note('b')); }));
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node->getX(), 5);

    scene->addChild(offScreen.get());
    step();
    EXPECT_EQ(notes, "abz");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, AStepLongerThanItsPartsRunsEveryCallbackInOrder) {
    const Action tick = sequence(delay(0.001f), note('a'));
    // The four ticks need 0.004 s together, less than one step. The first gives a, the repeat
    // gives abab, the group gives ca, and d comes last.
    node->run(sequence(tick, repeat(2, sequence(tick, note('b'))), together(note('c'), tick), note('d')));
    step();
    EXPECT_EQ(notes, "aababcad");
}

TEST_F(ActionTest, RepeatsAndTimersKeepTimeOverALongRun) {
    int rounds = 0, ticks = 0, steps = 0, spins = 0;
    // A round of 0.07 s is 4.2 steps, so the time left over must carry into the next round.
    // Starting each round on a fresh step would take 5 steps and give 84 rounds instead of 100.
    node->run(forever(sequence(delay(0.07f), call([&] { ++rounds; }))));
    node->run(forever(call([&] { ++spins; })));
    node->schedule("second", 1, [&] { ++ticks; });
    // Scheduling again under the same name must not add a second timer, or 14 ticks would be
    // counted.
    node->schedule("second", 1, [&] { ++ticks; });
    // An interval shorter than a step fires once per step and doesn't catch up.
    node->schedule("step", 0.0005f, [&] { ++steps; });
    step(59);
    EXPECT_EQ(ticks, 0);
    step(7 * 60 - 59);
    EXPECT_EQ((std::array{rounds, ticks, steps, spins}), (std::array{100, 7, 420, 420}));
}

TEST_F(ActionTest, ChangesStartFromWhatTheyFindAndLandExactly) {
    node->run(sequence(fadeTo(0.1f, 100), together(elasticOut(fadeIn(1)), backOut(scaleTo(1, 3)), tintTo(1, kRed))));
    node->run(moveBy(0.5f, {10, 0}));
    node->run(jumpBy(1, {0, 20}, 50, 2));
    wait(0.6f);
    // The group starts after 0.1 s, so at 0.6 s the tint is halfway from 255 to 0, and the scale
    // has overshot 3 before settling on it.
    EXPECT_NEAR(node->getColor().g, 127, 1);
    EXPECT_GT(node->getScaleX(), 3);
    wait(0.5f);
    EXPECT_EQ(node->getOpacity(), kOpaque);
    EXPECT_EQ(node->getScaleY(), 3);
    // The move and the jump run side by side, and their offsets add up.
    EXPECT_LT(distance(node->getPosition(), {10, 20}), 0.001f);
}

TEST_F(ActionTest, EasesLeanTheRightWayWithoutAJumpAtEitherEnd) {
    const Action move = moveBy(10, {100, 0});
    const struct {
        Action action;
        float atAQuarter;
    } kCases[] = {
        {easeIn(move, 2), 6.25f},   {easeOut(move, 2), 43.75f},     {easeInOut(move, 2), 12.5f},
        {sineOut(move), 38.27f},    {exponentialOut(move), 82.32f}, {backIn(move), -6.41f},
        {elasticOut(move), 91.16f}, {bounceOut(move), 47.27f},      {backIn(move).reversed(), -81.74f},
    };
    for (const auto& [action, atAQuarter] : kCases) {
        node->setPosition({});
        node->run(action);
        step();
        EXPECT_NEAR(node->getX(), 0, 1.5f) << atAQuarter;
        step(149);
        EXPECT_NEAR(node->getX(), atAQuarter, 0.01f);
        // This reaches step 599 of 600, just before the end, where a jump would show. The distance
        // is compared without its sign because the reversed move goes left.
        step(449);
        EXPECT_NEAR(std::abs(node->getX()), 100, 1.5f) << atAQuarter;
        node->stopAllActions();
    }
}

TEST_F(ActionTest, AKeptActionCanBeReusedReversedAndSpedUp) {
    Animation walk{{std::make_shared<SpriteFrame>(), std::make_shared<SpriteFrame>()}, 0.25f};
    const Action out = sequence(moveBy(0.5f, {30, 0}), animate(walk), note('a'));
    // One pass takes 0.5 s of moving and two frames of 0.25 s, so two passes last 2 s, or 0.5 s at
    // speed 4.
    EXPECT_FLOAT_EQ(speed(4, sequence(out, out)).getDuration(), 0.5f);

    node->run(speed(4, sequence(out, out)));
    wait(0.5f);
    EXPECT_EQ(notes, "aa");
    EXPECT_EQ(node->getFrame(), walk.frames.back());

    // The two passes ended at 60, so going back by 30 leaves 30. Doubling the speed fits the 1 s
    // into the wait.
    node->run(out.reversed(), 7);
    node->setActionSpeed(7, 2);
    wait(0.5f);
    EXPECT_FLOAT_EQ(node->getX(), 30);
    EXPECT_EQ(node->getFrame(), walk.frames.front());
}

TEST_F(ActionTest, StoppingByIdentityOrTagLeavesTheRestAndStoppingAllClearsAPause) {
    const Action first = note('a');
    node->run(first);
    node->run(note('b'), 0);
    node->run(note('c'));
    node->stopAction(first);
    // Zero is a tag like any other, and must not match the action that was run without one.
    node->stopActionByTag(0);
    step();
    EXPECT_EQ(notes, "c");

    node->addChild(Node::create())->run(note('d'));
    node->pauseActions();
    // An action added during the pause is held as well, then dropped by stopAllActions, while the
    // child's own action runs on.
    node->run(note('e'));
    step();
    node->stopAllActions();
    node->run(note('f'));
    step();
    EXPECT_EQ(notes, "cdf");
}

TEST_F(ActionTest, ACallbackMayRemoveAnAncestorAndNoneRunsOnWhatHasGone) {
    auto* child = node->addChild(Node::create());
    // A weak reference watches the node without keeping it alive.
    const Weak<Node> parent = node;
    child->run(sequence(call([&] {
                            node->removeFromParent();
                            notes += child->getParent() == parent ? 'a' : '?';
                        }),
                        note('x')));
    child->schedule("timer", 0, [&] { notes += 'y'; });
    scene->run(sequence(delay(0.1f), call(child, [&] { notes += 'z'; }), note('b')));
    wait(0.2f);
    EXPECT_EQ(notes, "ab");
    EXPECT_FALSE(parent);
}

TEST_F(ActionTest, ADetachedNodeKeepsItsActionsWhileRemovalFreesEvenOneThatHoldsItself) {
    const Weak<Node> watcher = node;
    node->after(0.1f, [this, self = Ref<Node>(node)] { notes += 'a'; });
    // The pending callback holds the node that holds it, so the node can be freed only if removal
    // drops its actions.
    node->after(9, [self = Ref<Node>(node)] {});
    node->detach();
    wait(1);
    EXPECT_EQ(notes, "");

    scene->addChild(node);
    wait(1);
    EXPECT_EQ(notes, "a");
    node->removeFromParent();
    step();
    EXPECT_FALSE(watcher);
}

} // namespace
