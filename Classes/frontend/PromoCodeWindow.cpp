/*
 * Takes a promotional code and hands it in capitals to the owner's callback. A touch on the field
 * opens the platform's text dialog, whose result comes back through editorListenerResult and is
 * submitted shortly after.
 */
#include "Classes/frontend/PromoCodeWindow.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/widgets/EditBox.h"

using namespace engine;

namespace {

constexpr int kLongestCode = 15;
constexpr Color kCodeColor{184, 134, 80};

} // namespace

PromoCodeWindow::PromoCodeWindow(Submission onCode)
    : PopupWindow("PROMO CODE", PopupWindowMoldel::CancelOk),
      _onCode(std::move(onCode)),
      _field(EditBox::create({150, 28}, "background_editor_perfil.png", {.font = labels::kUsualFont, .size = 16})) {
    _field->setCapitals(EditBox::Capitals::All);
    _field->setFontColor(kCodeColor);
    _field->setPlaceholder("PROMOCODE");
    _field->setMaxLength(kLongestCode);
    // The field only displays. Its touches are handled in onTouchBegan, which opens the platform's
    // dialog instead.
    _field->setTouchEnabled(false);

    addNode(labels::paragraph(translate("Type your promocode and press OK."), 16, screenWidth() * 5 / 7), false);
    addNode(_field, false);
}

bool PromoCodeWindow::onTouchBegan(const Touch& touch) {
    if (!_field->contains(touch.location)) return PopupWindow::onTouchBegan(touch);
    StaticCrossPlatform::showEditor(StaticCrossPlatform::kPlainText, kLongestCode, translate("PROMO CODE"),
                                    translate("Write your code"), "", this);
    return true;
}

void PromoCodeWindow::doAction(SpriteButton* button) {
    // Marks that a button is being answered, so that a close coming back through myKeyBackClicked
    // is not taken for a new CANCEL and sent round again.
    _answering = true;
    PopupWindow::doAction(button);
    _answering = false;
}

// The window also closes itself through here after CANCEL. Only the key itself is answered as CANCEL, so that the
// market hears each way out once and goes back to its options.
void PromoCodeWindow::myKeyBackClicked() {
    if (_answering) return PopupWindow::myKeyBackClicked();
    doAction(getFirstButton());
}

void PromoCodeWindow::editorListenerResult(int, int, const std::string& text) {
    // The text is captured by value, because the reference may be gone when the delay ends.
    after(0.1f, [this, text] { submit(text); });
}

void PromoCodeWindow::submit(const std::string& text) {
    _field->setText(StaticUtils::toUpperCase(text));
    // Typing "abc12" submits "ABC12", while an empty text submits nothing. Either way the field
    // ends up empty for another try.
    if (!_field->getText().empty()) _onCode(_field->getText());
    _field->setText("");
}
