/*
 * Makes a uniquely named directory under the system's temporary path and deletes the whole tree
 * again when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quillmoor-XXXXXX";
        // mkdtemp writes the real name over the X's in place, so the path is taken only
        // afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        _path = pattern;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // The error code overload reports a failed removal without throwing, as a destructor must
        // not throw.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};
