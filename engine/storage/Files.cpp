#include "engine/storage/Files.h"

#include "engine/base/Log.h"

#include <fstream>

namespace engine {

Files::Files(std::filesystem::path resourceFolder, std::filesystem::path saveFolder)
    : _resourceFolder(std::move(resourceFolder)), _saveFolder(std::move(saveFolder)) {}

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
    if (_broken.emplace(name).second) log("missing or damaged resource: " + std::string(name));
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
