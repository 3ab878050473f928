/*
 * Plays one free duel by script, from the character selector to the win and back again, then
 * checks what of it was kept in the profile.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "tests/support/GameFixture.h"

namespace {

using FreeDuelPlayTest = GameFixture;

TEST_F(FreeDuelPlayTest, IsChosenWonAndStoredAndLeadsBackToTheSelector) {
    ASSERT_TRUE(
        run("open versus\nwait 1\ntap frame selector_reradu.png\nwait 1\n"
            "tap frame icono_go.png"));
    ASSERT_TRUE(did(player.until([] { return sights::node<CCGameVersusGUI>() != nullptr; })));
    ASSERT_TRUE(run("play win"));
    ASSERT_TRUE(did(player.untilFrame("icono_go.png", 60)));
    ASSERT_TRUE(run("wait 2\ntap frame icono_go.png\nuntil \"SELECT CHARACTER\""));

    // Created anew under the session's name, so the checks do not read the session's own object.
    const auto stored = CCProfile::create(CCSharedProfile::getSessionProfile()->getProfileName());
    EXPECT_GT(stored->getActiveAvatar()->getExperience(), 0);
    EXPECT_EQ(stored->getVersusOption(), CCProfile::Status::Done);
    // A win outside the journey must leave the first world's lock as it was.
    EXPECT_EQ(stored->worldMapPoints[0][CCProfile::kLockSlot].state, PointType::LockClosed);
}

} // namespace
