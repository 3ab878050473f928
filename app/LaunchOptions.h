#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

/// The game's command line, which the scripted player shares.
struct LaunchOptions {
    /// Declares the flags on `commandLine` and reads them. Answers the exit status when the program should end at
    /// once: after the help, the version or a mistake.
    std::optional<int> parse(CLI::App& commandLine, int argc, char** argv);

    /// The pack beside the program, in a build tree or an installation.
    static std::filesystem::path defaultResourceFolder();
    /// Under the XDG data folder.
    static std::filesystem::path defaultSaveFolder();

    std::filesystem::path saveFolder;
    std::filesystem::path resourceFolder = defaultResourceFolder();
    std::string language;
    std::string scene; ///< A screen to open in place of the splash.
    bool fullscreen = false;

    bool sandbox = false;    ///< Stand-ins for the store, the ads and the login, with saves of their own.
    std::string sandboxUser; ///< Who logs in; naming somebody also asks for the sandbox.
    std::string webUrl;      ///< In place of the build's address, or of the sandbox's local server.
    std::string socketUrl;
};
