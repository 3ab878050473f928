#include "app/Game.h"

#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/ui/SaveNotice.h"
#include "app/Screens.h"
#include "engine/storage/Settings.h"

using namespace engine;

std::unique_ptr<Settings> Game::prepare(const LaunchOptions& options, std::string& error) {
    if (std::error_code ignored;
        !is_directory(options.resourceFolder, ignored) || is_empty(options.resourceFolder, ignored)) {
        error = "no resource pack in " + options.resourceFolder.string();
        return nullptr;
    }
    return Settings::open(PlatformSetUp::saveFolder(options), error);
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
    return _application.didFinishLaunching() && (_firstScreen.empty() || screens::open(_firstScreen, {}));
}
