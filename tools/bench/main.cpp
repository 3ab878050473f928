/*
 * Reads the command line and then takes one of two paths. A run given a launch name plays that
 * single launch program and hands back its exit code, while any other run fills one report with
 * three groups of figures, prints it and turns failure into the exit code.
 */
#include "engine/base/Log.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Launches.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    LaunchOptions options{.language = "en"};
    Thoroughness how;
    std::string launch;

    CLI::App commandLine("Measures Quillmoor's frames, scene changes, launch, memory and scripted player.");
    commandLine.add_flag("--quick", how.quick, "A few seconds of each part and a few round trips, for a smoke run");
    commandLine.add_option("--round-trips", how.roundTrips, "Between the map and a level")->check(CLI::PositiveNumber);
    commandLine.add_option("--launch", launch, "Run as the copy that a launch is measured on")->group("");
    if (const auto status = options.parse(commandLine, argc, argv)) return *status;

    if (!launch.empty()) {
        const auto program = launches::programNamed(launch);
        return program ? launches::run(*program, options) : EXIT_FAILURE;
    }
    // A number given by hand wins: --quick alone makes 3 round trips, --quick --round-trips 50
    // makes 50.
    if (how.quick && commandLine.count("--round-trips") == 0) how.roundTrips = Thoroughness::kQuickRoundTrips;

    Report report;
    bool measured = figures::measureLaunches(report, options, how);
    // &= does not short-circuit, so a group that fails still lets the later ones run.
    measured &= figures::measureScenarios(report, options, how);
    measured &= figures::measureScriptedPlayer(report, options, how);
    std::cout << report.print();
    if (!measured) engine::log("some figures could not be measured");
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}
