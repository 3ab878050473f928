/*
 * Feeds a table view straight from the client's friends list, keeping no copy, so a row's number
 * is also the friend's index that a touch reports. Changes in the list appear when the table is
 * reloaded, which also happens each time it enters the scene.
 */
#include "Classes/online/FriendsTable.h"

#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr Size kTableSize{243, 300};
constexpr Size kRowSize{243, 50};
constexpr std::size_t kNameLength = 20;
constexpr float kTextLeft = 60;
constexpr float kTextMargin = 8;
constexpr Color kInvitationColor{255, 255, 0};

Label* addLine(Node& row, std::string_view text, float size, Vec2 start) {
    Label* line = row.addChild(labels::shadowed(text, size, StaticUtils::restTextFontNameForLabel()));
    // A line starting at 60 gets 243 - 60 - 8 = 175 points before it has to shrink.
    line->shrinkToFit({kRowSize.width - start.x - kTextMargin, 0});
    line->place(anchor::kLeft, start);
    return line;
}

} // namespace

FriendsTable::FriendsTable(Callback onTouched)
    : _onTouched(std::move(onTouched)),
      _table(addChild(make<TableView>(static_cast<TableSource&>(*this), kTableSize))) {
    setContentSize(kTableSize);
}

int FriendsTable::numberOfRows() const {
    return static_cast<int>(MultiplayerNetwork::getInstance()->getFriendsList().size());
}

Size FriendsTable::rowSize() const {
    return kRowSize;
}

/// A used row is filled afresh, so that a picture still on its way for the last friend never lands in it.
TableCell* FriendsTable::cellForRow(int row, TableCell* recycled) {
    TableCell* cell = recycled ? recycled : TableCell::create();
    cell->removeAllChildren();
    FacebookFriend* shown = MultiplayerNetwork::getInstance()->getFriend(row);
    // An index without a friend gives an empty cell, not a failure.
    if (!shown) return cell;

    cell->addChild(Sprite::create(row % 2 == 1 ? "friend_row_odd.png" : "friend_row_even.png", kRowSize.centre()));
    Sprite* picture = cell->addChild(Sprite::create());
    picture->place(anchor::kLeft, {10, kRowSize.height / 2});
    shown->setAsocciatedSprite(picture);

    addLine(*cell, shown->getNombre(kNameLength), 16, {kTextLeft, 36});
    addLine(*cell, shown->getStatusString(), 12, {kTextLeft + 6, 22});
    // The third line appears only while an invitation has something to tell.
    if (shown->getResquestStatus() != FacebookFriend::RequestStatus::None) {
        addLine(*cell, shown->getRequestStatusString(), 12, {kTextLeft, 9})->setColor(kInvitationColor);
    }
    return cell;
}
