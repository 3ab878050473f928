#pragma once

#include "engine/graphics/NineSlice.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Label;

/// What an edit box tells its owner.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin() {}
    virtual void editBoxEditingDidEnd() {}
    virtual void editBoxTextChanged(const std::string& /*text*/) {}
    virtual void editBoxReturn() {}
};

/// One line of editable text on a panel, anchored at its centre. A tap starts editing; Enter or a tap elsewhere ends
/// it.
class EditBox : public NineSlice {
public:
    enum class Capitals { AsTyped, Words, All };

    static EditBox* create(Size size, std::string_view background, TextStyle style) {
        return make<EditBox>(size, background, std::move(style));
    }
    EditBox(Size size, std::string_view background, TextStyle style);

    const std::string& getText() const { return _text; }
    void setText(std::string_view text);
    /// Shown, paler, while the text is empty.
    void setPlaceholder(std::string_view text);
    void setFontColor(Color color);
    /// In characters.
    void setMaxLength(int length) { _maxLength = length; }
    void setCapitals(Capitals capitals) { _capitals = capitals; }
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    void setTouchEnabled(bool enabled) { _touches.setEnabled(enabled); }

    void beginEditing();
    void endEditing();
    bool isEditing() const { return _keys.isEnabled(); }

protected:
    void onExit() override;

private:
    void listen();
    void onKeyPressed(KeyEvent& event);
    void onKeyReleased(KeyEvent& event);
    void type(std::string_view typed);
    void edit(const std::u32string& letters);
    void showText();

    std::string _text;
    std::string _placeholder;
    Node* _field;
    Label* _label;
    Node* _caret;
    int _maxLength = 0;
    Capitals _capitals = Capitals::AsTyped;
    Weak<EditBoxDelegate> _delegate;
    Listener _touches;
    Listener _touchesElsewhere;
    Listener _keys;
};

} // namespace engine
