#pragma once

#include "engine/base/Handle.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds the resource pack's files by name, and knows the folder that may be written to.
class Files {
public:
    /// What a missing or damaged file of the pack leads to, once it is logged.
    enum class OnBroken {
        /// The game ends there and then, with status 1. The loader that found the fault never returns, so nothing
        /// goes on with a sheet, a shape or a sound that was dropped, on whatever screen asked for it.
        Stop,
        /// The loader goes on without it, and the name is kept: for the engine's own tests of its loaders.
        Record,
    };

    Files(std::filesystem::path resourceFolder, std::filesystem::path saveFolder, OnBroken onBroken = OnBroken::Stop);

    /// Folders of the pack that are tried in this order for every name, before the pack's root.
    void setSearchOrder(std::vector<std::string> folders) { _searchOrder = std::move(folders); }
    /// Only looks: a file that is not there is not reported.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    /// The file's bytes. One that cannot be read is reported.
    std::optional<std::string> read(std::string_view name);

    /// Logs a missing or damaged resource, once for each name, and then stops the game unless it records.
    void reportBroken(std::string_view name);
    /// What was reported while recording.
    const std::set<std::string, std::less<>>& getBrokenResources() const { return _broken; }

    const std::filesystem::path& getSaveFolder() const { return _saveFolder; }

private:
    std::filesystem::path _resourceFolder;
    std::filesystem::path _saveFolder;
    std::vector<std::string> _searchOrder;
    OnBroken _onBroken;
    std::set<std::string, std::less<>> _broken;
};

Files& files();

/// Work to do when the pack stops the game, after the log line and before the process ends: telling a player at the
/// desktop, or taking away a temporary folder. It gets the resource as reported. The latest comes first; dropping the
/// handle takes it back. A fault that comes to light while it runs goes unsaid: the game is ending already.
Handle beforeStoppingForThePack(std::function<void(std::string_view resource)> work);

/// The bytes of any file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace engine
