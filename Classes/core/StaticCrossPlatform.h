#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "platform/PlatformListener.h"

/// Hears what the player wrote in the platform's text dialog.
class EditTextDialogListener {
public:
    virtual ~EditTextDialogListener() = default;

    /// The text is empty when the dialog was cancelled.
    virtual void editorListenerResult(int type, int result, const std::string& text) = 0;
};

/// The game's end of the bridge to the platform part. While the application keeps one, every answer finds its way.
class StaticCrossPlatform final : private PlatformListener {
public:
    /// The one kind of text dialog that the game asks for.
    static constexpr int kPlainText = 1;

    StaticCrossPlatform();
    ~StaticCrossPlatform();

    // The text dialog. Its answer goes to the last listener given, if that still exists.
    static void showEditor(int type, int maxLength, const std::string& title, const std::string& message,
                           const std::string& text, EditTextDialogListener* listener);
    static void editorResult(int type, int result, const std::string& text);
    static EditTextDialogListener* getEditorListener();
    static void editorEmptyError(int number);
    static void editorNameExistError(int number);

    /// Closes what the platform part shows of its own as if the player had cancelled it, where it can.
    static void cancelPlatformWindows();

    // The app
    static void share(const std::string& title, const std::string& text, const std::string& link);
    static void startMultiplayer(const std::string& text);
    static std::string getVersion() { return "1.0"; }

private:
    void myEditorReturn(int type, int result, const std::string& text) override;
    void musicMute(bool mute) override;
    void fbTokenCallback(LoginStatus status, const std::string& text) override;

    void quillmoorOnVideoView(bool completed) override;
    void videoUnavailable() override;
    void interstitialClosed() override;
    void interstitialUnavailable() override;

    void pricesResponse(const std::vector<StoreProduct>& products) override;
    void pendingResponse(const std::vector<StorePurchase>& purchases, StoreOperation operation) override;
    void consumptionCompleted(const std::vector<StorePurchase>& purchases) override;

    engine::Handle _answers;
};
