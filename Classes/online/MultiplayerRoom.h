#pragma once

#include "Classes/frontend/ShopListener.h"
#include "Classes/online/Protocol.h"
#include "Classes/versus/CCVersusSelector.h"

#include <array>

namespace engine {
class Label;
}
class FacebookFriend;
class RoomSeat;

/// Where two friends meet before an online duel. Each chooses a character and sees what the other is doing, and the
/// second to be ready starts the duel for both. It follows the opponent also while another screen covers it.
class MultiplayerRoom final : public engine::Layer,
                              public SpriteButtonListener,
                              public CCVersusSelectorListener,
                              public ShopListener,
                              public SphereButtonListener {
public:
    /// `first` is for the host. The map is the duel's background.
    static engine::Scene* scene(bool first, int mapId, FacebookFriend* opponent);
    static MultiplayerRoom* create(bool first, int mapId, FacebookFriend* opponent) {
        return engine::make<MultiplayerRoom>(first, mapId, opponent);
    }
    MultiplayerRoom(bool first, int mapId, FacebookFriend* opponent);

    void doAction(SpriteButton* button) override;
    void sphereCallBack(SphereButton*) override { myKeyBackClicked(); }
    void fichaSelected(const std::shared_ptr<Ficha>& sheet) override;
    void fichaSelectionEnds() override;
    void itemPurchased() override { inform(protocol::RoomCode::Buying); }
    /// Tells the opponent, and returns to the lobby.
    void myKeyBackClicked();

protected:
    void onEnter() override;

private:
    RoomSeat& ownSeat() const { return *_seats[_ownPlayer]; }
    RoomSeat& opponentSeat() const { return *_seats[rivalOf(_ownPlayer)]; }
    bool isHost() const { return _ownPlayer == kLeftPlayer; }

    void addSeats();
    void addChoiceButtons();
    void addCharacterButtons();
    void addStatusLine();

    bool touchBegan(const engine::Touch& touch);
    void viewCharacter();
    void declareReady();
    void showReady(bool ready);
    void inform(protocol::RoomCode code);
    void sendCharacter();

    void playerActionInform(protocol::RoomCode code);
    void showSentence(protocol::RoomCode code);
    void showOpponentGone();
    void connectionLost();
    void goBackToLobby();
    bool canStartDuel() const;
    void startDuel();

    void scheduleFinger();
    void startTutorialFinger();

    engine::Handle _sheets;
    int _ownPlayer;
    int _mapId;
    engine::Ref<FacebookFriend> _opponent;
    protocol::RoomCode _lastOpponentCode = protocol::RoomCode::Entered;
    std::string _sentCharacter; ///< The message that the opponent knows the own character by.
    /// The own character as it was when the player last said I'M READY: an opponent who starts the duel on that word
    /// has heard of no later change, so this is the one both devices fight with. Null until then.
    std::shared_ptr<Ficha> _readyCharacter;
    int _sceneDepth = 0; ///< The room's place on the stack of scenes, counted from the bottom.
    bool _isOver = false;

    std::array<RoomSeat*, kPlayerCount> _seats{};
    engine::Label* _statusLine = nullptr;
    SpriteButton* _selectButton = nullptr;
    SpriteButton* _shopButton = nullptr;
    SpriteButton* _viewButton = nullptr;  ///< Null until a character has been chosen.
    SpriteButton* _readyButton = nullptr; ///< Likewise.

    engine::Handle _codes;
    engine::Handle _characters;
    engine::Handle _connection;
    engine::Listener _touches;
    engine::Listener _keys;
};
