/*
 * Reads the process's memory from /proc, picks percentiles and names the running screen, keeping
 * no state between calls.
 */
#include "tools/bench/Measures.h"

#include "engine/scene/Director.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <typeinfo>

namespace {

constexpr double kKibPerMib = 1024;

std::string demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its answer with malloc, hence std::free. If it fails, the raw type
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 ? name.get() : type.name();
}

} // namespace

Memory readMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        double kib = 0;
        // The kernel gives these in kB; the unit is then read as a field of its own and matches
        // nothing.
        if (field == "VmHWM:" && status >> kib) memory.peak = kib / kKibPerMib;
        if (field == "VmRSS:" && status >> kib) memory.resident = kib / kKibPerMib;
    }
    return memory;
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    // Of three samples at 0.5, ceil(1.5) - 1 = 1 is the middle one.
    const auto rank = static_cast<std::size_t>(std::ceil(share * samples.size())) - 1;
    const auto at = samples.begin() + std::min(rank, samples.size() - 1);
    // Reorders the samples, which is why they are taken by value.
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

std::string runningScreenName() {
    const engine::Scene* scene = engine::director().getRunningScene();
    if (!scene) return "nothing";
    const auto& children = scene->getChildren();
    return children.empty() ? "an empty scene" : demangled(typeid(*children.front()));
}
