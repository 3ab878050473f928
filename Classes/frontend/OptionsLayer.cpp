/*
 * Puts the sound switches into a popup window with a close button, and handles SoundOn itself.
 */
#include "Classes/frontend/OptionsLayer.h"

#include "Classes/core/Text.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/ui/SoundSwitches.h"

namespace {

constexpr int kWarningZ = 20;

} // namespace

OptionsLayer::OptionsLayer()
    : PopupWindow(translate("Options"), PopupWindowMoldel::Close),
      _switches(SoundSwitches::create(getPanel()->getWidth())) {
    addNode(_switches, false);
}

void OptionsLayer::doAction(SpriteButton* button) {
    // Every other command, WarningRead included, goes on to the base window.
    if (button->getCommandId() != Command::SoundOn) return PopupWindow::doAction(button);
    _switches->setSoundOn(true);
    const std::string warning =
        translate("If you experience low performance you have to disable the sound option and exit the game.");
    addChild(PopUpDialog::create(translate("INFO"), warning, Command::WarningRead, this), kWarningZ);
}

void OptionsLayer::myKeyBackClicked() {
    // The switches are stored before the window is dismissed.
    SoundSwitches::store();
    dismiss();
}
