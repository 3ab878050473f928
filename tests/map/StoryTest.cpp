/*
 * Plays the story sequences through the real director and checks when they report their end, how
 * they can be skipped and what their last choice leaves in the profile. begin() lays a story over
 * a Theatre, which counts the reports it gets and the input that gets past the story. The tests
 * then move time on with the player and look at what is shown. The offer after the credits is
 * judged by a newly created profile as well, not by the session's object.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/map/AnimationSequences.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

using Animations = AnimationSequences::Animations;

constexpr int kSequence = 15;

/// A screen that notes what a story over it reports and lets through.
struct Theatre final : Layer, CCSequenceListener {
    // A skipped story ends up here too, so a skip has to report the same kFinished step as a story
    // that was played out.
    void sequenceEnded(int sequence, int step) override {
        EXPECT_EQ(sequence, kSequence);
        EXPECT_EQ(step, kFinished);
        ++reports;
    }

    int reports = 0;
    int inputs = 0;
    // The comparison holds for every count from 1 up, so one expression both counts the touch and
    // returns true.
    Listener touches = listenToTouches({.began = [this](const Touch&) { return ++inputs > 0; }});
    Listener keys = listenToBackKey([this] { ++inputs; });
};

class StoryTest : public GameFixture {
protected:
    // Puts up a new Theatre with zero counts, so a test may call this in a loop. A failed ASSERT
    // in here leaves only this helper, not the test that called it.
    void begin(Animations kind, Ficha::AvatarType monster = {}) {
        ASSERT_TRUE(run("open title"));
        theatre = make<Theatre>();
        director().pushScene(Scene::with(theatre));
        theatre->addChild(AnimationSequences::create(kind, kSequence, theatre, monster));
        player.step();
    }

    static std::shared_ptr<CCProfile> stored() { return CCProfile::create("Player"); }

    Ref<Theatre> theatre;
};

TEST_F(StoryTest, TheArrivalEndsOnTheWholeMapAndReportsOnce) {
    begin(Animations::ARRIVE_THE_CASTLE);
    player.wait(16.6f);
    EXPECT_EQ(theatre->reports, 0);
    // The report has to fall between 16.6 and 17 seconds after the start.
    player.wait(0.4f);
    EXPECT_EQ(theatre->reports, 1);

    // The story still covers the screen after its report: a tap neither reaches the Theatre nor
    // makes it report again.
    player.tap({160, 240});
    player.wait(10);
    EXPECT_EQ(theatre->reports, 1);
    EXPECT_EQ(theatre->inputs, 0);
    const Rect map = sights::findFrame("Castillo_3_mapa_cubierto.png").value().bounds;
    EXPECT_NEAR(map.width, 320, 0.5f);
    EXPECT_NEAR(map.height, 480, 0.5f);
}

TEST_F(StoryTest, AnArrivalSkippedInAnyPictureNeverReportsAgain) {
    for (const float moment : {0.5f, 5.f, 8.f, 14.f}) {
        begin(Animations::ARRIVE_THE_CASTLE);
        player.wait(moment);
        // The 20 seconds outlast the 17 that the whole arrival takes, so a second report from its
        // regular end would be counted.
        ASSERT_TRUE(run("tap frame skip.png\nwait 20"));
        EXPECT_EQ(theatre->reports, 1) << moment;
    }
}

TEST_F(StoryTest, TheBackKeyLeavesEveryStoryButTheEnding) {
    for (const Animations kind : {Animations::ARRIVE_THE_CASTLE, Animations::END_VERSUS, Animations::END_GAME}) {
        begin(kind, Ficha::AvatarType::Roger);
        player.wait(5);
        EXPECT_EQ(showsFrame("final_mundo_pulpo.png"), kind == Animations::END_VERSUS);
        player.back();
        // The ending stays up and reports nothing, yet it still swallows the key: inputs has to be
        // 0 for all three stories.
        const bool leaves = kind != Animations::END_GAME;
        EXPECT_EQ(sights::node<AnimationSequences>() == nullptr, leaves);
        EXPECT_EQ(theatre->reports, leaves ? 1 : 0);
        EXPECT_EQ(theatre->inputs, 0);
    }
}

TEST_F(StoryTest, TheEndingCanBeSkippedOnlyFromTheCreditsAndGoesOnOnlyAfterThem) {
    begin(Animations::END_GAME);
    player.wait(33.4f);
    EXPECT_FALSE(showsFrame("skip.png"));
    player.wait(0.6f);
    EXPECT_TRUE(showsFrame("skip.png"));

    // A tap while the credits run must not bring the offer forward.
    ASSERT_TRUE(run("until \"For more detailed credits\" 60\ntap 160 160\nwait 1"));
    EXPECT_FALSE(shows("WANT MORE?"));
    ASSERT_TRUE(run("until \"CONTINUE\"\nwait 1"));
    EXPECT_FALSE(shows("For more detailed credits"));
    ASSERT_TRUE(run("tap \"CONTINUE\"\nuntil \"WANT MORE?\" 1"));
}

TEST_F(StoryTest, OnlyAYesToTheOfferStartsAHarderAdventure) {
    const struct {
        Difficulty played;
        std::string answer;
        Difficulty kept;
    } cases[] = {
        {Difficulty::Zen, "until \"in VERY EASY\" 1\ntap \"YES\"", Difficulty::VeryEasy},
        {Difficulty::Hard, "until \"in VERY HARD\" 1\ntap \"NO\"", Difficulty::Hard},
        {Difficulty::Easy, "until \"in NORMAL\" 1\nback", Difficulty::Easy},
        {Difficulty::VeryHard, "", Difficulty::VeryHard},
    };
    for (const auto& [played, answer, kept] : cases) {
        SCOPED_TRACE(answer);
        begin(Animations::END_GAME);
        const auto profile = CCSharedProfile::getSessionProfile();
        profile->setDificulty(played);
        // A mark of progress that shows afterwards whether the adventure was started afresh.
        profile->castleMapPoints[3][0] = PointType::CastlePassed;
        profile->saveProfile();

        // The skip button comes up between 33.4 and 34 seconds, so 35 is late enough to tap it.
        ASSERT_TRUE(run("wait 35\ntap frame skip.png\nwait 1\n" + answer + "\nwait 1"));
        EXPECT_NE(sights::node<PresentationScene>(), nullptr);
        EXPECT_EQ(theatre->reports, 1);
        EXPECT_EQ(stored()->getDificulty(), kept);
        // The castle point survives only where the difficulty stays as it was: Zen raised to
        // VeryEasy loses it, Hard answered with NO keeps it.
        EXPECT_EQ(stored()->castleMapPoints[3][0] == PointType::CastlePassed, kept == played);
    }
}

} // namespace
