/*
 * Builds the pause panel and turns a button or the back key into one call to the listener,
 * followed by closing. All three choices go through `closeWith`, while `close` alone stores the
 * sound switches and dismisses the window.
 */
#include "Classes/ui/CCPauseLayer.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/SoundSwitches.h"

#include <algorithm>

using namespace engine;

namespace {

// `doAction` compares one id with these and with `PopupCommand::Close`, so the values must stay
// different from that one.
enum class Command { Restart = 2, Exit = 3 };

constexpr float kCaptionRoom = 26;
constexpr float kButtonShareOfPanel = 0.6f;
/// What the panel needs above and below its header, switches and buttons.
constexpr float kPanelPadding = 14 + 4 * PopupWindow::kGap;

} // namespace

CCPauseLayer::CCPauseLayer(CCPauseListener* listener, bool versus)
    : PopupWindow(translate("Options"), PopupWindowMoldel::Close), _pauseListener(listener) {
    buttons::setCaption(getFirstButton(), translate("RESUME"));
    addControls(versus);
}

void CCPauseLayer::addControls(bool versus) {
    Node* panel = getPanel();
    const float width = panel->getWidth();
    const std::string exitText = versus ? translate("EXIT FROM VS") : translate("EXIT TO MAP");
    auto* switches = panel->addChild(SoundSwitches::create(width));
    auto* restart = panel->addChild(buttons::brown(Command::Restart, translate("RESTART"), this));
    auto* exit = panel->addChild(buttons::brown(Command::Exit, exitText, this));

    // Both buttons get one width: the wider of the two plus 26, but at least 0.6 of the panel. On
    // a panel of 300 the floor is 180, so a button of 170 gives 196.
    const float widest = std::max(restart->getWidth(), exit->getWidth()) + kCaptionRoom;
    restart->setWidth(std::max(widest, width * kButtonShareOfPanel));
    exit->setWidth(restart->getWidth());

    const float row = restart->getHeight();
    setContentSize({width, getHeader()->getHeight() + switches->getHeight() + 2.5f * row + kPanelPadding});
    // Positions chain downwards, restart from the switches and exit from restart, so this order
    // matters.
    switches->place(anchor::kTop, {width / 2, getContentTop() - kGap + 4});
    restart->setPosition({width / 2, switches->getY() - switches->getHeight() - kGap - 2 - row / 2});
    exit->setPosition({width / 2, restart->getY() - kGap / 2 - row / 2});
}

void CCPauseLayer::doAction(SpriteButton* button) {
    const Id command = button->getCommandId();
    if (command == PopupCommand::Close) myKeyBackClicked();
    if (command == Command::Restart) closeWith(&CCPauseListener::myRestart);
    if (command == Command::Exit) closeWith(&CCPauseListener::exit);
}

void CCPauseLayer::myKeyBackClicked() {
    closeWith(&CCPauseListener::myResume);
}

void CCPauseLayer::close() {
    SoundSwitches::store();
    dismiss();
}

void CCPauseLayer::closeWith(void (CCPauseListener::*choice)()) {
    // Once the window is dismissed, a further choice is dropped and the listener is not told
    // twice.
    if (isDismissed()) return;
    if (_pauseListener) (_pauseListener.get()->*choice)();
    close();
}
