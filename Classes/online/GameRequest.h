#pragma once

#include "Classes/ui/PopupWindow.h"

class FacebookFriend;

/// The window that invites a friend to a duel or, when the friend has asked first, answers the invitation.
class GameRequest final : public PopupWindow {
public:
    static GameRequest* create(FacebookFriend* other) { return engine::make<GameRequest>(other); }
    explicit GameRequest(FacebookFriend* other);

    void doAction(SpriteButton* button) override;

private:
    bool isAnswering() const;
    Node* buildQuestion() const;
    void refuse();

    engine::Ref<FacebookFriend> _friend;
};
