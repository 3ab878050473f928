/*
 * Runs short scripts through the player and checks what they print, what they leave on screen or
 * on disk, and the error kept when one fails. A failed run returns false and leaves its reason
 * with the player, while the output of commands gathers in printed. The last test needs a process
 * of its own, because a missing picture ends the run.
 */
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/storage/Files.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

#include <cstdio>

using namespace engine;
using testing::HasSubstr;

namespace {

using ScriptTest = GameFixture;

TEST_F(ScriptTest, AFailureNamesItsLine) {
    for (const std::string line : {"dance", "wait soon", "tap 1", "tap 1 2 3", "tap \"Nowhere\"", "until \"Never\" 1",
                                   "open cellar", "open level 99 0", "play", "type \"x\"", "wheel 1 2 0.5",
                                   "wheel 1 2 1000", "wheel 1 2 -2147483648", "shot /no/such/folder.png"}) {
        EXPECT_FALSE(run("# A comment\n\n" + line));
        EXPECT_THAT(player.getError(), HasSubstr("line 3: " + line));
    }
}

TEST_F(ScriptTest, SettingsKeepTheRestOfTheLineAndOutliveARelaunch) {
    ASSERT_TRUE(run("set note {\"a\": 1} é\nwait 0.1"));
    ASSERT_TRUE(player.relaunch());
    ASSERT_TRUE(run("get note"));
    EXPECT_EQ(printed.str(), "{\"a\": 1} é\n");
}

TEST_F(ScriptTest, OnlyWhatIsInViewIsDumpedAndAShotIsTwiceTheDesignSize) {
    auto* screen = emptyStage();
    screen->addChild(labels::plain("Seen", 16))->setPosition({100, 200});
    screen->addChild(labels::plain("Faded", 16))->setOpacity(0);
    screen->addChild(labels::plain("Away", 16))->setPosition({-100, 0});

    const auto file = files().getSaveFolder() / "shot.png";
    ASSERT_TRUE(run("dump\nshot " + file.string()));
    // The position may print as 99.9 through rounding. The last dot of the pattern matches the
    // line break that ends the dump.
    EXPECT_THAT(printed.str(), testing::MatchesRegex(
                                   R"(\[\{"text":"Seen","x":(99\.9|100\.0),"y":[0-9.]+,"w":[0-9.]+,"h":[0-9.]+\}\].)"));
    const auto shot = Image::decode(readWholeFile(file).value());
    EXPECT_EQ(std::pair(shot->width, shot->height), std::pair(640, 960));
}

TEST_F(ScriptTest, UntilWaitsForAButtonToTakeATapAndForALabelOnlyToShow) {
    auto* screen = emptyStage();
    screen->addChild(labels::plain("Faint words", 16))->setOpacity(kOpaque / 2);
    auto* button = screen->addChild(buttons::brown(1, "Fading", nullptr));
    button->setOpacity(kOpaque / 2);
    EXPECT_TRUE(run("until \"Faint words\" 1"));
    // At half opacity the button is seen but takes no tap, so this waits out its second and fails,
    // though a label just as faint was enough.
    EXPECT_FALSE(run("until \"Fading\" 1"));
    EXPECT_THAT(player.getError(), HasSubstr("showed \"Fading\", but took no tap"));
    button->setOpacity(kOpaque);
    EXPECT_TRUE(run("until \"Fading\" 1"));

    // The credits' button fades in after them, and a tap as soon as it shows must count.
    EXPECT_TRUE(run("open ending\nuntil \"CONTINUE\" 120\ntap \"CONTINUE\"\nuntil \"WANT MORE?\" 2"));
}

// The sprite's own call never returns, as in the game.
TEST(ScriptedPlayerDeathTest, AMissingPictureEndsTheRunAtOnce) {
    // This style runs the test program afresh for the child, instead of going on from a fork that
    // may lack the parent's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    {
        const ScriptedPlayer player({});
        ASSERT_TRUE(player.isReady()) << player.getError();
    }
    const auto askForAUnicorn = [] {
        ScriptedPlayer player({});
        player.launch();
        Sprite::create("unicorn.png");
        // If the call did return, this line would follow the error message, and the pattern's
        // closing $ would no longer match.
        std::fputs("the sprite was made\n", stderr);
    };
    EXPECT_EXIT(askForAUnicorn(), testing::ExitedWithCode(1), "missing or damaged resource: unicorn\\.png\n$");
}

} // namespace
