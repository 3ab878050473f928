/*
 * Builds the pop-up that names the departed opponent and hands its command to the listener.
 */
#include "Classes/online/OpponentGoneDialog.h"

#include "Classes/core/Text.h"
#include "Classes/online/FacebookFriend.h"

using namespace engine;

namespace {

constexpr std::size_t kNameLength = 14;

} // namespace

PopUpDialog* createOpponentGoneDialog(const FacebookFriend& opponent, Id command, SpriteButtonListener* listener) {
    // The name goes in after translation, so each translated sentence must keep its %s.
    const std::string text =
        format(translate("%s has gone, the game will be closed."), opponent.getNombre(kNameLength));
    return PopUpDialog::create(translate("GAME CLOSED"), text, command, listener);
}
