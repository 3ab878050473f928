#pragma once

#include "app/LaunchOptions.h"

#include <optional>
#include <string>
#include <string_view>

/// A fresh process, timed from its start to its first frame on software OpenGL, and weighed at the end.
namespace launches {

enum class Program {
    EmptyWindow, ///< Opens a window and shows one black frame: what a launch cannot do better than.
    Game,        ///< The game, on fresh saves, until its title has shown for a while.
};

struct Figures {
    double firstFrame = 0; ///< Seconds from starting the process.
    double peakMemory = 0; ///< MiB.
};

/// Starts a copy of this program that runs `program`, and reads what it reports. Null, with the reason in `error`,
/// when the copy failed.
std::optional<Figures> measure(Program program, const LaunchOptions& options, std::string& error);

/// The copy's side: the name that `measure` gives it on the command line, or null for another.
std::optional<Program> programNamed(std::string_view name);
/// Runs the program and writes its figures to standard output. Answers the exit status.
int run(Program program, const LaunchOptions& options);

} // namespace launches
