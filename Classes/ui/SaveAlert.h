#pragma once

#include "engine/storage/Settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The box that tells the player of a saved game that the game could not start on, or could not store as it quit. A
/// player who started the game from a menu sees no terminal, so the log is not enough for a trouble that ends a run.
namespace saveAlert {

enum class Moment {
    Starting, ///< The store could not be opened, and the game ends.
    Quitting, ///< The save made as the game quit stored nothing.
};

/// Gives the player's text for an English one.
using Translator = std::function<std::string(std::string_view)>;

struct Alert {
    std::string title;
    std::string message;
};

/// What the box says: what went wrong in a few words, and the file or the folder where.
Alert of(Moment moment, engine::Settings::Failure failure, const std::filesystem::path& saveFolder,
         const Translator& translate);

/// The player's language from the pack's own table, for a box shown before the game has loaded its texts. English
/// where the language is English or the pack lacks its table.
Translator translatorFor(const std::filesystem::path& resourceFolder, std::string_view language);

/// Shows the box where there is a display, and waits until the player closes it.
void tell(const Alert& alert);

} // namespace saveAlert
