/*
 * Drives the title screen through launches, menus and windows, and checks what the session and the
 * storage hold afterwards. Tests usually store profiles first and then call toMenu(), since the
 * title picks its session from what is stored. From the menu, edit() and enterName() work the
 * profile windows, and a relaunch shows whether a choice was really stored or only lived in
 * memory. The last fixture measures the difficulty window's labels and runs once per language.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/StaticOptions.h"
#include "Classes/frontend/CCLogoSplash.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/frontend/TitleIntro.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/TableView.h"
#include "tests/support/SandboxFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using testing::ElementsAre;

namespace {

class TitleTest : public SandboxFixture {
protected:
    // The returned profile can be changed further, but a change reaches the storage with another
    // saveProfile(), as for Ben's 70 coins.
    static std::shared_ptr<CCProfile> storeProfile(const std::string& name) {
        const auto profile = CCProfile::create(name);
        profile->setTutorial(true);
        profile->saveProfile();
        return profile;
    }
    // A missing session becomes the word "nobody", so that tests can compare it as text without
    // touching a null pointer.
    static std::string playing() {
        const auto profile = CCSharedProfile::getSessionProfile();
        return profile ? profile->getProfileName() : "nobody";
    }

    /// The numbers of the names "Player NN" in view in a list, from the top down.
    static std::vector<int> numbersListed(const TableView& list) {
        // Climbs the parents until it meets the list or runs out of them, so a profile name shown
        // elsewhere on the screen is not counted.
        const auto inList = [&](const Node* node) {
            while (node && node != &list) node = node->getParent();
            return node != nullptr;
        };
        std::vector<std::pair<float, int>> shown;
        for (const Sight& sight : sights::all()) {
            if (sight.name.starts_with("Player ") && inList(sight.node)) {
                // Heights grow upwards, so they are negated to make an ascending sort run from the
                // top: rows at 300 and 200 become -300 and -200. The prefix "Player " is 7
                // characters long, and stoi reads the rest as decimal, so "Player 09" gives 9.
                shown.emplace_back(-sight.bounds.y, std::stoi(sight.name.substr(7)));
            }
        }
        std::ranges::sort(shown);
        std::vector<int> numbers;
        for (const auto& [height, number] : shown) numbers.push_back(number);
        return numbers;
    }

    testing::AssertionResult toMenu() { return run("until \"START\"\n wait 1"); }
    testing::AssertionResult enterName(const std::string& name) {
        // Typing needs the field to be chosen first; if either step fails, OK is not pressed and
        // the caller gets a failure.
        if (!player.tapFrame("background_editor_perfil.png") || !player.type(name)) return did(false);
        return run("wait 0.2\n tap \"OK\"");
    }
    testing::AssertionResult edit(const std::string& name) {
        player.tapFrame("boton_perfil.png");
        const auto row = sights::findText(name);
        // The edit button has no text to find, so it is tapped by its column, at the height of the
        // name in the same row. For a name not in view the height is 0, and the wait for the
        // window below reports the failure.
        player.tap({245, row ? row->bounds.centre().y : 0});
        return run("until \"EDIT PROFILE\" 1");
    }
};

TEST_F(TitleTest, ANewcomerMakesAProfileThatARelaunchFinds) {
    // Accents, quotes, a format specifier and a slash: characters that could break the name in
    // storage, in a request or in formatted text.
    const std::string name = "Íñigo \"5%s\"/x";
    ASSERT_TRUE(run("until \"LOADING\"\n until \"NEW PROFILE\"\n tap \"OK\"\n tap \"SUPER MEMORY\""));
    ASSERT_TRUE(enterName(name));
    ASSERT_TRUE(run("until \"Creating profile\" 0"));
    // The window closes when the profile has been made, so the relaunch waits for that.
    ASSERT_TRUE(did(player.until([] { return !shows("NEW PROFILE"); })));

    ASSERT_TRUE(player.relaunch());
    ASSERT_TRUE(toMenu());
    EXPECT_TRUE(shows(name));
    EXPECT_EQ(CCSharedProfile::getDifficulty(), Difficulty::Hard);
    EXPECT_NE(CCSharedProfile::getSessionProfile()->getServerSessionId(), "");
}

TEST_F(TitleTest, WithoutAProfileStartOffersToMakeOne) {
    ASSERT_TRUE(
        run("until \"NEW PROFILE\"\n back\n tap \"START\"\n until \"CREATE PROFILE\" 0\n tap \"YES\"\n until \"NEW "
            "PROFILE\" 0"));
}

TEST_F(TitleTest, NamesThatWouldHarmOtherSavesAreRefusedWithTheirReason) {
    const std::string taken = "That profile name already exist, please choose another one.";
    const std::string comma = "That name cannot be used, please choose another one without commas.";
    const std::string kept = "The game keeps that name for its own settings, please choose another one.";
    // Each name is paired with the reason that must be shown. "music,x" both holds a comma and
    // starts like a kept name, and the comma is the reason given.
    const std::pair<std::string, std::string> refusals[] = {
        {"Ana", taken}, {"a,b", comma}, {"music,x", comma}, {"profiles", kept}, {"music", kept}, {"fbImage_1", kept},
    };
    storeProfile("Ana");
    ASSERT_TRUE(toMenu());
    ASSERT_TRUE(run("tap frame boton_perfil.png\n tap \"NEW PROFILE\""));
    // The window for the name is still open after CLOSE, so the next name can be typed without
    // opening it again.
    for (const auto& [name, reason] : refusals) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(enterName(name));
        ASSERT_TRUE(run("until \"ERROR\" 0"));
        EXPECT_TRUE(shows(reason));
        ASSERT_TRUE(run("tap \"CLOSE\""));
    }
    EXPECT_THAT(CCSharedProfile::loadProfileList(), ElementsAre("Ana"));

    // A name that merely resembles a kept one is accepted.
    ASSERT_TRUE(enterName("Musica"));
    ASSERT_TRUE(did(player.until([] { return !shows("NEW PROFILE"); })));
    EXPECT_THAT(CCSharedProfile::loadProfileList(), ElementsAre("Ana", "Musica"));
}

TEST_F(TitleTest, ARenamedProfileKeepsItsGoldAndBecomesTheDefault) {
    storeProfile("Ana");
    const auto rich = storeProfile("Ben");
    rich->setCoins(70);
    rich->saveProfile();
    storeProfile("Cy");
    ASSERT_TRUE(toMenu());
    ASSERT_TRUE(edit("Ben"));
    ASSERT_TRUE(enterName("Benito"));
    // The renamed profile moves to the end of the list instead of keeping Ben's middle place. None
    // of the others was given coins, so the 70 below show that the default is Benito.
    EXPECT_THAT(CCSharedProfile::loadProfileList(), ElementsAre("Ana", "Cy", "Benito"));
    EXPECT_EQ(CCSharedProfile::loadDefaultProfile()->getCoins(), 70);
}

TEST_F(TitleTest, OnlyDeletingThePlayingProfileEndsItsSession) {
    for (const char* name : {"Ana", "Ben", "Cy"}) storeProfile(name);
    // Deleting leads back to the list of profiles. The first use adds "back", because edit()
    // starts from the menu; the second stays there to choose Cy.
    const std::string deleteIt = "tap \"DELETE PROFILE\"\n tap \"YES\"\n until \"PROFILES\" 0\n";
    ASSERT_TRUE(toMenu());
    ASSERT_TRUE(edit("Ben"));
    ASSERT_TRUE(run(deleteIt + "back"));
    EXPECT_EQ(playing(), "Ana");

    ASSERT_TRUE(edit("Ana"));
    ASSERT_TRUE(run(deleteIt));
    EXPECT_EQ(playing(), "nobody");
    ASSERT_TRUE(run("tap \"Cy\""));
    EXPECT_EQ(playing(), "Cy");
    EXPECT_EQ(CCLogoSplash::loadProfiles().at(""), CCSharedProfile::getSessionProfile());
}

TEST_F(TitleTest, TheWheelScrollsTheProfileListBetweenItsEndsAndChoosesNoProfile) {
    for (int number = 1; number <= 12; ++number) storeProfile(fmt::format("Player {:02}", number));
    ASSERT_TRUE(toMenu());
    const std::string before = playing();
    ASSERT_TRUE(run("tap frame boton_perfil.png\n wait 1"));
    const auto* table = sights::node<TableView>();
    ASSERT_TRUE(table);
    const Vec2 over = sights::centreOf(table);
    EXPECT_THAT(numbersListed(*table), ElementsAre(1, 2, 3, 4));

    input().wheel(over, -3);
    EXPECT_THAT(numbersListed(*table), ElementsAre(4, 5, 6, 7));
    // Four of the twelve rows fit, so the list can move by 8. It has moved by 3, and ten more
    // clicks would make 13; it must stop with 9 to 12 in view.
    for (int click = 0; click < 10; ++click) input().wheel(over, -1);
    player.wait(1);
    EXPECT_THAT(numbersListed(*table), ElementsAre(9, 10, 11, 12));
    input().wheel(over, 20);
    EXPECT_THAT(numbersListed(*table), ElementsAre(1, 2, 3, 4));

    // A choice made by mistake would need a moment to close the window and change the session.
    player.wait(1);
    EXPECT_TRUE(shows("PROFILES"));
    EXPECT_EQ(playing(), before);
}

TEST_F(TitleTest, TheDifficultyWindowChangesTheStoredAndThePlayingProfile) {
    storeProfile("Ana");
    emptyStage()->addChild(routes::difficultyEditor("Ana"));
    ASSERT_TRUE(run("tap \"NO STRESS\"\n tap \"OK\"\n wait 1.1"));
    EXPECT_FALSE(shows("DIFFICULTY"));
    EXPECT_EQ(CCSharedProfile::getDifficulty(), Difficulty::Zen);
    EXPECT_EQ(CCProfile::create("Ana")->getDificulty(), Difficulty::Zen);
}

TEST_F(TitleTest, TheBirdFliesAtTwoLaunchesAndTheBackKeySkipsIt) {
    storeProfile("Ana");
    // The relaunch at the end of a pass carries the count of flights into the next one, so the
    // order of the values matters. The first press of the back key skips the intro, and the second
    // must not bring up the question about quitting.
    for (const bool bird : {true, true, false}) {
        ASSERT_TRUE(run("open title\n wait 0.5"));
        EXPECT_EQ(sights::node<TitleIntro>()->isBirdIntroRunning(), bird);
        ASSERT_TRUE(run("back\n back\n until \"START\" 2.5\n wait 5"));
        EXPECT_FALSE(shows("really"));
        ASSERT_TRUE(player.relaunch());
    }
}

TEST_F(TitleTest, TheSpareEndingsAlsoLeadToTheMenu) {
    // These two steps are called directly on the running intro, to show that it reaches the menu
    // from them as well.
    for (const auto ending : {&TitleIntro::pajaroCambiaStep2, &TitleIntro::brillo_effect_step1}) {
        ASSERT_TRUE(run("open title\n wait 1"));
        (sights::node<TitleIntro>()->*ending)();
        ASSERT_TRUE(run("until \"START\" 5"));
    }
}

TEST_F(TitleTest, MusicSwitchedOffStaysOffAfterARelaunch) {
    storeProfile("Ana");
    ASSERT_TRUE(toMenu());
    EXPECT_TRUE(audio().isMusicPlaying());
    ASSERT_TRUE(
        run("tap frame icono_ajustes.png\n until \"OPTIONS\"\n tap frame icono_musica.png\n wait 1\n tap 5 475"));
    ASSERT_TRUE(player.relaunch());
    ASSERT_TRUE(toMenu());
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(StaticOptions::instance().soundOn);
}

TEST_F(TitleTest, TheRatingIsAskedForOnlyByACountThatHasBeenStarted) {
    // Opening the title moves a started count on, as from 9 to 10, and a count already at 10
    // brings the question. NO stores 0 and YES stores -1, and the first two cases show that both
    // values then stay as they are, without a question.
    const struct {
        int before;
        const char* answer;
        int after;
    } kCases[] = {{0, "", 0}, {-1, "", -1}, {9, "", 10}, {10, "tap \"NO\"", 0}, {10, "tap \"YES\"", -1}};
    for (const auto& [before, answer, after] : kCases) {
        settings().setInt("open_count", before);
        ASSERT_TRUE(run(std::string("open title\n until \"START\"\n") + answer));
        EXPECT_EQ(settings().getInt("open_count"), after);
    }
}

TEST_F(TitleTest, OnlyTheFirstStartOfARunShowsAnAd) {
    const auto profile = storeProfile("Ana");
    profile->setInterstitialCounter(2);
    profile->saveProfile();
    ASSERT_TRUE(toMenu());
    ASSERT_TRUE(run("tap \"START\"\n wait 1"));
    // A second after the tap the game has still not started, because the ad comes first; the next
    // scene arrives later, and the counter is back at 0.
    EXPECT_EQ(director().getSceneCount(), 1);
    ASSERT_TRUE(did(player.until([] { return director().getSceneCount() == 2; })));
    EXPECT_EQ(CCSharedProfile::getSessionProfile()->getInterstitialCounter(), 0);

    // The counter is now higher than the 2 that brought the ad, so it cannot be the reason why the
    // second start goes straight to the next scene.
    CCSharedProfile::getSessionProfile()->setInterstitialCounter(5);
    director().popToRootScene();
    ASSERT_TRUE(run("wait 1\n tap \"START\""));
    EXPECT_EQ(director().getSceneCount(), 2);
}

TEST_F(TitleTest, RefusingAnUpdateQuitsOnlyWhenItIsRequired) {
    ASSERT_TRUE(run("open title\n until \"START\""));
    // The optional update comes first, because refusing the required one quits the game.
    for (const bool required : {false, true}) {
        const auto answer = ServerAnswer::parse(required ? R"({"update":1,"force":1})" : R"({"update":1})");
        // Hands the scene an answer as if the server had sent it. The pointer leads into the local
        // answer, which outlives the call.
        sights::node<PresentationScene>()->HTTPResult(ServerControl::ServerRequest::VersionCheck, &*answer);
        ASSERT_TRUE(run(required ? "tap \"EXIT\"" : "tap \"CONTINUE\""));
        EXPECT_EQ(player.hasQuit(), required);
    }
}

TEST_F(TitleTest, TheBackKeyAsksBeforeQuitting) {
    // Two presses in a row leave the game running; it takes YES after a third to end it.
    ASSERT_TRUE(run("open title\n until \"START\"\n back\n back\n wait 1"));
    EXPECT_FALSE(player.hasQuit());
    ASSERT_TRUE(run("back\n tap \"YES\"\n wait 0.1"));
    EXPECT_TRUE(player.hasQuit());
}

/// The difficulty window, in each language.
class DifficultyLinesTest : public GameFixture, public testing::WithParamInterface<const char*> {
protected:
    // GetParam() is static, so it can be used here although the base class that offers it is
    // constructed after GameFixture.
    DifficultyLinesTest() : GameFixture({.language = GetParam()}) {}

    /// The labels that join two words with a dash: the difficulty lines, and the title of the chosen one.
    static std::vector<Sight> lines() {
        std::vector<Sight> found = sights::all();
        std::erase_if(found, [](const Sight& sight) { return sight.name.find(" - ") == std::string::npos; });
        return found;
    }
};

TEST_P(DifficultyLinesTest, TheWidestLineKeepsInsideTheFrameWhileItBreathes) {
    constexpr float kFrame = 8;
    emptyStage()->addChild(routes::difficultyEditor("Ana"));
    ASSERT_TRUE(run("wait 1"));
    const auto window = sights::findFrame("pop_up_window_clara.png");
    ASSERT_TRUE(window);
    std::vector<Sight> all = lines();
    // There is a line for each difficulty and also the title, hence more labels than difficulties.
    ASSERT_GT(std::ssize(all), kDifficultyCount);
    const Sight widest = std::ranges::max(all, {}, [](const Sight& line) { return line.bounds.width; });
    // Choosing the widest line makes it the one that grows and shrinks, which is the tightest case
    // for the frame.
    player.tap(widest.bounds.centre());

    for (int step = 0; step < 10; ++step) {
        player.wait(0.1f);
        // The labels are collected again at each of the ten steps, since a Sight keeps the bounds
        // it had when it was taken.
        for (const Sight& line : lines()) {
            EXPECT_GE(line.bounds.x, window->bounds.x + kFrame) << line.name;
            EXPECT_LE(line.bounds.right(), window->bounds.right() - kFrame) << line.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DifficultyLinesTest, testing::Values("en", "es"));

} // namespace
