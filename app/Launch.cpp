/*
 * Takes the program from its command line to its exit status: options, pack check, saves, window,
 * game. Each step runs only if the one before it succeeded.
 */
#include "app/Launch.h"

#include "Classes/core/PackAlert.h"
#include "app/Game.h"
#include "engine/Window.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"

#include <CLI/CLI.hpp>

#include <random>

using namespace engine;

int quillmoorMain(int argc, char** argv) {
    LaunchOptions options{.saveFolder = LaunchOptions::defaultSaveFolder(), .language = preferredLanguage()};
    CLI::App commandLine("Quillmoor, a memory game with physics.");
    if (const auto status = options.parse(commandLine, argc, argv)) return *status;
    if (const auto status = alertThePlayerOfABrokenPack(options.resourceFolder)) return *status;

    seedRandom(std::random_device{}());
    // Stands for failures that set no text of their own.
    std::string error = "the game could not be launched";
    auto saves = Game::prepareTellingThePlayer(options, error);
    const WindowOptions look{.title = "Quillmoor", .icon = "quillmoor.png", .fullscreen = options.fullscreen};
    // Without saves no window opens, and the error from the preparation is kept.
    const auto window = saves ? Window::open(look, error) : nullptr;
    if (window) {
        Game game(options, Game::Mode::Window, std::move(saves));
        const bool launched = window->run(game);
        // Runs even after a failed launch, and before the Game and its store are destroyed.
        game.saveTellingThePlayer();
        if (launched) return EXIT_SUCCESS;
    }

    log(error);
    return EXIT_FAILURE;
}
