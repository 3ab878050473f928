/*
 * Plays the avatar's spells, reactions and glances on an empty stage and checks them by simulated
 * time. The fixture is itself the spell observer: the avatar reports each status to it, and
 * secondsUntil measures how long one takes to arrive. Poses are read from the names of the
 * pictures on show. SetUp waits for Ready, so each test begins after the entrance.
 */
#include "Classes/adventure/Avatar.h"

#include "Classes/core/StaticOptions.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class AvatarTest : public GameFixture, public Watchable, public AvatarSpellObserver {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StaticOptions::instance().soundOn = true;
        Layer* screen = emptyStage();
        avatar = screen->addChild(Avatar::create(this));
        avatar->setPosition({100, 100});
        avatar->appearAnimation();
        EXPECT_EQ(pose(), "");
        secondsUntil(SpellStatus::Ready);
    }
    void spellCasted(SpellStatus status) override { reports.push_back(status); }

    double secondsUntil(SpellStatus status) {
        const double start = player.getSeconds();
        // Old reports are dropped first, so a status that came earlier cannot end the wait at
        // once.
        reports.clear();
        EXPECT_TRUE(player.until([&] { return std::ranges::count(reports, status) > 0; }));
        return player.getSeconds() - start;
    }
    static std::string pose() {
        for (const Sight& sight : sights::all()) {
            if (sight.name.starts_with("Avatar_")) return sight.name;
        }
        return "";
    }
    std::string poseSoon() {
        // Gives the new animation time to put up its first frame.
        player.wait(0.1f);
        return pose();
    }

    Avatar* avatar = nullptr;
    std::vector<SpellStatus> reports;
};

TEST_F(AvatarTest, SpellsReportOnTime) {
    avatar->throwGrenade();
    EXPECT_NEAR(secondsUntil(SpellStatus::BombExploded), 1.48, 0.05);
    player.wait(1);

    avatar->viewContentSpell();
    EXPECT_NEAR(secondsUntil(SpellStatus::XRayOn), 0.5, 0.05);
    EXPECT_EQ(audio().countLoops(), 1);
    avatar->viewContentSpell();
    // 6.5 is the half second until the rays are on plus six seconds. If the first x-ray still
    // ended on its own time, the report would come about half a second early.
    EXPECT_NEAR(secondsUntil(SpellStatus::XRayOff), 6.5, 0.05) << "a second x-ray has its own six seconds";
    EXPECT_EQ(audio().countLoops(), 0);

    avatar->freezeTimeSpell();
    secondsUntil(SpellStatus::TimeStopOn);
    // Resetting the avatar does not cut the time stop short: its end still comes five seconds
    // after its start.
    avatar->reset();
    EXPECT_NEAR(secondsUntil(SpellStatus::TimeStopOff), 5, 0.05);
}

TEST_F(AvatarTest, ASpellHoldsReactionsBackAndALossDefusesTheBomb) {
    avatar->throwGrenade();
    avatar->startPairingSuccessAnimation();
    EXPECT_THAT(poseSoon(), testing::HasSubstr("bomba"));
    player.wait(0.8f);
    // About 0.9 seconds have passed since the throw, so the bomb, due at 1.48, has not exploded
    // yet. The three seconds that follow would show it if it did.
    avatar->startGameOverAnimation();
    reports.clear();
    player.wait(3);
    EXPECT_THAT(reports, testing::IsEmpty());
    EXPECT_THAT(pose(), testing::HasSubstr("derrota"));

    avatar->reset();
    avatar->startPairingSuccessAnimation();
    EXPECT_THAT(poseSoon(), testing::HasSubstr("alegre"));
}

TEST_F(AvatarTest, ItLooksTowardsATouchUnlessItIsBusy) {
    for (const auto& [point, frame] : {std::pair{Vec2{100, 400}, "miraarriba"},
                                       {{300, 110}, "miralado"},
                                       {{300, 150}, "mira30"},
                                       {{300, 400}, "miradiagonal"}}) {
        avatar->lookAtPoint(point);
        // This glance comes while the first is still playing and must be ignored, so the frame
        // checked below belongs to the first point.
        avatar->lookAtPoint({0, 400});
        EXPECT_THAT(poseSoon(), testing::HasSubstr(frame));
        player.wait(1);
    }
    // Only about 14 units from the avatar at (100, 100), too near for a glance, so an ordinary
    // pose is expected.
    avatar->lookAtPoint({110, 110});
    EXPECT_THAT(poseSoon(), testing::MatchesRegex("Avatar_[0-9].png"));
}

} // namespace
