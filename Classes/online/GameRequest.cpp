/*
 * One window serves both sides of an invitation, and the friend's request status decides which.
 * That status picks the question when the window is built and the message when a button is
 * pressed. OK sends an invitation or an acceptance, while Cancel sends something only when there
 * is an invitation to refuse.
 */
#include "Classes/online/GameRequest.h"

#include "Classes/core/Text.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Notifications.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t kNameLength = 20;

} // namespace

GameRequest::GameRequest(FacebookFriend* other)
    : PopupWindow(translate("MULTIPLAYER"), PopupWindowMoldel::CancelOk), _friend(other) {
    // Built in the body because it needs both the base's panel and _friend.
    addNode(buildQuestion(), false);
}

bool GameRequest::isAnswering() const {
    return _friend->getResquestStatus() == FacebookFriend::RequestStatus::Received;
}

/// The picture and the text beside it both hang from the top edge.
Node* GameRequest::buildQuestion() const {
    const float width = getPanel()->getWidth() - 24;
    const std::string question = isAnswering() ? translate("%s wants to play an online game with you. Do you accept?")
                                               : translate("Do you want to send an invitation to play to %s?");
    Node* block = Node::create();
    Sprite* picture = block->addChild(Sprite::create());
    // The sprite must have its picture before its size is read below for the text's width and the
    // block's height.
    _friend->setAsocciatedSprite(picture);
    Label* text = block->addChild(
        labels::paragraph(format(question, _friend->getNombre(kNameLength)), 16, width - 8 - picture->getWidth()));
    text->setHorizontalAlignment(TextAlign::Left);

    block->setAnchor(anchor::kCentre);
    // The 8 extra points leave 4 above and 4 below the taller piece.
    block->setContentSize({width, std::max(picture->getHeight(), text->getHeight()) + 8});
    picture->setPosition({picture->getWidth() / 2, block->getHeight() - picture->getHeight() / 2});
    text->place(anchor::kTopLeft, {picture->getWidth() + 4, block->getHeight() - 4});
    return block;
}

void GameRequest::doAction(SpriteButton* button) {
    // A further press on a window already dismissed must not send a second message.
    if (isDismissed()) return;
    MultiplayerNetwork& client = *MultiplayerNetwork::getInstance();
    if (button->getCommandId() == PopupCommand::Ok) {
        isAnswering() ? client.sendGameResponse(*_friend, true) : client.sendGameRequest(*_friend);
        dismiss();
    } else if (button->getCommandId() == PopupCommand::Cancel && isAnswering()) {
        // Comes before the base class handles the button, while the status still says Received.
        refuse();
    }
    PopupWindow::doAction(button);
}

void GameRequest::refuse() {
    MultiplayerNetwork& client = *MultiplayerNetwork::getInstance();
    client.sendGameResponse(*_friend, false);
    _friend->setRequestStatus(FacebookFriend::RequestStatus::Rejected);
    // Tells observers that the status changed. The duel's observer reads the payload as an int, so
    // the index must be posted as exactly that type.
    notifications().post(notification::kFriendChanged, client.indexOf(*_friend));
}
