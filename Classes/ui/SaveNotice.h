#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"

#include <string>

/// The word to the player that their game could not be saved, and why. It lies over every screen for a few seconds and
/// takes no touch, so play goes on; the game keeps what it could not store and tries again at the next save.
class SaveNotice final : public engine::Node {
public:
    /// Shows a notice each time saving begins to fail, or fails for another reason, until the handle is dropped. A
    /// trouble that lasts over many saves is told once.
    static engine::Handle watchSaves();
    /// Puts the notice for this failure over the screen, in place of any that is showing.
    static SaveNotice* show(engine::Settings::Failure failure);

    /// The player's words for a failure, beginning with "The game could not be saved".
    static std::string textOf(engine::Settings::Failure failure);

    explicit SaveNotice(engine::Settings::Failure failure);
};
