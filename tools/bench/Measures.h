#pragma once

#include <chrono>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

inline double secondsBetween(BenchClock::time_point from, BenchClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// What the kernel says of this process's memory, in MiB.
struct Memory {
    double peak = 0;     ///< The most it has ever held in RAM.
    double resident = 0; ///< What it holds now.
};
Memory readMemory();

/// The value below which this share of the samples lies, or 0 for none.
double percentile(std::vector<double> samples, double share);

/// The class of what the running scene shows, for telling scenes apart in a report.
std::string runningScreenName();
