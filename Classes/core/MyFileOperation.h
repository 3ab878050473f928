#pragma once

#include <string>
#include <string_view>

/// Small files in the game's data folder, such as the cached pictures of friends.
///
/// A name is a plain file name. One that could lead out of the folder or to the settings store is refused.
class MyFileOperation {
public:
    MyFileOperation() = delete;

    /// The data folder, ending in "/".
    static std::string getFilePath();

    /// Creates or replaces the file. A failure is logged.
    static bool saveFile(std::string_view name, std::string_view bytes);
    /// Empty when the file cannot be read.
    static std::string readFile(std::string_view name);
    static void deleteFile(std::string_view name);
};
