/*
 * Lays out one player's half of the room: the account with its picture and name, a card with the
 * portrait, and the chosen character with its spells. The constructor builds the account part
 * once, and showCharacter replaces the character part at each choice. Each piece is placed
 * relative to one made before it, so the order of the calls matters. Horizontal places go through
 * fromOwnSide, which lets both seats share one layout.
 */
#include "Classes/online/RoomSeat.h"

#include "Classes/core/Text.h"
#include "Classes/online/AccountPicture.h"
#include "Classes/online/FacebookFriend.h"
#include "Classes/ui/Labels.h"
#include "Classes/versus/SpellBadges.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/action/Actions.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr float kMargin = 16;
constexpr std::size_t kNameLength = 20;
constexpr float kCharacterNameScale = 0.85f;
constexpr int kBehindParent = -1;

// The old node stays a child until its fade of 0.1 seconds ends, so it overlaps its successor
// briefly. On the first choice there is none, hence the null check.
void fadeAway(Node* outgoing) {
    if (!outgoing) return;
    outgoing->setCascadeOpacity(true);
    outgoing->run(sequence(fadeOut(0.1f), removeSelf()));
}

} // namespace

RoomSeat::RoomSeat(int player, FacebookFriend* account, float top) : _isHost(player == kLeftPlayer) {
    // Players count from 0 in the code and from 1 on the screen: the host, player 0, reads "PLAYER
    // - 1".
    Node* heading = addChild(BitmapLabel::create(format(translate("PLAYER - %d"), player + 1), "ventanas.fnt"));
    heading->setScale(0.95f);
    heading->setPosition({fromOwnSide(heading->getWidth() / 2 + (_isHost ? 6 : 10)), top - heading->getHeight() / 2});
    addAccount(account, top - heading->getHeight() - 8);
}

// The player

void RoomSeat::addAccount(FacebookFriend* account, float top) {
    constexpr float kHalf = accountPicture::kSide / 2;
    _picture = addChild(Sprite::create());
    // Placed by the fixed side length, since the sprite has no image yet to measure.
    _picture->setPosition({fromOwnSide(kMargin + kHalf), top - kHalf});
    // An empty seat gets its card too, because showCharacter changes the portrait on it.
    addCard();
    if (!account) return;
    account->setAsocciatedSprite(_picture);
    addAccountName(*account);
}

void RoomSeat::addCard() {
    _card = addChild(Sprite::create("marco_selector_versus.png"));
    _card->setPosition({fromOwnSide(getWidth() - kMargin - _card->getWidth() / 2), _picture->getY()});
    _portrait = _card->addChild(Sprite::create("interrogante.png", _card->getCentre()), kBehindParent);
}

// Fits the name between picture and card, so both must exist. With a picture 50 wide it starts at
// 16 + 50 + 8 = 74.
void RoomSeat::addAccountName(const FacebookFriend& account) {
    const float start = kMargin + _picture->getWidth() + 8;
    const float width = getWidth() - start - kMargin - _card->getWidth();
    Label* name =
        addChild(labels::shadowed(account.getNombre(kNameLength), 18, StaticUtils::restTextFontNameForLabel()));
    name->shrinkToFit({width - 4, 0});
    name->place(_isHost ? anchor::kTopLeft : anchor::kTopRight,
                {fromOwnSide(start), _picture->getY() + _picture->getHeight() / 2 - 2});
}

// The character

void RoomSeat::showCharacter(std::shared_ptr<Ficha> sheet) {
    _sheet = std::move(sheet);
    _portrait->setFrame(Ficha::avatarNameSpriteFile(_sheet->getType(), _sheet->isShadow()));
    _portrait->setFlippedX(!_isHost);
    // The figure comes first, as the name is placed below it and the badges are placed from the
    // name. The sheet must not be null.
    replaceFigure();
    replaceCharacterName();

    // The badges go at once, without the fade of the figure and the name.
    if (_badges) _badges->removeFromParent();
    _badges = addChild(SpellBadges::create(*_sheet));
    const float y = _characterName->getY() + _characterName->getHeight() / 2 + 16 + _badges->getBadgeHeight() / 2;
    _badges->setPosition({getWidth() / 2, y});
}

void RoomSeat::replaceFigure() {
    fadeAway(_figure);
    const auto side = _isHost ? Fighter::AvatarPosition::Left : Fighter::AvatarPosition::Right;
    _figure = addChild(VersusAvatar::create(kRightPlayer, _sheet, side, nullptr));
    _figure->setPosition(
        {fromOwnSide(_figure->getWidth() / 2 + 10), _picture->getY() - accountPicture::kSide / 2 - 30});
}

void RoomSeat::replaceCharacterName() {
    fadeAway(_characterName);
    const std::string text = Ficha::avatarNameString(_sheet->getType(), _sheet->isShadow());
    Node* name = _characterName = addChild(BitmapLabel::create(text, "selector_avatar.fnt"));
    name->setScale(kCharacterNameScale);
    const float y = _figure->getY() - _figure->getHeight() / 2 - name->getHeight() * 5 / 8;
    name->place(_isHost ? anchor::kBottomLeft : anchor::kBottomRight, {_isHost ? -name->getWidth() : getWidth(), y});
    name->run(backOut(moveTo(1, {fromOwnSide(20), y})));
}

void RoomSeat::setReady(bool ready) {
    // With no character shown, the news is dropped and not remembered, so a figure that appears
    // later starts without the win animation.
    if (!_figure) return;
    if (ready) return _figure->startWinAnimation();
    _figure->reset();
}
