#pragma once

#include "Classes/ui/CCTickButton.h"
#include "engine/base/Handle.h"

#include <memory>

class CCProfile;

class CCFacebookControlListener {
public:
    virtual ~CCFacebookControlListener() = default;

    virtual void accountConnected(const std::string& name) = 0;
};

/// A card, centred on its position, that links a profile with a social account and shows that link. Its host logs
/// in, reports how that went, and saves the profile.
class CCFacebookControl final : public engine::Layer, public CCTickButtonListener {
public:
    /// The profile may be null.
    static CCFacebookControl* create(std::shared_ptr<CCProfile> profile) {
        return engine::make<CCFacebookControl>(std::move(profile));
    }
    explicit CCFacebookControl(std::shared_ptr<CCProfile> profile);

    void setFbControlListener(CCFacebookControlListener* listener) { _listener = listener; }
    /// Shows a blank account, or the offer to connect one.
    void setAssociatedAccount(bool linked);
    /// Says false, and changes nothing, when the bytes are no picture or no account is shown.
    bool setFbPicture(std::string_view bytes);

    // The host's reports
    void fbConnected(const std::string& name, std::string token, const std::string& pictureUrl);
    void fbDisconnected();
    void fbDisconnectAndRemoved() { setAssociatedAccount(false); }
    /// Opens a dialog on the card's parent.
    void fbError(std::string_view message);

    void tickButtonChange(CCTickButton* tick) override;

private:
    /// What the card shows of a linked account.
    struct Account {
        engine::Label* exit = nullptr;
        engine::Label* name = nullptr;
        engine::Sprite* picture = nullptr;
        CCTickButton* tick = nullptr;
    };

    void addAccount();
    void addOffer();
    engine::Label* addText(std::string_view text, float size);
    void showName(const std::string& name);
    std::string getPictureFile() const;

    bool touchBegan(const engine::Touch& touch);
    void showPressed(bool pressed);

    std::shared_ptr<CCProfile> _profile;
    engine::Weak<CCFacebookControlListener> _listener;
    engine::Sprite* _background;
    Account _account;
    engine::Sprite* _connectButton = nullptr;
    engine::Handle _download;
    engine::Listener _touches;
};
