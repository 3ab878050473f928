/*
 * Runs the game inside this process and moves it on by a fixed time per step. Operations such as a
 * tap or a drag launch the game if need be, hand it input and then step, so that the game handles
 * the input in that step. Waiting is counted in steps, not on the real clock. A watcher, if there
 * is one, hears of a step before its first input, draws in the middle and hears of its end.
 */
#include "tools/drive/ScriptedPlayer.h"

#include "app/Game.h"
#include "app/Screens.h"
#include "engine/base/Random.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/desktop/TextDialog.h"
#include "tools/drive/Sights.h"

#include <fmt/core.h>

#include <cstdlib>
#include <thread>

using namespace engine;

namespace {

constexpr Input::Finger kFinger = 0;
constexpr int kTapSteps = 3;
constexpr int kDragSteps = 15;
constexpr float kShotPixelsPerPoint = 2;

long stepsIn(float seconds) {
    // Rounds to the nearest step, so a time shorter than half a step gives none at all.
    return std::lround(seconds / kStepSeconds);
}

std::filesystem::path makeTemporaryFolder() {
    std::error_code ignored;
    std::string name = (std::filesystem::temp_directory_path(ignored) / "quillmoor-XXXXXX").string();
    // `mkdtemp` writes the real name over the six X's, which is why the string must be its own and
    // changeable. On failure the empty path means that there is no folder to remove.
    return mkdtemp(name.data()) ? name : "";
}

} // namespace

ScriptedPlayer::ScriptedPlayer(LaunchOptions options, std::uint64_t seed, Run run)
    : _options(std::move(options)), _run(run) {
    // `_temporaryFolder` is set only here, and stays empty when the caller names a save folder.
    // The removals depend on that: a caller's folder is never deleted.
    if (_options.saveFolder.empty()) _options.saveFolder = _temporaryFolder = makeTemporaryFolder();
    if (!_temporaryFolder.empty()) {
        // Registered before `start()`, so that it is in place while the game is being prepared. It
        // holds a copy of the path and does not need the player.
        _removalOnStop = beforeStoppingForThePack([folder = _temporaryFolder](std::string_view) {
            std::error_code ignored;
            remove_all(folder, ignored);
        });
    }
    // Seeded once per player: a relaunch goes on with the random sequence instead of starting it
    // over.
    seedRandom(seed);
    start();
}

ScriptedPlayer::~ScriptedPlayer() {
    // The game goes first, so that anything it still writes on its way out is removed with the
    // folder.
    _game.reset();
    std::error_code ignored;
    if (!_temporaryFolder.empty()) remove_all(_temporaryFolder, ignored);
}

bool ScriptedPlayer::fail(std::string why) {
    _error = std::move(why);
    return false;
}

// The game's life

bool ScriptedPlayer::start() {
    _launched = false;
    auto saves = Game::prepare(_options, _error);
    const Game::Mode mode = _run == Run::Simulation ? Game::Mode::Simulation : Game::Mode::Window;
    // `_game` must be empty on entry, as the relaunches see to. Otherwise an old game would remain
    // after a failed preparation, and the answer would be true.
    if (saves) _game = std::make_unique<Game>(_options, mode, std::move(saves));
    return isReady();
}

void ScriptedPlayer::launch() {
    // The flag is set before the call, so a launch asked for from within it does nothing.
    if (!std::exchange(_launched, true)) _game->didFinishLaunching();
}

bool ScriptedPlayer::relaunch() {
    _game.reset();
    return start();
}

bool ScriptedPlayer::killAndRelaunch() {
    const std::filesystem::path saves = settings().folder();
    const std::filesystem::path atTheKill = saves.string() + ".killed";
    // The copy is taken while the game still runs, because an orderly end may save more.
    // Afterwards the copy replaces the folder, which undoes whatever that end wrote.
    std::filesystem::copy(saves, atTheKill, std::filesystem::copy_options::recursive);
    _game.reset();
    std::filesystem::remove_all(saves);
    std::filesystem::rename(atTheKill, saves);
    return start();
}

bool ScriptedPlayer::open(std::string_view screen, std::span<const int> arguments) {
    launch();
    if (!screens::open(screen, arguments)) return fail(fmt::format("no screen \"{}\" with those arguments", screen));
    if (_watcher) _watcher->screenOpened();
    step();
    return true;
}

void ScriptedPlayer::setInBackground(bool inBackground) {
    launch();
    if (!inBackground) return _game->willEnterForeground();
    // Lifts the fingers first, so that no touch lasts through the time in the background.
    input().cancelTouches();
    _game->didEnterBackground();
}

bool ScriptedPlayer::hasQuit() const {
    return director().isQuitting();
}

// Time

