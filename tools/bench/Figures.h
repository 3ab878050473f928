#pragma once

#include "app/LaunchOptions.h"
#include "tools/bench/Report.h"
#include "tools/bench/Scenarios.h"

/// Each group of figures, measured on a game of its own and added to the report with its targets. Each answers false
/// when something could not be measured, and says so in the report.
namespace figures {

/// The first frame and the memory at the title, of fresh processes.
bool measureLaunches(Report& report, const LaunchOptions& options, const Thoroughness& how);
/// Frames of the level, the duel, the map and the shop; scene changes; memory anywhere, and over round trips.
bool measureScenarios(Report& report, const LaunchOptions& options, const Thoroughness& how);
/// How much faster than real time the scenarios play when nothing is drawn.
bool measureScriptedPlayer(Report& report, const LaunchOptions& options, const Thoroughness& how);

} // namespace figures
