/*
 * Checks the command line, loads the codes, then serves web requests and multiplayer sockets from
 * one loop on the main thread until SIGINT or SIGTERM sets a flag. A wrong line in the codes file
 * or a port that cannot be had ends it with a message on standard error.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>

#include "Classes/versus/DuelSetup.h"
#include "tools/server/LocalServer.h"
#include "tools/server/WebService.h"
#include "tools/server/multiplayer/MultiplayerService.h"
#include "tools/server/multiplayer/ServerDuel.h"

namespace {

struct Flags {
    int port = LocalServer::kDefaultPort;
    std::string codesFile;
    int latestVersion = 0;
    int oldestVersion = 0;
    std::optional<int> map;
};

// The handler only sets this, as little else is allowed inside a signal handler.
volatile std::sig_atomic_t isStopping = 0;

int fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    return EXIT_FAILURE;
}

int serve(const Flags& flags) {
    WebService web;
    web.setVersions(flags.latestVersion, flags.oldestVersion);
    // Without a codes file the stream fails to open, yields no lines and leaves the service with
    // no codes.
    std::ifstream codes(flags.codesFile);
    if (std::string error; !web.loadCodes(codes, error)) return fail(flags.codesFile + ": " + error);

    // Declared before the server, like web, so that both are destroyed after it, since it holds
    // pointers to them.
    MultiplayerService multiplayer(ServerDuel::create);
    if (flags.map) multiplayer.setMap(*flags.map);
    const auto server = LocalServer::open(
        {.port = flags.port, .web = web.handler(), .sockets = {{MultiplayerService::kPath, &multiplayer}}});
    if (!server) return fail(fmt::format("Cannot listen on port {}; is another server running?", flags.port));

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });
    fmt::print("Listening on {}\n", server->webUrl());
    // Output to a pipe is buffered, so without this a waiting program might not see the line while
    // the loop runs.
    std::fflush(stdout);
    while (!isStopping) server->serve();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App commandLine("Stands in for Quillmoor's online services on this machine.");
    commandLine.add_option("--port", flags.port, "Loopback port; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine.add_option("--codes", flags.codesFile, "File of promotional codes")->check(CLI::ExistingFile);
    commandLine.add_option("--latest-version", flags.latestVersion, "Older version codes are offered an update");
    commandLine.add_option("--oldest-version", flags.oldestVersion, "Older version codes must update");
    commandLine.add_option("--map", flags.map, "The background of every duel, in place of a random world")
        ->check(CLI::Range(0, DuelSetup::kLastCastleFloor));
    CLI11_PARSE(commandLine, argc, argv);
    return serve(flags);
}
