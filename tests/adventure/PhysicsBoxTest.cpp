/*
 * Follows single boxes as they open, shut, vanish, burst and show signs. A test digs a pit, puts
 * boxes into it and commands them directly, while player.wait lets the animations and the heat go
 * on. What the boxes report gathers in `reports`, whose whole content is compared, so a report too
 * many fails as surely as a missing one.
 */
#include "tests/adventure/PitFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PhysicsBoxTest = PitFixture;
using enum PhysicsBox::Status;

// Three calls must leave no report: closing a shut box, opening one that is already opening, and
// opening a blocked one. The blue selector proves that the ignored second call did not change the
// colour either.
TEST_F(PhysicsBoxTest, OpensAndClosesAndIgnoresWhatDoesNotSuitItsStatus) {
    digLevel(kField);
    const Ref<PhysicsBox> box = boxOf(ingredient());
    box->close();
    box->open(true, true);
    box->open(true, false);
    EXPECT_TRUE(showsFrame("selector_azul.png"));
    box->close();
    box->open(true, false);
    player.wait(0.3f);
    EXPECT_TRUE(showsFrame("selector_rojo.png"));
    EXPECT_FALSE(showsFrame("selector_azul.png"));
    box->close();
    player.wait(0.3f);
    box->setBlocked(true);
    box->open(true, true);
    EXPECT_THAT(reports, ElementsAre(Opening, Closing, Opening, Open, Closing, Closed));
}

TEST_F(PhysicsBoxTest, VanishesOnceHoweverOftenItIsTold) {
    digLevel(kField);
    const Ref<PhysicsBox> box = boxOf(ingredient());
    box->disappear(true);
    // The vanishing is still under way here, and nothing told to the box from now on may add a
    // second report.
    player.wait(0.35f);
    EXPECT_THAT(reports, IsEmpty());
    box->disappear(false);
    player.wait(0.2f);
    box->disappear(false);
    box->markOpen();
    box->explode();
    player.wait(1);
    EXPECT_THAT(reports, ElementsAre(Gone));
}

TEST_F(PhysicsBoxTest, AHotBoxBurstsUnlessItIsOpenPausedOrVanishing) {
    digLevel(kVolcano);
    const Ref<PhysicsBox> shut = boxOf(ingredient());
    const Ref<PhysicsBox> opened = boxOf(ingredient());
    const Ref<PhysicsBox> vanished = boxOf(ingredient());
    // Just too short to burst a box, yet most of the heat it can take.
    player.wait(4.9f);
    opened->open(true, true);
    vanished->disappear(true);
    pit->setHeating(false);
    player.wait(10);
    EXPECT_EQ(shut->getStatus(), Closed);

    // The heat already taken is not forgotten: of at most nine seconds, about four are left.
    pit->setHeating(true);
    // 4.9 and 4.8 seconds make 9.7, past the nine at most. The ten seconds without heating do not
    // count.
    player.wait(4.8f);
    EXPECT_EQ(shut->getStatus(), Exploded);
    EXPECT_EQ(opened->getStatus(), Open);
    EXPECT_EQ(vanished->getStatus(), Gone);

    // This box too has kept its first 4.9 seconds, and took no more while open.
    opened->close();
    player.wait(4.8f);
    EXPECT_EQ(opened->getStatus(), Exploded);
}

TEST_F(PhysicsBoxTest, AnOnlineBoxBurstsOnlyWhenTold) {
    dig(BoxPit::Layout::onlineDuel(kVolcano));
    const Ref<PhysicsBox> box = boxOf(nullptr);
    // Longer than the nine seconds in which a level's box would have burst.
    player.wait(10);
    EXPECT_THAT(reports, IsEmpty());
    box->explode();
    box->explode();
    player.wait(1);
    EXPECT_THAT(reports, ElementsAre(Exploded));
}

TEST_F(PhysicsBoxTest, ASignFlashesAndGoes) {
    digLevel(kField);
    const Ref<PhysicsBox> box = boxOf(nullptr);
    // Started without a pause between them, the signs replace one another, and the last is the one
    // to be seen.
    box->showBlockedByOtherUserAnimation();
    box->showBlockedUserFrostenAnimation();
    box->showBlockedUserSeaSickAnimation();
    player.wait(0.4f);
    EXPECT_TRUE(showsFrame("selector_mareado.png"));
    EXPECT_FALSE(showsFrame("selector_prohibido.png"));
    player.wait(0.7f);
    EXPECT_FALSE(showsFrame("selector_mareado.png"));
}

} // namespace
