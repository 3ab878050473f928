#pragma once

#include "Classes/core/Ficha.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class Label;
}
class CCSequenceListener;
class Reward;

/// The meeting with a world's freed character and the three rewards for it. On entering the screen it grants them,
/// marks the world's lock as beaten and saves both at once, so closing it early loses nothing.
class RewardScroll final : public engine::ColorLayer, public SpriteButtonListener {
public:
    /// The listener, which may be null, hears the sequence finish when the scroll closes.
    static RewardScroll* create(Ficha::AvatarType freedType, int sequence, CCSequenceListener* listener, int world) {
        return engine::make<RewardScroll>(freedType, sequence, listener, world);
    }
    RewardScroll(Ficha::AvatarType freedType, int sequence, CCSequenceListener* listener, int world);

    /// NEXT and the skip button both do as the back key does.
    void doAction(SpriteButton*) override { myKeyBackClicked(); }
    /// Closes the scroll behind a full-screen ad.
    void myKeyBackClicked();

    // The picture of the meeting, for any black screen that has the scroll's sheet loaded
    static Node* addMeeting(Node& stage, Ficha::AvatarType freedType);
    static Node* addFrame(Node& stage, engine::Size picture);

protected:
    void onEnter() override;

private:
    void calcReward();
    Node* addTitle(float frameTop);
    void addFriendshipText(const Node& frame);
    void addRewardPanel(float width);
    void revealRewards(Node& header, SpriteButton& next);
    bool touchBegan(const engine::Touch& touch);
    void rewardExp(const Reward& reward);
    void gotoNext();

    engine::Handle _sheets;
    Ficha::AvatarType _freedType;
    int _sequence;
    engine::Weak<CCSequenceListener> _listener;
    int _world;
    std::array<Reward*, 3> _rewards{};
    engine::Label* _text = nullptr;
    bool _granted = false;
    engine::Handle _interstitial;
    engine::Listener _touches;
    engine::Listener _keys;
};
