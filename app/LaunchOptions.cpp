/*
 * Turns the command line into launch options and finds the default folders for the pack and the
 * saves. parse binds each option to a member, so a value set beforehand stays unless the player
 * gives another.
 */
#include "app/LaunchOptions.h"

#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

constexpr int kUsageStatus = 2;

/// From the program's own folder.
constexpr const char* kPackPlaces[] = {"../Resources", "../share/quillmoor", "../../Resources"};

// Unset, empty and relative values all give an empty path; only one that starts with a slash
// counts.
fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

} // namespace

// No value means go on and play; a number is the status to exit with at once.
std::optional<int> LaunchOptions::parse(CLI::App& commandLine, int argc, char** argv) {
    commandLine.set_version_flag("--version", "Quillmoor " QUILLMOOR_VERSION);
    commandLine.add_option("--save-dir", saveFolder, "Where profiles and settings are kept")->type_name("DIR");
    commandLine.add_option("--resource-dir", resourceFolder, "The resource pack to play with")->type_name("DIR");
    commandLine.add_option("--lang", language, "es for Spanish, en for English")->type_name("CODE");
    commandLine.add_option("--scene", scene, "Start on a screen that no menu leads to")
        ->check(CLI::IsMember({"lobby", "tester"}));
    commandLine.add_flag("--fullscreen", fullscreen, "Start in full screen");
    commandLine.add_flag("--sandbox", sandbox,
                         "Play with stand-ins for the store, the ads and the login. scripts/play --sandbox also "
                         "starts quillmoor-server on loopback port 3000, without which the coin market and the "
                         "online duel find no connection");
    commandLine.add_option("--sandbox-user", sandboxUser, "Who logs in to the sandbox")->type_name("NAME");
    commandLine.add_option("--web-url", webUrl, "The web service's address")->type_name("URL");
    commandLine.add_option("--socket-url", socketUrl, "The multiplayer server's address")->type_name("URL");

    // The parser reports by throwing; nothing gets past this function.
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here. Success derives from Error, so it must be caught
        // first or they would count as mistakes.
        return commandLine.exit(request);
    } catch (const CLI::Error& mistake) {
        engine::log(std::string(mistake.what()) + " (see --help)");
        return kUsageStatus;
    }
}

fs::path LaunchOptions::defaultResourceFolder() {
    std::error_code error;
    // If the link can't be read the path is empty, and the places below are then sought from the
    // working directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // The first folder that exists wins: a program in /opt/game/bin tries /opt/game/Resources,
    // then /opt/game/share/quillmoor.
    for (const char* place : kPackPlaces) {
        if (is_directory(programFolder / place, error)) return (programFolder / place).lexically_normal();
    }
    // With no pack found, the first place is still returned, so a later error has a folder to
    // name.
    return (programFolder / kPackPlaces[0]).lexically_normal();
}

fs::path LaunchOptions::defaultSaveFolder() {
    const fs::path data = folderFromEnvironment("XDG_DATA_HOME");
    // XDG_DATA_HOME at /data gives /data/quillmoor. Without it, a HOME of /home/player gives
    // /home/player/.local/share/quillmoor.
    return (data.empty() ? folderFromEnvironment("HOME") / ".local/share" : data) / "quillmoor";
}
