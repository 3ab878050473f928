#pragma once

#include "engine/graphics/NineSlice.h"
#include "engine/text/TextStyle.h"

namespace engine {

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

private:
    std::string _text;
    int _maxLength = 0;
    Capitals _capitals = Capitals::AsTyped;
    Weak<EditBoxDelegate> _delegate;
    Listener _touches;
};

} // namespace engine
