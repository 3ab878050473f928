#pragma once

#include "Classes/core/Advertising.h"
#include "Classes/ui/SpriteButton.h"

#include <functional>
#include <string>

class PopUpDialog;

/// The dialogs around a rewarded video: it asks, asks again when the video is left early, and announces the reward.
/// It shows nothing of its own, and belongs in front of the rest of its screen.
class VideoOffer final : public engine::Layer, public SpriteButtonListener, public AdvertisingListener {
public:
    /// All translated.
    struct Texts {
        std::string title;
        std::string question;
        std::string leftEarly;
        std::string reward;
    };

    /// `onReward` is called when the dialog that announces the reward closes, in whatever way.
    static VideoOffer* create(Advertising::AdvertisingZone zone, Texts texts, std::function<void()> onReward) {
        return engine::make<VideoOffer>(zone, std::move(texts), std::move(onReward));
    }
    VideoOffer(Advertising::AdvertisingZone zone, Texts texts, std::function<void()> onReward);

    void ask();
    /// Without this, a video left early is only explained and not offered again.
    void setAsksAgain(bool asks) { _asksAgain = asks; }
    /// A video watched to its end pays, once, whatever becomes of the screen: leaving it pays a reward that has yet
    /// to be announced, and a video still playing then pays when it ends. `onReward` must then need nothing of the
    /// screen.
    void setRewardOutlivesScreen(bool outlives) { _outlives = outlives; }
    /// Whether the player is told when no video can be shown.
    void setExcusesMissingVideo(bool excuses) { _excuses = excuses; }

    void doAction(SpriteButton* button) override;
    void advertisingCompletedCallback() override;
    void advertisingDismissCallback() override;
    void advertisingUnavailableCallback() override;

private:
    void onExit() override;

    PopUpDialog* askToWatch(std::string_view text);
    void tell(std::string_view text);
    void excuse();
    void followVideoWith(std::function<void()> openDialog);
    void collect();

    Advertising::AdvertisingZone _zone;
    Texts _texts;
    std::function<void()> _onReward;
    engine::Handle _video;
    engine::Listener _touchLock;
    engine::Listener _keyLock;
    bool _asksAgain = true;
    bool _excuses = false;
    bool _outlives = false;
    bool _isOwed = false; ///< From the end of a whole video to its reward.
};