void ScriptedPlayer::step() {
    launch();
    // Counted even after the game has quit, so `getSeconds` keeps advancing.
    ++_steps;
    if (hasQuit()) return;
    // A server answers on the real clock, and the game's time-outs must not run ahead of it.
    if (network().isBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(kStepSeconds));
    if (!_watcher) return Engine::current().step();

    beginStep();
    Engine::current().step([this] { _watcher->draw(); });
    // Cleared before the watcher hears of the end, so that the next input or step counts as a new
    // one.
    _stepBegun = false;
    _watcher->stepEnded();
}

void ScriptedPlayer::beginStep() {
    // Input given before `step()` has already announced the step, and the call inside `step()`
    // then does nothing.
    if (_watcher && !std::exchange(_stepBegun, true)) _watcher->stepStarted();
}

void ScriptedPlayer::wait(float seconds) {
    launch();
    for (long left = stepsIn(seconds); left > 0; --left) step();
}

bool ScriptedPlayer::until(const std::function<bool()>& condition, float seconds) {
    launch();
    // The condition is not asked during a scene change. It is checked before the first step and
    // once more after the last: a time of two steps allows three checks.
    for (long left = stepsIn(seconds); director().isChangingScene() || !condition(); --left) {
        if (left <= 0) return fail(fmt::format("still waiting after {} s", seconds));
        step();
    }
    return true;
}

bool ScriptedPlayer::untilText(std::string_view text, float seconds) {
    return untilTapped([text] { return sights::findText(text); }, seconds, fmt::format("label showed \"{}\"", text));
}

bool ScriptedPlayer::untilFrame(std::string_view frame, float seconds) {
    return untilTapped([frame] { return sights::findFrame(frame); }, seconds, fmt::format("sprite showed {}", frame));
}

bool ScriptedPlayer::untilTapped(const std::function<std::optional<Sight>()>& find, float seconds,
                                 std::string_view showed) {
    bool seen = false;
    const auto takesATap = [&find, &seen] {
        const auto sight = find();
        // Remembers a sight that later vanished, so that the error can tell "never there" from
        // "there, but took no tap".
        seen = seen || sight;
        return sight && sights::takesATap(*sight);
    };
    if (until(takesATap, seconds)) return true;
    if (seen) return fail(fmt::format("the {}, but took no tap within {} s", showed, seconds));
    return fail(fmt::format("no {} within {} s", showed, seconds));
}

double ScriptedPlayer::getSeconds() const {
    return static_cast<double>(_steps) * kStepSeconds;
}

// Hands

void ScriptedPlayer::tap(Vec2 point) {
    launch();
    beginStep();
    input().touchBegan(kFinger, point);
    // The finger stays down for three steps and a fourth handles the release, so a tap takes four
    // steps.
    for (int i = 0; i < kTapSteps; ++i) step();
    beginStep();
    input().touchEnded(kFinger, point);
    step();
}

bool ScriptedPlayer::tapText(std::string_view text) {
    const auto label = sights::findText(text);
    // The centre is that of the visible part. Whether anything there reacts to the tap is not
    // checked.
    if (label) tap(label->bounds.centre());
    return label || fail(fmt::format("no label shows \"{}\"", text));
}

bool ScriptedPlayer::tapFrame(std::string_view frame) {
    const auto sprite = sights::findFrame(frame);
    if (sprite) tap(sprite->bounds.centre());
    return sprite || fail(fmt::format("no sprite shows {}", frame));
}

void ScriptedPlayer::drag(Vec2 from, Vec2 to) {
    launch();
    beginStep();
    input().touchBegan(kFinger, from);
    for (int i = 1; i <= kDragSteps; ++i) {
        step();
        beginStep();
        // From (0, 0) to (150, 0) the finger moves 10 points at a time. The last move and the
        // release fall into the same step, so a drag takes 16 steps.
        input().touchMoved(kFinger, from + (to - from) * (static_cast<float>(i) / kDragSteps));
    }
    input().touchEnded(kFinger, to);
    step();
}

bool ScriptedPlayer::wheel(Vec2 over, int clicks) {
    if (clicks < -kMostWheelClicks || clicks > kMostWheelClicks) {
        return fail(fmt::format("turn the wheel by at most {} clicks either way", kMostWheelClicks));
    }
    launch();
    // -3 clicks become three steps of -1 each; 0 clicks take no step and succeed.
    const float way = clicks < 0 ? -1 : 1;
    for (int left = std::abs(clicks); left > 0; --left) {
        beginStep();
        input().wheel(over, way);
        step();
    }
    return true;
}

void ScriptedPlayer::back() {
    launch();
    beginStep();
    input().keyPressed(Key::Back);
    input().keyReleased(Key::Back);
    step();
}

bool ScriptedPlayer::type(std::string_view text) {
    TextDialog* dialog = TextDialog::findOpen();
    if (!dialog) return fail("no text dialog is open");
    dialog->typeAndAccept(text);
    step();
    return true;
}

bool ScriptedPlayer::shot(const std::filesystem::path& file) {
    if (!director().getRunningScene()) step();
    return renderer().capture(kShotPixelsPerPoint).savePng(file) || fail("cannot write " + file.string());
}
