/*
 * Makes saving fail on disk and checks what the player is told and what is stored in the end. A
 * folder put in the place of the settings journal makes writes fail; the tests then save through
 * the session profile or flush the settings directly, let frames pass and count the notices on the
 * director's overlay. The second test needs no failure: it shows a notice by hand and taps on it.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/ui/SaveNotice.h"
#include "engine/storage/Settings.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kBeginning = "The game could not be saved";

class SaveNoticeTest : public GameFixture {
protected:
    // Also clears up after an assertion that stopped a test while saves were still refused.
    void TearDown() override { refuseSaves(false); }

    /// A folder in which no journal can be made refuses every save until it can again.
    static void refuseSaves(bool refused) {
        const auto journal = settings().folder() / (std::string(Settings::kFileName) + "-journal");
        if (refused) {
            std::filesystem::create_directory(journal);
        } else {
            // Is no error when nothing is there, so it can be called without a refusal before it.
            std::filesystem::remove(journal);
        }
    }

    static std::vector<SaveNotice*> notices() { return sights::nodes<SaveNotice>(director().getOverlay()); }
};

TEST_F(SaveNoticeTest, ALastingFailureIsToldOnceAndWhatWasNotStoredIsKept) {
    ASSERT_TRUE(run("open map"));
    const auto profile = CCSharedProfile::getSessionProfile();
    refuseSaves(true);
    profile->setCoins(120);
    profile->saveProfile();
    player.step();
    ASSERT_THAT(notices(), testing::SizeIs(1));
    SaveNotice* const told = notices().front();
    EXPECT_TRUE(sights::findText(kBeginning)) << sights::toJson(sights::all());

    for (int save = 0; save < 3; ++save) {
        profile->saveProfile();
        player.wait(1);
    }
    EXPECT_THAT(notices(), ElementsAre(told));
    // Long enough for the notice to go. The save after it fails too, but the failure has lasted
    // all along, so no second notice may appear.
    player.wait(10);
    profile->saveProfile();
    player.wait(1);
    EXPECT_THAT(notices(), IsEmpty());

    refuseSaves(false);
    // Stores the 120 coins refused earlier and ends the failure, so the one further down counts as
    // new.
    profile->saveProfile();
    ASSERT_TRUE(did(player.relaunch()));
    EXPECT_EQ(CCSharedProfile::loadDefaultProfile()->getCoins(), 120);

    player.launch();
    refuseSaves(true);
    settings().setString("saved", "again");
    settings().flush();
    player.step();
    EXPECT_THAT(notices(), testing::SizeIs(1)) << "a new failure after a stored save is told again";
}

TEST_F(SaveNoticeTest, TouchesGoThroughToTheScreen) {
    Layer* screen = emptyStage();
    int touches = 0;
    const Listener listening = screen->listenToTouches({.began = [&touches](const Touch&) { return ++touches > 0; }});
    const SaveNotice* notice = SaveNotice::show(Settings::Failure::Busy);
    player.tap(sights::centreOf(notice));
    EXPECT_EQ(touches, 1);
}

} // namespace
