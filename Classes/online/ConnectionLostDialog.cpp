/*
 * Builds the translated pop-up and returns it without showing it; the caller adds it to a parent.
 */
#include "Classes/online/ConnectionLostDialog.h"

#include "Classes/core/Text.h"

using namespace engine;

PopUpDialog* createConnectionLostDialog(Id command, SpriteButtonListener* listener) {
    const std::string text = translate("Connection has been lost, the game will be closed now.");
    return PopUpDialog::create(translate("CONNECTION PROBLEMS"), text, command, listener);
}
