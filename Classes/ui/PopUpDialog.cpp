/*
 * Adds a paragraph of text and a one-time report to the pop-up window. Button presses, the back
 * key and touches outside the panel all end in doAction, which closes the dialog and passes the
 * button to the listener given at construction.
 */
#include "Classes/ui/PopUpDialog.h"

#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"

using namespace engine;

namespace {

constexpr int kTextZ = 1;
constexpr int kTextTag = 152;

} // namespace

PopUpDialog::PopUpDialog(std::string_view title, std::string_view text, Id command, SpriteButtonListener* listener,
                         bool yesNo)
    : PopupWindow(title, yesNo ? PopupWindowMoldel::NoYes : PopupWindowMoldel::Close),
      _command(command),
      _listener(listener),
      _text(labels::paragraph(text, 19, getPanel()->getWidth() - 24)) {
    (yesNo ? getSecondButton() : getFirstButton())->setCommandId(command);
    _text->setZOrder(kTextZ);
    _text->setTag(kTextTag);
    // The text must have its size by now, since the panel grows by its height. Passing false keeps
    // touches on the text from going through the window.
    addNode(_text, false);
}

void PopUpDialog::setText(std::string_view text) {
    const float oldHeight = _text->getHeight();
    _text->setString(text);
    const float growth = _text->getHeight() - oldHeight;
    growPanel(growth);
    // Text is placed by its middle, so half the growth keeps its lower edge still: from 40 to 60
    // high, the panel grows 20 and the middle rises 10.
    _text->setY(_text->getY() + growth / 2);
}

void PopUpDialog::relabel(SpriteButton* button, std::string_view text) {
    if (!button) return;
    buttons::setCaption(button, text);
    button->widen(10);
    // The buttons are spaced by their widths, which have just changed.
    recalcControlsPositions();
}

void PopUpDialog::doAction(SpriteButton* button) {
    dismiss();
    // Emptying the listener first makes a second press, or one made from inside the call, report
    // nothing. The dialog is still there during the call because dismiss only schedules the
    // removal.
    if (const auto listener = std::exchange(_listener, nullptr)) listener->doAction(button);
}
