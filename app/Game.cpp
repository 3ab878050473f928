/*
 * Prepares the settings store, assembles a run of the game around it and sees to the last save.
 * The store is opened first, by a static method, so that a failure can be told before any engine
 * exists. It then moves into the constructor, which hands it to the engine. At the end
 * saveTellingThePlayer must run while the Game still lives, as it uses the engine's settings.
 */
#include "app/Game.h"

#include "Classes/core/Text.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/ui/SaveAlert.h"
#include "Classes/ui/SaveNotice.h"
#include "app/Screens.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

std::unique_ptr<Settings> Game::prepare(const LaunchOptions& options, std::string& error, Settings::Failure* reason) {
    // These overloads take an error code and don't throw, so a missing folder simply counts as no
    // pack.
    if (std::error_code ignored;
        !is_directory(options.resourceFolder, ignored) || is_empty(options.resourceFolder, ignored)) {
        error = "no resource pack in " + options.resourceFolder.string();
        return nullptr;
    }
    return Settings::open(PlatformSetUp::saveFolder(options), error, reason);
}

std::unique_ptr<Settings> Game::prepareTellingThePlayer(const LaunchOptions& options, std::string& error) {
    Settings::Failure failure = Settings::Failure::None;
    auto settings = prepare(options, error, &failure);
    // A missing pack leaves the failure at None, so it gives an error text but no box here.
    if (failure != Settings::Failure::None) {
        // The game's texts come with the engine, which starts on the store.
        const auto translate = saveAlert::translatorFor(options.resourceFolder, options.language);
        const std::filesystem::path saveFolder = PlatformSetUp::saveFolder(options);
        saveAlert::tell(saveAlert::of(saveAlert::Moment::Starting, failure, saveFolder, translate));
    }
    return settings;
}

Game::Game(const LaunchOptions& options, Mode mode, std::unique_ptr<Settings> settings)
    : _firstScreen(options.scene),
      _engine({.resourceFolder = options.resourceFolder,
               .saveFolder = PlatformSetUp::saveFolder(options),
               .language = options.language,
               .simulation = mode == Mode::Simulation},
              std::move(settings)),
      _saveNotices(SaveNotice::watchSaves()),
      _platform(options),
      _onlineSession(MultiplayerNetwork::staticFree) {}

bool Game::didFinishLaunching() {
    // A requested screen opens only after the application has launched, and failing to open it
    // fails the launch.
    return _application.didFinishLaunching() && (_firstScreen.empty() || screens::open(_firstScreen, {}));
}

void Game::saveTellingThePlayer() {
    if (settings().flushForTheLastTime()) return;
    log("What was played since the last save is lost");
    saveAlert::tell(
        saveAlert::of(saveAlert::Moment::Quitting, settings().lastFailure(), settings().folder(), translate));
}
