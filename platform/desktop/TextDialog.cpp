/*
 * Adds an edit field and an Enter key to the platform dialog and sends the outcome through
 * myEditorReturn with the request's type. The base class builds the panel, buttons and cover
 * first, and the field is then placed on that panel. Buttons, Enter, the back key and
 * typeAndAccept all pass through choose, so a dialog replies at most once.
 */
#include "platform/desktop/TextDialog.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"

using namespace engine;

namespace {

// Index of the OK choice in the constructor's list. Cancel has to stay at 0, which the back key
// and cancelAll use.
constexpr std::size_t kAccept = 1;
constexpr Size kFieldSize{236, 36};
constexpr float kFieldY = 82;
constexpr float kPromptY = 123;
constexpr Color kInk{106, 58, 30};

} // namespace

TextDialog* TextDialog::findOpen() {
    for (Node* child : director().getOverlay()->getChildren()) {
        if (auto* dialog = dynamic_cast<TextDialog*>(child)) return dialog;
    }
    return nullptr;
}

// The actions are created before _field is set, which works because they read it only when they
// run.
TextDialog::TextDialog(const Platform::TextRequest& request, const std::string& cancelLabel, const std::string& okLabel)
    : PlatformDialog(request.title, request.message,
                     {{cancelLabel, [this] { reply(PlatformListener::kEditorCancelled, ""); }},
                      {okLabel, [this] { reply(PlatformListener::kEditorAccepted, _field->getText()); }}}),
      _type(request.type) {
    TextStyle style = textStyle(20);
    style.shadow.reset();
    _field = getPanel()->addChild(EditBox::create(kFieldSize, "platform_field.png", style));
    _field->setPosition({getPanel()->getCentre().x, kFieldY});
    _field->setFontColor(kInk);
    _field->setMaxLength(request.maxLength);
    _field->setText(request.text);
    _field->setTouchEnabled(false);
    // Overrides the place the base class chose: the field reaches up to 82 + 18 = 100, and the
    // prompt has to stand above it.
    getMessage()->setY(kPromptY);

    // Listens on the cover, since the dialog's own key listener stops whatever reaches it.
    _enterKey = getCover()->listenToKeys({.released = [this](KeyEvent& event) {
        if (event.key != Key::Enter) return;
        event.stop();
        choose(kAccept);
    }});
}

void TextDialog::onEnter() {
    _field->beginEditing();
}

void TextDialog::typeAndAccept(std::string_view text) {
    // Emptied first, so that the typed text replaces the old instead of being added to it.
    _field->setText("");
    input().textTyped(text);
    choose(kAccept);
}

void TextDialog::reply(int result, const std::string& text) const {
    Platform::answer(&PlatformListener::myEditorReturn, _type, result, text);
}
