#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds the resource pack's files by name, and knows the folder that may be written to.
class Files {
public:
    Files(std::filesystem::path resourceFolder, std::filesystem::path saveFolder);

    /// Folders of the pack that are tried in this order for every name, before the pack's root.
    void setSearchOrder(std::vector<std::string> folders) { _searchOrder = std::move(folders); }
    /// Only looks: a file that is not there is not reported.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    /// The file's bytes. One that cannot be read is reported.
    std::optional<std::string> read(std::string_view name);

    /// Logs a missing or damaged resource, once for each name.
    void reportBroken(std::string_view name);
    const std::set<std::string, std::less<>>& getBrokenResources() const { return _broken; }

    const std::filesystem::path& getSaveFolder() const { return _saveFolder; }

private:
    std::filesystem::path _resourceFolder;
    std::filesystem::path _saveFolder;
    std::vector<std::string> _searchOrder;
    std::set<std::string, std::less<>> _broken;
};

Files& files();

/// The bytes of any file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace engine
