#pragma once

#include "Classes/core/StaticCrossPlatform.h"
#include "Classes/ui/PopupWindow.h"

#include <functional>

namespace engine {
class EditBox;
}

/// The window that asks for a promotional code. Its field opens the platform's text dialog, whose OK submits the code.
class PromoCodeWindow final : public PopupWindow, public EditTextDialogListener {
public:
    using Submission = std::function<void(const std::string& code)>;

    static PromoCodeWindow* create(Submission onCode) { return engine::make<PromoCodeWindow>(std::move(onCode)); }
    explicit PromoCodeWindow(Submission onCode);

    void editorListenerResult(int type, int result, const std::string& text) override;
    void doAction(SpriteButton* button) override;
    /// The back key is CANCEL here, so that the owner hears of it.
    void myKeyBackClicked() override;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void submit(const std::string& text);

    Submission _onCode;
    engine::EditBox* _field;
    bool _answering = false;
};
