/*
 * Holds both sides of a launch. The parent's side, measure, starts this same executable again,
 * gathers its standard output and turns it into figures. The copy's side, run, shows an empty
 * window or plays the game until its title has settled, and prints each figure as a name and a
 * number. The first frame travels as an absolute clock reading, from which the parent subtracts
 * its own reading taken just before the spawn.
 */
#include "tools/bench/Launches.h"

#include "Classes/frontend/PresentationScene.h"
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "tools/bench/Measures.h"
#include "tools/drive/Sights.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace launches {
namespace {

using namespace engine;

constexpr std::string_view kFirstFrame = "first-frame";
constexpr std::string_view kPeakMemory = "peak-memory";
// Read in both directions: nameOf writes the name on the command line and programNamed turns it
// back, so the two sides cannot disagree.
constexpr std::pair<Program, std::string_view> kNames[] = {{Program::EmptyWindow, "empty-window"},
                                                           {Program::Game, "game"}};
/// What the title is given to settle, and the most that reaching it may take, in steps.
constexpr int kTitleSettles = 120;
constexpr int kLongestLaunch = 60 * 60;
constexpr SDL_Rect kViewport{0, 0, 640, 960};

std::string_view nameOf(Program program) {
    for (const auto& [known, name] : kNames) {
        if (known == program) return name;
    }
    return {};
}

// On Linux the steady clock counts from one point for the whole machine, so a reading printed by
// the copy can be compared with one taken in the parent.
long long nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(BenchClock::now().time_since_epoch()).count();
}

void reportFirstFrame() {
    // The clock is read before the text is written, so printing and flushing are not part of the
    // figure.
    fmt::print("{} {}\n", kFirstFrame, nanosecondsNow());
    std::fflush(stdout);
}

std::shared_ptr<Device> openWindow(std::string& error) {
    auto device = Device::openOnDisplay("Quillmoor", error);
    if (device) SDL_SetWindowSize(device->getWindow(), kViewport.w, kViewport.h);
    return device;
}

int runEmptyWindow() {
    std::string error;
    const auto device = openWindow(error);
    if (!device) {
        log(error);
        return EXIT_FAILURE;
    }
    SDL_SetRenderDrawColor(device->getRenderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device->getRenderer());
    SDL_RenderPresent(device->getRenderer());
    reportFirstFrame();
    return EXIT_SUCCESS;
}

bool isAtTheTitle() {
    return !director().isChangingScene() && sights::node<PresentationScene>() != nullptr;
}

// As the game's own entry point does it, with the window's frame loop run flat out.
int runGame(const LaunchOptions& options) {
    std::string error;
    auto saves = Game::prepare(options, error);
    // No window is opened when the saves could not be prepared, so error keeps the first reason
    // and one check covers both failures.
    const auto device = saves ? openWindow(error) : nullptr;
    if (!device) {
        log(error);
        return EXIT_FAILURE;
    }
    Game game(options, Game::Mode::Window, std::move(saves));
    renderer().attach(device);
    if (!game.didFinishLaunching()) return EXIT_FAILURE;

    const Rect viewport{0, 0, static_cast<float>(kViewport.w), static_cast<float>(kViewport.h)};
    int settled = 0;
    // The title has to show for 120 steps in a row: a scene change or another screen sets the
    // count back to 0. Quitting or reaching 3600 steps ends the loop too, and the count then tells
    // success from failure.
    for (int step = 0; step < kLongestLaunch && settled < kTitleSettles && !director().isQuitting(); ++step) {
        Engine::current().step([&] { renderer().present(viewport); });
        if (step == 0) reportFirstFrame();
        settled = isAtTheTitle() ? settled + 1 : 0;
    }
    // Done while the game and the device are still alive, as both are locals of this function.
    Engine::current().closeScenes();
    if (settled < kTitleSettles) {
        log("the title did not show");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// Runs the copy, with its standard output into `output`. Answers its exit status, or -1.
int spawn(const std::vector<std::string>& arguments, std::string& output) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);

    std::vector<char*> argv;
    // The pointers lead into the caller's strings, which therefore have to outlive the call that
    // starts the copy.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // The copy inherits this process's environment, and with it the SDL video driver that measure
    // sets.
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // As long as the parent held the writing end open, the read loop would never see the end of
    // the output.
    close(pipe[1]);

    std::array<char, 256> buffer{};
    // Reads to the end before waiting for the exit: a copy that filled the pipe would block, and
    // the parent would wait for it forever.
    for (ssize_t read = 0; started && (read = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), read);
    }
    close(pipe[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child) return -1;
    // A copy killed by a signal has no exit status and answers -1, like one that never started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path makeTemporaryFolder() {
    std::error_code ignored;
    // The string has to be writable, because mkdtemp puts the real name over the X's in place.
    std::string name = (std::filesystem::temp_directory_path(ignored) / "quillmoor-bench-XXXXXX").string();
    return mkdtemp(name.data()) ? name : "";
}

} // namespace

std::optional<Program> programNamed(std::string_view name) {
    for (const auto& [program, known] : kNames) {
        if (known == name) return program;
    }
    return std::nullopt;
}

int run(Program program, const LaunchOptions& options) {
    const int status = program == Program::Game ? runGame(options) : runEmptyWindow();
    // The peak is a high-water mark, so it still holds after the game has been torn down. It is
    // printed after a failure too; the status tells the parent whether to use it.
    fmt::print("{} {}\n", kPeakMemory, readMemory().peak);
    return status;
}

std::optional<Figures> measure(Program program, const LaunchOptions& options, std::string& error) {
    const std::filesystem::path saves = makeTemporaryFolder();
    // The link leads to the running executable itself, whatever the working directory or the name
    // it was called by.
    const std::vector<std::string> arguments{std::filesystem::read_symlink("/proc/self/exe").string(),
                                             "--launch",
                                             std::string(nameOf(program)),
                                             "--resource-dir",
                                             options.resourceFolder.string(),
                                             "--save-dir",
                                             saves.string(),
                                             "--lang",
                                             options.language};
    // Real OpenGL, with no display needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    std::string output;
    // Taken right before the spawn, so loading and linking the executable count towards the first
    // frame.
    const long long start = nanosecondsNow();
    const int status = spawn(arguments, output);
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);

    std::istringstream lines(output);
    long long firstFrame = 0;
    Figures figures;
    // Goes word by word and passes over words it does not know, so the order of the two figures
    // does not matter.
    for (std::string field; lines >> field;) {
        if (field == kFirstFrame) lines >> firstFrame;
        if (field == kPeakMemory) lines >> figures.peakMemory;
    }
    // A start at 5,000,000,000 and a frame at 5,350,000,000 give 0.35 s.
    figures.firstFrame = static_cast<double>(firstFrame - start) / 1e9;
    // Both are needed: a game whose title never showed has reported a first frame and still exits
    // with a failure.
    if (status == 0 && firstFrame > 0) return figures;
    error = fmt::format("the launch of {} failed with status {}", nameOf(program), status);
    return std::nullopt;
}

} // namespace launches
