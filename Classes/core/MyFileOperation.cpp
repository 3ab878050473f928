/*
 * Saves, reads and deletes whole files by name in the save folder. Each of the three operations
 * first puts the name through `isPlainName`, and a refused name never reaches the disk.
 */
#include "Classes/core/MyFileOperation.h"

#include "Classes/core/Text.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <fstream>

using namespace engine;
using namespace std::string_view_literals;

namespace {

bool isPlainName(std::string_view name) {
    // The `sv` suffix keeps the null character in the search set; as a plain C string the set
    // would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos &&
           !Settings::ownsFile(name);
}

std::string pathOf(std::string_view name) {
    return MyFileOperation::getFilePath().append(name);
}

} // namespace

std::string MyFileOperation::getFilePath() {
    return (files().getSaveFolder() / "").string();
}

bool MyFileOperation::saveFile(std::string_view name, std::string_view bytes) {
    // The flush pushes buffered bytes out before the stream is tested, so a failed write also
    // counts as not saved.
    const bool saved = isPlainName(name) &&
                       std::ofstream(pathOf(name), std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush();
    if (!saved) log(format("can not create file %s", pathOf(name)));
    return saved;
}

std::string MyFileOperation::readFile(std::string_view name) {
    return isPlainName(name) ? readWholeFile(pathOf(name)).value_or("") : "";
}

void MyFileOperation::deleteFile(std::string_view name) {
    std::error_code missing;
    // With the error code, removing a file that can't be deleted is ignored instead of throwing.
    if (isPlainName(name)) std::filesystem::remove(pathOf(name), missing);
}
