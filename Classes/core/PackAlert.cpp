/*
 * Words the two ways in which the resource pack can fail and shows them in a window. The folder is
 * checked once at the start: without a pack the failure is told at once and an exit status comes
 * back, otherwise a callback is registered that composes its text only when a broken file is
 * reported.
 */
#include "Classes/core/PackAlert.h"

#include "Classes/core/Text.h"
#include "engine/Alert.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <cstdlib>

namespace {

constexpr const char* kTitle = translatable("Quillmoor cannot go on");
constexpr const char* kDamagedFile =
    translatable("A file of the game is damaged:\n%s\n\nInstalling the game again should mend it.");
constexpr const char* kMissingFile =
    translatable("A file of the game is missing from\n%s:\n%s\n\nInstalling the game again should mend it.");
constexpr const char* kMissingPack =
    translatable("The game's files are not in\n%s\n\nInstalling the game again should mend it.");

/// The report's name without what it says of the fault.
std::string_view fileOf(std::string_view resource) {
    // "maps/a.json (cut short)" gives "maps/a.json". Without " (" the search gives npos, and
    // substr then keeps the whole text.
    return resource.substr(0, resource.find(" ("));
}

bool holdsAPack(const std::filesystem::path& folder) {
    // With an error code these calls do not throw, so a folder that does not exist simply gives
    // false.
    std::error_code ignored;
    return is_directory(folder, ignored) && !is_empty(folder, ignored);
}

} // namespace

PackAlert alertForBrokenResource(std::string_view resource, const std::filesystem::path& packFolder) {
    const std::string_view file = fileOf(resource);
    // A file that can be found on the disk must be damaged; otherwise it is missing.
    if (const auto place = engine::files().find(file)) {
        return {translate(kTitle), format(translate(kDamagedFile), place->string())};
    }
    return {translate(kTitle), format(translate(kMissingFile), packFolder.string(), file)};
}

PackAlert alertForMissingPack(const std::filesystem::path& folder) {
    return {kTitle, format(kMissingPack, folder.string())};
}

std::optional<int> alertThePlayerOfABrokenPack(const std::filesystem::path& folder) {
    if (!holdsAPack(folder)) {
        engine::log("no resource pack in " + folder.string());
        const PackAlert alert = alertForMissingPack(folder);
        engine::alertPlayer(alert.title, alert.message);
        return EXIT_FAILURE;
    }
    // For the game's whole life in a window: the handle is never dropped.
    static const engine::Handle told = engine::beforeStoppingForThePack([folder](std::string_view resource) {
        const PackAlert alert = alertForBrokenResource(resource, folder);
        engine::alertPlayer(alert.title, alert.message);
    });
    // Empty lets the start go on. The static above is set only once, so a second call keeps the
    // first folder.
    return std::nullopt;
}
