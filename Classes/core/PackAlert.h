#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// What a player at the desktop is told when the game cannot go on for its pack.
struct PackAlert {
    std::string title;
    std::string message;
};

/// For a file that is missing or damaged, given as the pack reports it: the file, then perhaps in brackets what is
/// wrong with it, which is for the log and not for the player. A damaged file is named by its place on the disk, a
/// missing one by its name and the pack's folder. In the player's language where the game's texts could be read,
/// which they cannot be when they are what is broken, and in English otherwise.
PackAlert alertForBrokenResource(std::string_view resource, const std::filesystem::path& packFolder);
/// For a folder that holds no pack at all. The texts are in the pack, so this one is in English.
PackAlert alertForMissingPack(const std::filesystem::path& folder);

/// For the game in a window: from now on, a missing or damaged file of the pack is told in a window of the desktop's
/// own before the game ends for it. A folder that holds no pack at all is told at once, in the log and in a window,
/// and gives the exit status.
std::optional<int> alertThePlayerOfABrokenPack(const std::filesystem::path& folder);
