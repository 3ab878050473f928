#pragma once

#include "engine/scene/Layer.h"

#include <memory>

namespace engine {
class Sprite;
}
class FacebookFriend;
class Ficha;
class SpellBadges;
class VersusAvatar;

/// One player's half of an online room: who they are, and the character they have chosen. The host has the upper
/// half, and the guest its mirror image below. It covers the screen, so its children's places are the screen's.
class RoomSeat final : public engine::Layer {
public:
    /// `top` is the y at which the half begins. The account may be null.
    static RoomSeat* create(int player, FacebookFriend* account, float top) {
        return engine::make<RoomSeat>(player, account, top);
    }
    RoomSeat(int player, FacebookFriend* account, float top);

    void showCharacter(std::shared_ptr<Ficha> sheet);
    /// A character who is ready celebrates.
    void setReady(bool ready);

    /// The card that shows the character's portrait, or a question mark.
    const Node& getCard() const { return *_card; }

    // These are null until there is a character.
    const std::shared_ptr<Ficha>& getSheet() const { return _sheet; }
    SpellBadges* getBadges() const { return _badges; }
    const Node* getCharacterName() const { return _characterName; }

private:
    /// The x at this distance from the side that the player stands on.
    float fromOwnSide(float distance) const { return _isHost ? distance : getWidth() - distance; }

    void addAccount(FacebookFriend* account, float top);
    void addCard();
    void addAccountName(const FacebookFriend& account);
    void replaceFigure();
    void replaceCharacterName();

    bool _isHost;
    engine::Sprite* _picture = nullptr;
    Node* _card = nullptr;
    engine::Sprite* _portrait = nullptr;

    std::shared_ptr<Ficha> _sheet;
    VersusAvatar* _figure = nullptr;
    Node* _characterName = nullptr;
    SpellBadges* _badges = nullptr;
};
