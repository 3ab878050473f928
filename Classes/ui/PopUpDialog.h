#pragma once

#include "Classes/ui/PopupWindow.h"

namespace engine {
class Label;
}

/// The message box. However it is ended it reports one button, once, and then closes itself.
class PopUpDialog : public PopupWindow {
public:
    /// CLOSE carries the command; with `yesNo`, YES does and NO keeps its own. Title and text come translated.
    static PopUpDialog* create(std::string_view title, std::string_view text, engine::Id command = 0,
                               SpriteButtonListener* listener = nullptr, bool yesNo = false) {
        return engine::make<PopUpDialog>(title, text, command, listener, yesNo);
    }
    PopUpDialog(std::string_view title, std::string_view text, engine::Id command, SpriteButtonListener* listener,
                bool yesNo);

    engine::Id getCommandId() const { return _command; }
    void setText(std::string_view text);
    /// Does nothing in a dialog with one button.
    void setOkButtonText(std::string_view text) { relabel(getSecondButton(), text); }
    void setCancelkButtonText(std::string_view text) { relabel(getFirstButton(), text); }

    void doAction(SpriteButton* button) override;
    void myKeyBackClicked() override { doAction(getFirstButton()); }

private:
    void relabel(SpriteButton* button, std::string_view text);

    engine::Id _command;
    engine::Weak<SpriteButtonListener> _listener;
    engine::Label* _text;
};
