#pragma once

#include "Classes/online/FacebookControl.h"
#include "Classes/ui/SphereButton.h"

/// The versus lobby: a choice between playing alone and the friends panel, from which online rooms open.
class VersusSelector2 final : public engine::Layer,
                              public SpriteButtonListener,
                              public SphereButtonListener,
                              public FriendsPanelHost {
public:
    enum class Page { Choice = 0, Friends = 1, InvitationAccepted = 2 };

    /// The music starts `delay` seconds after each time it comes on screen.
    static engine::Scene* scene(float delay);
    explicit VersusSelector2(float delay);

    void showPage(Page page);
    Page getPage() const { return _page; }

    void openRoom(FacebookFriend* opponent, int mapId, bool first) override;
    /// Goes back one page. Leaving the friends hangs up.
    void myKeyBackClicked() override;
    void doAction(SpriteButton* button) override;
    void sphereCallBack(SphereButton*) override { myKeyBackClicked(); }

protected:
    void onEnter() override;
    void onExit() override { _acceptances.reset(); }

private:
    void addChoice();
    void addFriendsPanel();

    engine::Handle _sheets;
    float _musicDelay;
    Page _page = Page::Choice;
    std::vector<Node*> _pageNodes;
    engine::Handle _acceptances;
    engine::Listener _keys;
};
