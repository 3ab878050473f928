#pragma once

#include "Classes/ui/PopUpDialog.h"

/// Tells the player that the line to the server has gone, so that the room or the duel on screen must close. Its one
/// button carries the command.
PopUpDialog* createConnectionLostDialog(engine::Id command, SpriteButtonListener* listener);
