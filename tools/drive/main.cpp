/*
 * Reads the options, opens the script and gives it to a ScriptedPlayer through runScript, which
 * writes to standard output, while failures go to the log. Exits with success only if the player
 * became ready and the script ran through.
 */
#include "engine/base/Log.h"
#include "tools/drive/Script.h"
#include "tools/drive/ScriptedPlayer.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    std::string scriptName;
    LaunchOptions options{.language = "en"};

    CLI::App commandLine("Plays Quillmoor from a script, without a window.");
    commandLine.add_option("--seed", seed, "The same seed and script give the same run");
    commandLine.add_option("SCRIPT", scriptName, "The script, or - for standard input")->required();
    if (const auto status = options.parse(commandLine, argc, argv)) return *status;

    std::ifstream file(scriptName);
    // A dash needs no file, so failing to open one is no error then.
    if (scriptName != "-" && !file) {
        engine::log("cannot read " + scriptName);
        return EXIT_FAILURE;
    }

    ScriptedPlayer player(options, seed);
    if (player.isReady() && runScript(player, scriptName == "-" ? std::cin : file, std::cout)) return EXIT_SUCCESS;
    engine::log(player.getError());
    return EXIT_FAILURE;
}
