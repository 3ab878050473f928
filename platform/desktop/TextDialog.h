#pragma once

#include "platform/Platform.h"
#include "platform/desktop/PlatformDialog.h"

namespace engine {
class EditBox;
}

/// Asks for one line of text. Enter accepts it and Escape cancels.
class TextDialog final : public PlatformDialog {
public:
    /// Null while none is open.
    static TextDialog* findOpen();

    TextDialog(const Platform::TextRequest& request, const std::string& cancelLabel, const std::string& okLabel);

    /// Types the text over what the field holds, and accepts it.
    void typeAndAccept(std::string_view text);

private:
    void onEnter() override;
    void reply(int result, const std::string& text) const;

    int _type;
    engine::EditBox* _field = nullptr;
    engine::Listener _enterKey;
};
