/*
 * Runs the pit's physics with real boxes and checks how piles settle, when they reach the top line
 * and how boxes leave. Boxes are created at drop points and the world moves on only through
 * pit->step, so a test can look at the state between two steps. Removal has two stages, queueing
 * and the next step, and several tests depend on that gap.
 */
#include "tests/adventure/PitFixture.h"

#include <box2d/b2_body.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kStepsPerSecond = 60;
constexpr int kDuelPile = 15;

class BoxPitTest : public PitFixture {
protected:
    bool isAsleep() const {
        // An empty pit counts as asleep too.
        return std::ranges::none_of(pit->getBoxes(), [](PhysicsBox* box) { return box->getPhysicsBody()->IsAwake(); });
    }

    void expectAllInView() const {
        for (PhysicsBox* box : pit->getBoxes()) {
            EXPECT_TRUE((Rect{28, 90, 264, 330}.contains(box->getPosition()))) << box->getX() << ", " << box->getY();
            // A tap a fingertip away from the middle still lands on the box, however it lies.
            for (const Vec2 miss : {Vec2{-22, 0}, Vec2{22, 0}, Vec2{0, -22}, Vec2{0, 22}}) {
                EXPECT_EQ(pit->getBoxAt(box->getPosition() + miss), box);
            }
        }
    }

    /// Drops a level's round of boxes and waits for the next; true as soon as the pile rests on the top line.
    bool roundReachesTopLine(int boxes, int seconds) {
        for (int step = 0; step < seconds * kStepsPerSecond; ++step) {
            const Vec2 point = BoxPit::randomDropPoint();
            // One drop is tried every tenth step. With two boxes that means steps 0 and 10, and a
            // try is skipped when another box lies within 30 of the point, so a round may add
            // fewer.
            if (step % 10 == 0 && step / 10 < boxes && !pit->hasBoxNear(point, 30)) pit->createBox(nullptr, point);
            if (pit->hasBoxRestingOnTopLine()) return true;
            pit->step();
        }
        return false;
    }
};

TEST_F(BoxPitTest, ADuelsPileSettlesInViewOnEveryBackground) {
    for (int background = BoxPit::kTutorial; background <= 11; ++background) {
        SCOPED_TRACE(background);
        dig(BoxPit::Layout::duel(background));
        for (int id = 0; id < kDuelPile; ++id) pit->createBox(nullptr, BoxPit::randomDropPoint(), id);
        // Stops as soon as every body sleeps, or after 40 simulated seconds, which is 2400 steps.
        for (int step = 0; step < 40 * kStepsPerSecond && !isAsleep(); ++step) pit->step(1.0f / kStepsPerSecond);
        EXPECT_TRUE(isAsleep());
        expectAllInView();
    }
}

TEST_F(BoxPitTest, ANeglectedPileComesToRestOnTheTopLineInEveryWorld) {
    for (int world = 0; world <= kVolcano; ++world) {
        SCOPED_TRACE(world);
        digLevel(world);
        bool reached = false;
        while (!reached && pit->getBoxCount() < 50) reached = roundReachesTopLine(2, 5);
        EXPECT_TRUE(reached);
        EXPECT_GT(pit->getBoxCount(), 22) << "boxes that only fall through the line must not count";
    }
}

TEST_F(BoxPitTest, ADuelsBoxNeverStartsInsideAnother) {
    dig(BoxPit::Layout::duel(kField));
    // All three ask for the same point. Each one that would overlap is raised by 96: 200, then
    // 296, then 392.
    for (int id = 0; id < 3; ++id) pit->createBox(nullptr, {160, 200}, id);
    EXPECT_FLOAT_EQ(pit->getBox(1)->getY(), 296);
    EXPECT_FLOAT_EQ(pit->getBox(2)->getY(), 392);
    EXPECT_EQ(pit->getBox(3), nullptr);
}

TEST_F(BoxPitTest, ABoxQueuedSeveralTimesLeavesOnceAtTheNextStep) {
    digLevel(kField);
    // The Ref keeps the box alive after the pit lets go of it, so its parent can still be read.
    const Ref<PhysicsBox> box = boxOf(ingredient());
    pit->queueRemovalOfAll();
    pit->queueRemovalOfAll();
    pit->queueRemoval(box);
    // Queued boxes vanish from the list at once but stay on the screen until the next step.
    EXPECT_THAT(pit->getBoxes(), IsEmpty());
    EXPECT_EQ(box->getParent(), screen);

    pit->step();
    EXPECT_EQ(box->getParent(), nullptr);
    // Queueing or removing a box that has already left must do nothing.
    pit->queueRemoval(box);
    pit->remove(box);
    pit->step();
    EXPECT_FALSE(box->isInBounds(kOnTheFloor));
}

TEST_F(BoxPitTest, AQueuedBoxIsHarmlessWhileTheWorldStandsStill) {
    digLevel(kField);
    boxOf(CCBoxContent::createSpecial(ContentType::LifeTrap, Vec2{}, this))->open(true, true);
    pit->queueRemovalOfAll();
    // Long enough for the trap to finish opening and act, had queueing not stopped it after its
    // first report.
    player.wait(2);
    EXPECT_THAT(reports, ElementsAre(Status::Opening));
    EXPECT_THAT(effects, IsEmpty());
}

TEST_F(BoxPitTest, ARetiredBoxCannotBeTappedButStillCarriesThePile) {
    digLevel(kField);
    const Ref<PhysicsBox> lower = boxOf(nullptr);
    const Ref<PhysicsBox> upper = boxOf(nullptr, kOnTheFloor + Vec2{0, 60});
    pit->retire(lower);
    for (int step = 0; step < kStepsPerSecond; ++step) pit->step();
    // If the retired box no longer held the pile up, the upper one would have dropped to this
    // point within the second and been found here.
    EXPECT_EQ(pit->getBoxAt(kOnTheFloor), nullptr);

    pit->remove(lower);
    for (int step = 0; step < kStepsPerSecond; ++step) pit->step();
    // With its support gone, the upper box has fallen the 60 units to the floor.
    EXPECT_EQ(pit->getBoxAt(kOnTheFloor), upper.get());
}

} // namespace
