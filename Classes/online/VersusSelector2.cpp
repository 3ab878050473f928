/*
 * Shows the lobby as one layer whose pages take each other's place. The buttons, the back key, the
 * sphere button and an accepted invitation all end in showPage or in a change of scene. showPage
 * owns the switch: it removes the nodes of the old page, adds those of the new one and records
 * which page is up, and the back key decides by that record.
 */
#include "Classes/online/VersusSelector2.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticOptions.h"
#include "Classes/core/Text.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/online/MultiplayerRoom.h"
#include "Classes/ui/Buttons.h"
#include "Classes/versus/CCVersusSelector.h"
#include "Classes/versus/MovingTiles.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

#include <algorithm>

using namespace engine;

namespace {

// These ids are given to the buttons in addChoice and read back in doAction.
enum class Command { Multiplayer = 1, PlayAlone = 2 };
enum class Depth { Backdrop = -1, Panel = 3 };

} // namespace

Scene* VersusSelector2::scene(float delay) {
    return Scene::with(make<VersusSelector2>(delay));
}

// The sheets are loaded in the initialiser list, before the body adds any child, and the handle
// keeps them for as long as the layer lives.
VersusSelector2::VersusSelector2(float delay)
    : _sheets(pictures().loadSheets({"versus_selector_v2.plist", "spells_icons.plist"})),
      _musicDelay(delay),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {
    addChild(MovingTiles::create(MovingTiles::kBlue), Depth::Backdrop);
    CCSharedProfile::getSessionProfile()->setVersusOption(CCProfile::Status::Done);
    showPage(Page::Choice);
    addChild(SphereButton::create(SphereButton::SphereCommand::Back, this))->setPosition({getWidth() - 30, 30});
}

// The current track is looked up when the delay has run out, not on entry, so music that is
// already playing by then is not started over. Acceptances are heard from here until onExit drops
// the handle.
void VersusSelector2::onEnter() {
    after(_musicDelay, [this] {
        if (StaticOptions::instance().currentMusic == BackgroundMusic::VersusSelector) return;
        SoundUtils::startBackgroundMusic(BackgroundMusic::VersusSelector, this);
    });
    _acceptances = notifications().observe(this, notification::kInvitationAccepted,
                                           [this] { showPage(Page::InvitationAccepted); });
}

// Pages

void VersusSelector2::showPage(Page page) {
    // The list is emptied as it is read, so a page that adds nothing, such as InvitationAccepted,
    // leaves it empty and the next call does not remove the same nodes twice.
    for (Node* node : std::exchange(_pageNodes, {})) node->removeFromParent();
    if (page == Page::Choice) addChoice();
    if (page == Page::Friends) addFriendsPanel();
    _page = page;
}

// The wider caption sets the width of both buttons, so translations of unequal length still give a
// matching pair. Each button is moved from the centre by half its height plus 10: one 40 high goes
// 30 up or down.
void VersusSelector2::addChoice() {
    SpriteButton* alone = addChild(buttons::brown(Command::PlayAlone, translate("PLAY ALONE"), this));
    SpriteButton* online = addChild(buttons::brown(Command::Multiplayer, translate("MULTIPLAYER"), this));
    const float width = std::max(alone->getWidth(), online->getWidth());
    for (SpriteButton* button : {alone, online}) button->setWidth(width);
    alone->setPosition(getCentre() + Vec2{0, alone->getHeight() / 2 + 10});
    online->setPosition(getCentre() - Vec2{0, online->getHeight() / 2 + 10});
    _pageNodes = {alone, online};
}

void VersusSelector2::addFriendsPanel() {
    Node* panel = addChild(FacebookControl::create(*this), Depth::Panel);
    // Centred across, with 13 left above the panel. On a 480 by 320 screen, a panel of 400 by 280
    // goes to x 40 and y 27.
    panel->setPosition({(getWidth() - panel->getWidth()) / 2, getHeight() - 13 - panel->getHeight()});
    _pageNodes = {panel};
}

// Going on and going back

void VersusSelector2::doAction(SpriteButton* button) {
    switch (button->getCommandId().as<Command>()) {
        case Command::Multiplayer: return showPage(Page::Friends);
        case Command::PlayAlone: return director().pushScene(CCVersusSelector::scene(0));
    }
}

void VersusSelector2::openRoom(FacebookFriend* opponent, int mapId, bool first) {
    director().pushScene(MultiplayerRoom::scene(first, mapId, opponent));
}

void VersusSelector2::myKeyBackClicked() {
    // A second press during a transition is ignored, as it would act on a page that is already
    // being left.
    if (director().isChangingScene()) return;
    switch (_page) {
        case Page::Choice: return director().popScene();
        case Page::InvitationAccepted: return showPage(Page::Friends);
        // The panel is taken down before the network is freed, so it does not stay up without a
        // connection. Going back from an accepted invitation builds a new panel and keeps the
        // network.
        case Page::Friends: showPage(Page::Choice); return MultiplayerNetwork::staticFree();
    }
}
