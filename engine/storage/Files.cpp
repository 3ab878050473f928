#include "engine/storage/Files.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace engine {
namespace {

using LastWork = std::function<void(std::string_view resource)>;

std::map<int, LastWork, std::greater<>> lastWork;
int lastWorkAdded = 0;
bool stopping = false;

/// Ends the process at once, from deep inside a loader. Nothing of the frame may run on, and nothing is flushed: a
/// save is one atomic flush that the screens make when the play is whole, and what the store holds is what was
/// saved there. Destructors and exit handlers do not run either, since the objects in the middle of the frame are
/// in no state to be taken down.
[[noreturn]] void stopForThePack(std::string_view resource) {
    stopping = true;
    for (const auto& [added, work] : lastWork) work(resource);
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

Files::Files(std::filesystem::path resourceFolder, std::filesystem::path saveFolder, OnBroken onBroken)
    : _resourceFolder(std::move(resourceFolder)), _saveFolder(std::move(saveFolder)), _onBroken(onBroken) {}

std::optional<std::filesystem::path> Files::find(std::string_view name) const {
    std::error_code error;
    for (const std::string& folder : _searchOrder) {
        if (auto path = _resourceFolder / folder / name; is_regular_file(path, error)) return path;
    }
    if (auto path = _resourceFolder / name; is_regular_file(path, error)) return path;
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = find(name);
    auto bytes = path ? readWholeFile(*path) : std::nullopt;
    if (!bytes) reportBroken(name);
    return bytes;
}

void Files::reportBroken(std::string_view name) {
    if (stopping || !_broken.emplace(name).second) return;
    log("missing or damaged resource: " + std::string(name));
    if (_onBroken == OnBroken::Stop) stopForThePack(name);
}

Handle beforeStoppingForThePack(LastWork work) {
    const int added = ++lastWorkAdded;
    lastWork.emplace(added, std::move(work));
    return Handle([added] { lastWork.erase(added); });
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

} // namespace engine
