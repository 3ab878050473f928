/*
 * Lets the player edit one line of text at its end, inside a clipped field. Whether the key
 * listener is enabled is itself the editing state, so touches start and stop editing by switching
 * it. Typing and Backspace build a new list of characters and pass it through edit and setText,
 * which cut it to the limit and redraw through showText.
 */
#include "engine/widgets/EditBox.h"

#include "engine/graphics/ClipNode.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMargin = 8;
constexpr float kCaretWidth = 1.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kPlaceholderOpacity = 120;

/// Covers the letters of the western European languages.
char32_t capital(char32_t letter) {
    // In both ranges a capital lies 32 below its small letter, as U+00E9 becomes U+00C9. The
    // division sign sits among the accented letters but has no capital.
    const bool isSmall = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
    return isSmall ? letter - (U'a' - U'A') : letter;
}

bool isControl(char32_t letter) {
    return letter < U' ' || (letter >= 0x7f && letter < 0xa0);
}

} // namespace

EditBox::EditBox(Size size, std::string_view background, TextStyle style) : NineSlice(background, {}) {
    setContentSize(size);
    _field = addChild(ClipNode::create({size.width - 2 * kMargin, size.height}));
    _field->setX(kMargin);

    _caret = _field->addChild(ColorLayer::create(kWhite));
    _caret->setContentSize({kCaretWidth, style.size});
    _caret->setY((size.height - style.size) / 2);
    _caret->setVisible(false);
    _caret->schedule("blink", kBlinkSeconds, [this] { _caret->setVisible(isEditing() && !_caret->isVisible()); });

    // With no box the label is as wide as its text, and showText uses that width to find the
    // caret. The caret has to read `style.size` above, before the style is moved away.
    style.box = {};
    _label = _field->addChild(Label::create("", std::move(style)));
    _label->place(anchor::kLeft, {0, size.height / 2});
    listen();
}

void EditBox::listen() {
    _touches = listenToTouches({
        .began = [this](const Touch& touch) { return isVisible() && contains(touch.location); },
        .ended =
            [this](const Touch& touch) {
                if (contains(touch.location)) beginEditing();
            },
    });
    _touchesElsewhere = listenToTouches({
        .began =
            [this](const Touch& touch) {
                // Runs for touches outside the box whether or not it is being edited; endEditing
                // returns at once when it is not. Answering false leaves the touch unclaimed.
                if (!contains(touch.location)) endEditing();
                return false;
            },
        .priority = -1,
    });
    _keys = listenToKeys({
        .pressed = [this](KeyEvent& event) { onKeyPressed(event); },
        .released = [this](KeyEvent& event) { onKeyReleased(event); },
        .typed = [this](std::string_view typed) { type(typed); },
    });
    _keys.setEnabled(false);
}

void EditBox::setText(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    // Cuts by characters, not bytes, so a letter of several bytes is kept or dropped whole. A
    // limit of 0 means none. The delegate is not told here; edit does that for the player's
    // changes.
    if (_maxLength > 0 && std::ssize(letters) > _maxLength) letters.resize(_maxLength);
    _text = encodeUtf8(letters);
    showText();
}

void EditBox::setPlaceholder(std::string_view text) {
    _placeholder = text;
    showText();
}

void EditBox::setFontColor(Color color) {
    _label->setColor(color);
    _caret->setColor(color);
}

void EditBox::beginEditing() {
    if (isEditing()) return;
    // Must come before showText, which asks isEditing where to put the text and whether to show
    // the caret.
    _keys.setEnabled(true);
    showText();
    if (_delegate) _delegate->editBoxEditingDidBegin();
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    _keys.setEnabled(false);
    showText();
    if (_delegate) _delegate->editBoxEditingDidEnd();
}

void EditBox::onExit() {
    // Leaving the scene during editing also tells the delegate that editing ended.
    endEditing();
}

void EditBox::onKeyPressed(KeyEvent& event) {
    event.stop();
    if (event.key != Key::Backspace || _text.empty()) return;
    std::u32string letters = decodeUtf8(_text);
    letters.pop_back();
    edit(letters);
}

void EditBox::onKeyReleased(KeyEvent& event) {
    event.stop();
    // On Enter the delegate hears editBoxEditingDidEnd before editBoxReturn. Back ends editing
    // without a return.
    if (event.key == Key::Enter || event.key == Key::Back) endEditing();
    if (event.key == Key::Enter && _delegate) _delegate->editBoxReturn();
}

void EditBox::type(std::string_view typed) {
    std::u32string letters = decodeUtf8(_text);
    for (const char32_t letter : decodeUtf8(typed)) {
        // Looks at the letters gathered so far, including those of this same call, so "new york"
        // typed at once into an empty box with Words becomes "New York".
        const bool startsWord = letters.empty() || letters.back() == U' ';
        const bool raised = _capitals == Capitals::All || (_capitals == Capitals::Words && startsWord);
        if (!isControl(letter)) letters.push_back(raised ? capital(letter) : letter);
    }
    edit(letters);
}

void EditBox::edit(const std::u32string& letters) {
    const std::string before = _text;
    setText(encodeUtf8(letters));
    // Compares after the limit has been applied: with a limit of 5, typing "x" after "hello"
    // leaves "hello" and reports nothing.
    if (_text != before && _delegate) _delegate->editBoxTextChanged(_text);
}

// Text too long for the field slides left while it is edited, so that the caret stays in view.
void EditBox::showText() {
    _label->setString(_text.empty() ? _placeholder : _text);
    _label->setOpacity(_text.empty() ? kPlaceholderOpacity : kOpaque);
    const float width = _text.empty() ? 0 : _label->getWidth();
    // In a field of 184, a text of 250 moves to x = -67.5 and the caret to 182.5, its right edge
    // on the field's. Outside editing the text goes back to show its beginning.
    _label->setX(isEditing() ? std::min(0.0f, _field->getWidth() - kCaretWidth - width) : 0);
    _caret->setX(_label->getX() + width);
    _caret->setVisible(isEditing());
}

} // namespace engine
