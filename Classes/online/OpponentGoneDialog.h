#pragma once

#include "Classes/ui/PopUpDialog.h"

class FacebookFriend;

/// Tells the player that the opponent has left the room or the duel. Its one button carries the command.
PopUpDialog* createOpponentGoneDialog(const FacebookFriend& opponent, engine::Id command,
                                      SpriteButtonListener* listener);
