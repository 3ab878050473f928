/*
 * Takes the bench's figures and puts each into the report, most of them beside a target. Launches
 * are measured in child processes; everything else runs in this process on a ScriptedPlayer. One
 * player goes through the table of parts with a FrameMeter watching, then travels between map and
 * level to see whether memory grows. Another goes through the same table with no meter, timed
 * against the clock. With the meter, a part that fails is reported and the next one still runs;
 * without it, the first failure ends the measurement.
 */
#include "tools/bench/Figures.h"

#include "engine/Engine.h"
#include "tools/bench/FrameMeter.h"
#include "tools/bench/Launches.h"
#include "tools/bench/Measures.h"
#include "tools/drive/ScriptedPlayer.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <optional>

namespace figures {
namespace {

// The targets
constexpr double kLogicAndListSeconds = 0.001;
constexpr int kMostDrawCalls = 40;
constexpr double kMostOverSdl = 1.25;
constexpr double kLongestSceneChangeSeconds = 0.1;
constexpr double kFirstFrameSeconds = 0.4;
/// What the title may hold, in MiB, beyond what an empty window on the same driver already does. Its pictures come to
/// some 18 MiB, so a title that held them twice would be over.
constexpr double kTitleMemoryOverWindow = 95;
constexpr double kMemoryAnywhere = 300;
/// What the memory may wander by, in MiB, without it being growth.
constexpr double kGrowthNoise = 2;
constexpr double kTimesRealTime = 200;

/// Both runs of the scenarios play the same game.
constexpr std::uint64_t kSeed = 1;
constexpr int kLaunchRuns = 3;
constexpr float kTitleShows = 1;
/// Trips before the memory is first read, so that whatever is loaded once is loaded.
constexpr int kWarmUpTrips = 10;
/// Drawing one step in so many still loads every picture of a trip.
constexpr int kTripDrawEvery = 20;
constexpr double kBytesPerMib = 1024 * 1024;

// A scenario and the heading it gets in the report. The parts run one after another on the same
// player, so each has to open its own first screen and cannot count on what the one before left
// showing.
struct Part {
    const char* title;
    bool (*play)(ScriptedPlayer&, const Thoroughness&);
};

constexpr Part kParts[] = {
    {"a level of the fourth world, played by its bot", scenarios::playLevel},
    {"the fourth world's duel, both fighters with level-3 spells", scenarios::fightDuel},
    {"the world map, half-way through the adventure, dragged about", scenarios::lookAtMap},
    {"the shop, both lists scrolled", scenarios::browseShop},
};

std::string milliseconds(double seconds) {
    return fmt::format("{:.2f} ms", seconds * 1000);
}

std::string mebibytes(double mib) {
    return fmt::format("{:.1f} MiB", mib);
}

// Answers one of the samples and never an average of two: of four, ceil(0.5 * 4) - 1 = 1 picks the
// second smallest.
double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

/// What the allocator has handed out and not had back.
double heapInUse() {
    // Large blocks that malloc maps on their own are missing from uordblks and counted in hblkhd,
    // so a big buffer shows only in the sum of the two.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMib;
}

// Needs at least one frame, which the caller checks: percentile answers 0 for an empty list, and
// zeros would meet every target here.
void addFrames(Report& report, const std::vector<FrameMeter::Frame>& frames) {
    std::vector<double> logicAndList, logic, list, whole, directly, overSdl;
    int mostDrawCalls = 0;
    for (const FrameMeter::Frame& frame : frames) {
        // Added up frame by frame, because the 99th percentile of the sums is not the sum of two
        // percentiles. The row with the separate times therefore need not add up to the judged
        // one.
        logicAndList.push_back(frame.logic + frame.building);
        logic.push_back(frame.logic);
        list.push_back(frame.building);
        whole.push_back(frame.whole);
        directly.push_back(frame.directly);
        // The ratio is taken within each frame and its median later, so a frame is compared with
        // its own replay. Dividing the two medians in the last row may give a slightly different
        // number.
        overSdl.push_back(frame.whole / frame.directly);
        mostDrawCalls = std::max(mostDrawCalls, frame.drawCalls);
    }
    // Of 250 frames this is index ceil(247.5) - 1 = 247 in rising order, so the two slowest are
    // let off.
    const double slowest = percentile(logicAndList, 0.99);
    report.add("logic + draw list, 99th percentile", milliseconds(slowest), "< 1 ms", slowest < kLogicAndListSeconds);
    report.add("  logic alone / draw list alone, 99th percentile",
               fmt::format("{} / {}", milliseconds(percentile(logic, 0.99)), milliseconds(percentile(list, 0.99))));
    // Judged by the worst frame, unlike the times: a single frame with 41 calls misses the target.
    report.add("draw calls, most in one frame", std::to_string(mostDrawCalls), fmt::format("<= {}", kMostDrawCalls),
               mostDrawCalls <= kMostDrawCalls);
    const double ratio = median(overSdl);
    report.add("whole frame / SDL alone, median", fmt::format("{:.2f}", ratio), fmt::format("<= {}", kMostOverSdl),
               ratio <= kMostOverSdl);
    report.add("  whole frame / SDL alone, median",
               fmt::format("{} / {}", milliseconds(median(whole)), milliseconds(median(directly))));
}

// Compares the memory before and after many trips. A trip that fails ends it at once with no
// growth row, and the caller reports the player's error.
bool roundTrips(Report& report, ScriptedPlayer& player, FrameMeter& meter, const Thoroughness& how) {
    // Stays in force after this method, until the meter starts another scenario.
    meter.drawEvery(kTripDrawEvery);
    const int warmUp = how.quick ? 1 : kWarmUpTrips;
    for (int trip = 0; trip < warmUp; ++trip) {
        if (!scenarios::goIntoLevelAndBack(player)) return false;
    }
    // Both readings come after the warm-up, so what the first trips load and keep is not taken for
    // growth.
    const double heapBefore = heapInUse();
    const double residentBefore = readMemory().resident;
    for (int trip = 0; trip < how.roundTrips; ++trip) {
        if (!scenarios::goIntoLevelAndBack(player)) return false;
    }
    const double heapGrowth = heapInUse() - heapBefore;
    const double residentGrowth = readMemory().resident - residentBefore;
    // The verdict rests on resident memory, which can grow without a leak, since freed pages need
    // not go back to the kernel. The row for the allocated part helps to tell the two apart. The
    // difference is signed, so a process that shrank by 3 MiB passes.
    report.add(fmt::format("memory's growth over {} map <-> level round trips", how.roundTrips),
               fmt::format("{:+.2f} MiB", residentGrowth), fmt::format("none (< {} MiB)", kGrowthNoise),
               residentGrowth < kGrowthNoise);
    report.add("  of the allocated part alone", fmt::format("{:+.2f} MiB", heapGrowth));
    return true;
}

} // namespace

bool measureLaunches(Report& report, const LaunchOptions& options, const Thoroughness& how) {
    report.section(fmt::format("launches of fresh processes, median of {}", how.quick ? 1 : kLaunchRuns));
    bool measured = true;
    // The software driver that both run on holds much of a process's memory, so the title is weighed over the window.
    std::optional<double> windowPeak;
    // The empty window has to come first, because the game's peak is set against its peak. If it
    // fails, the game is still launched and its first frame reported.
    for (const auto program : {launches::Program::EmptyWindow, launches::Program::Game}) {
        std::vector<double> firstFrames;
        std::vector<double> peaks;
        std::string error;
        for (int run = 0; run < (how.quick ? 1 : kLaunchRuns); ++run) {
            const auto figures = launches::measure(program, options, error);
            // One failed launch ends this program's turn. The reason is in error by then, and the
            // check after the loop also drops the samples of the runs that worked.
            if (!figures) break;
            firstFrames.push_back(figures->firstFrame);
            peaks.push_back(figures->peakMemory);
        }
        const bool isGame = program == launches::Program::Game;
        if (!error.empty()) {
            report.fail(isGame ? "the game" : "an empty window", error);
            measured = false;
            continue;
        }
        const std::string firstFrame = fmt::format("{:.3f} s", median(firstFrames));
        const double peak = median(peaks);
        if (!isGame) {
            report.add("an empty window: first frame, peak memory", firstFrame + ", " + mebibytes(peak));
            windowPeak = peak;
            continue;
        }
        report.add("first frame after launch", firstFrame, fmt::format("<= {} s", kFirstFrameSeconds),
                   median(firstFrames) <= kFirstFrameSeconds);
        if (!windowPeak) {
            report.fail("peak memory at the title, over an empty window", "the empty window was not measured");
            measured = false;
            continue;
        }
        // A title at 210 MiB over a window at 130 MiB gives 80, which is under the 95 allowed.
        const double overWindow = peak - *windowPeak;
        report.add("peak memory at the title, over an empty window", mebibytes(overWindow),
                   fmt::format("< {} MiB", kTitleMemoryOverWindow), overWindow < kTitleMemoryOverWindow);
        report.add("  peak memory at the title, in all", mebibytes(peak));
    }
    return measured;
}

bool measureScenarios(Report& report, const LaunchOptions& options, const Thoroughness& how) {
    ScriptedPlayer player(options, kSeed, ScriptedPlayer::Run::AsInAWindow);
    if (!player.isReady() || !player.open("title") || !player.until([] { return true; })) {
        report.fail("the game", player.getError());
        return false;
    }
    // Made only now that the title is open, because its constructor asks for the name of the
    // running screen.
    FrameMeter meter;
    player.watch(&meter);
    // Starting OpenGL and showing the first screen belong to the launch, which is measured on its own.
    player.wait(kTitleShows);
    meter.forgetSceneChanges();
    bool measured = true;
    for (const Part& part : kParts) {
        // Forgets the frames and draws each step again, but keeps the slowest scene change, so
        // that one figure covers all the parts and the round trips.
        meter.startScenario();
        const bool played = part.play(player, how);
        // Added after playing, because the heading holds the number of frames.
        report.section(fmt::format("{}: {} frames at {:.0f} x {:.0f} pixels", part.title, meter.getFrames().size(),
                                   engine::screenWidth() * FrameMeter::kPixelsPerPoint,
                                   engine::screenHeight() * FrameMeter::kPixelsPerPoint));
        if (played && !meter.getFrames().empty()) {
            addFrames(report, meter.getFrames());
        } else {
            // A part that played to its end has left no error to quote, so the missing frames are
            // named instead.
            report.fail("playing it", played ? "nothing was drawn" : player.getError());
            measured = false;
        }
    }

    report.section("the whole run");
    if (!roundTrips(report, player, meter, how)) {
        report.fail("the round trips", player.getError());
        measured = false;
    }
    const FrameMeter::SceneChange& change = meter.getSlowestSceneChange();
    report.add(fmt::format("longest scene change: {} -> {}", change.from, change.to), milliseconds(change.seconds),
               fmt::format("<= {:.0f} ms", kLongestSceneChangeSeconds * 1000),
               change.seconds <= kLongestSceneChangeSeconds);
    // The kernel's high-water mark for the whole process, so it also covers what ran before the
    // scenarios.
    const double peak = readMemory().peak;
    report.add("peak memory anywhere", mebibytes(peak), fmt::format("< {} MiB", kMemoryAnywhere),
               peak < kMemoryAnywhere);
    // The meter was declared after the player and is destroyed before it, so the player has to let
    // go of it first.
    player.watch(nullptr);
    return measured;
}

bool measureScriptedPlayer(Report& report, const LaunchOptions& options, const Thoroughness& how) {
    report.section("the scripted player, drawing nothing, through the same four parts");
    ScriptedPlayer player(options, kSeed);
    // Read once the player exists, so that setting the game up is not counted as playing time.
    const auto start = BenchClock::now();
    for (const Part& part : kParts) {
        if (!player.isReady() || !part.play(player, how)) {
            report.fail(part.title, player.getError());
            return false;
        }
    }
    // 600 s of game played in 2.5 s gives 240 x, above the 200 x wanted. It is reached only when
    // all the parts have played.
    const double times = player.getSeconds() / secondsBetween(start, BenchClock::now());
    report.add("game time / real time", fmt::format("{:.0f} x", times), fmt::format(">= {:.0f} x", kTimesRealTime),
               times >= kTimesRealTime);
    return true;
}

} // namespace figures
