// The monkey starts from every screen in turn, and whatever it does there, the game neither breaks nor leaks, and the
// player can always get out to the title or a map. A test's name holds its screen and seed, and a failure says how to
// replay it. Even seeds play in the sandbox, with a web service of their own; a replay gets one from quillmoor-server.
// For a long run: QUILLMOOR_SEEDS=1-20 QUILLMOOR_MONKEY_SECONDS=1800 drive-tests --gtest_filter='*Monkey*'

#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/core/CCProfile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/Seeds.h"
#include "tools/drive/Monkey.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace {

constexpr float kUsualSeconds = 90;

float secondsPerScreen() {
    const char* seconds = std::getenv("QUILLMOOR_MONKEY_SECONDS");
    return seconds ? std::strtof(seconds, nullptr) : kUsualSeconds;
}

/// Where the monkey starts; the seed picks the level, the monster and the castle's fight.
struct Start {
    const char* screen;
    std::vector<int> arguments;
};

Start startFor(std::string_view screen, int seed) {
    const int world = seed % CCProfile::kWorldCount;
    if (screen == "level") return {"level", {world, seed / CCProfile::kWorldCount % CCProfile::kLevelsPerWorld}};
    if (screen == "duel") return {"duel", {world}};
    if (screen == "castle-duel") return {"castle-duel", {seed % (CCProfile::kWorldCount + 1)}};
    return {screen.data(), {}};
}

using Parameters = std::tuple<std::string, int>;

class MonkeyTest : protected LocalWebService, public GameFixture, public testing::WithParamInterface<Parameters> {
protected:
    MonkeyTest() : GameFixture({.sandbox = inSandbox(), .webUrl = inSandbox() ? webUrl() : ""}, seed()) {}

    static int seed() { return std::get<1>(GetParam()); }
    static bool inSandbox() { return seed() % 2 == 0; }
};

TEST_P(MonkeyTest, NothingItDoesBreaksTheGameOrTrapsThePlayer) {
    const auto [screen, arguments] = startFor(std::get<0>(GetParam()), seed());
    const float seconds = secondsPerScreen();
    SCOPED_TRACE(fmt::format("replay: echo 'monkey {} {} {} {}' | quillmoor-drive --seed {}{} -", seconds, seed(),
                             screen, fmt::join(arguments, " "), seed(), inSandbox() ? " --sandbox" : ""));
    Monkey monkey(player, seed());
    EXPECT_TRUE(did(monkey.visit(screen, arguments, seconds)));
}

using MonkeyLeavingTest = GameFixture;

TEST_F(MonkeyLeavingTest, AScreenWithNoWayOutIsCaughtWithTheMovesThatLedThere) {
    emptyStage();
    Monkey monkey(player, 1);
    EXPECT_FALSE(monkey.leave(20));
    EXPECT_THAT(player.getError(), testing::HasSubstr("still held the player after 20 s"));
    EXPECT_THAT(player.getError(), testing::HasSubstr("back, to leave"));
}

/// The screens where the back key does nothing, each reached by play.
struct DeadEnd {
    const char* name;
    const char* script;
};
const DeadEnd kDeadEnds[] = {
    {"a level's results", "open level 0 0\nplay win"},
    {"a level's game over", "open level 0 0\nplay lose"},
    {"a duel's results", "open duel 0\nplay win"},
    {"a duel's game over", "open duel 0\nplay lose"},
};
/// Long enough for a player who knows the way out, and for what a won duel shows after it: the rewards and the camp.
constexpr float kPatienceWhereBackDoesNothing = 120;

TEST_F(MonkeyLeavingTest, KnowsTheWayOutOfEveryScreenWhereBackDoesNothing) {
    for (const auto& [name, script] : kDeadEnds) {
        for (const std::uint32_t seed : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("{}, the monkey's seed {}", name, seed));
            ASSERT_TRUE(run(script));
            player.back();
            player.wait(2);
            ASSERT_FALSE(isAtTitleOrMap());
            Monkey monkey(player, seed);
            EXPECT_TRUE(did(monkey.leave(kPatienceWhereBackDoesNothing)));
        }
    }
}

class MonkeyInTheSandboxTest : protected LocalWebService, public GameFixture {
protected:
    static constexpr std::uint32_t kSeed = 2591;

    MonkeyInTheSandboxTest() : GameFixture({.sandbox = true, .webUrl = webUrl()}, kSeed) {}
};

/// Notes whether a level's results were ever on screen.
struct ResultsWatcher : StepWatcher {
    void stepEnded() override { reached = reached || sights::node<CCEndLevelLayer>(); }

    bool reached = false;
};

// This run wins the level, and once stayed on its results, tapping everything but the GO arrow, for five minutes.
TEST_F(MonkeyInTheSandboxTest, LeavesALevelsResults) {
    const int firstLevel[] = {0, 0};
    ResultsWatcher watcher;
    player.watch(&watcher);
    Monkey monkey(player, kSeed);
    EXPECT_TRUE(did(monkey.visit("level", firstLevel, Monkey::kSecondsPerVisit)));
    player.watch(nullptr);
    EXPECT_TRUE(watcher.reached) << "the run no longer wins the level, so a seed that does must take its place";
    EXPECT_TRUE(isAtTitleOrMap());
}

const std::string kScreens[] = {"title",  "map",    "castle", "level", "duel",  "tutorial", "castle-duel",
                                "ending", "versus", "rest",   "shop",  "lobby", "tester"};

std::string nameOf(const testing::TestParamInfo<Parameters>& info) {
    std::string screen = std::get<0>(info.param);
    std::ranges::replace(screen, '-', '_');
    return fmt::format("{}_seed{}", screen, std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::Combine(testing::ValuesIn(kScreens), seedsToTry(2)), nameOf);

} // namespace
