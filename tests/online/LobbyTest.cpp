/*
 * Plays the online lobby through its screens, from login and invitation to the room and the start
 * of a duel, with a running server between the player and a second one on a plain socket. Scripts
 * of taps and waits drive Ann's side, while Bob's side sends protocol messages and reads what the
 * server passes on. The helpers build on one another: the meeting comes first, since it fills in
 * the contact that addresses Bob's messages, and an invitation then opens the room. Where messages
 * have to cross on their way, the network holds one back until the test releases it.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/frontend/ShopLayer.h"
#include "Classes/online/GameVersusMultiplayer.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "Classes/online/MultiplayerRoom.h"
#include "Classes/online/VersusSelector2.h"
#include "Classes/versus/CCVersusSelector.h"
#include "Classes/versus/DuelScene.h"
#include "Classes/versus/VersusProfile.h"
#include "engine/Engine.h"
#include "engine/scene/Notifications.h"
#include "platform/desktop/PlatformDialog.h"
#include "platform/desktop/TextDialog.h"
#include "tests/support/OnlineFixture.h"

using namespace engine;
using namespace protocol;

namespace {

/// Ann plays the game, and her friend Bob is a bare socket.
class LobbyTest : public OnlineFixture {
protected:
    // Ann logs in before Bob's socket opens, so his welcome already lists her as its one friend,
    // and her link is number 0 for the tests that hold messages back. The last wait is needed
    // because scripts go on to tap Bob's name on her screen.
    void meetBob() {
        ASSERT_TRUE(logIn());
        bob.emplace(socketUrl(), "Bob");
        const Welcome welcome = await<Welcome>(*bob);
        ASSERT_EQ(welcome.friends.size(), 1u);
        ann = welcome.friends.front().contact;
        ASSERT_TRUE(did(player.untilText("Bob")));
    }

    // Bob invites here, so he hosts, and in the duel's setup he is the player and Ann the enemy. A
    // failure inside meetBob ends that function alone, hence the check around it.
    void enterRoomAsGuest() {
        ASSERT_NO_FATAL_FAILURE(meetBob());
        bob->send(Invitation{ann});
        ASSERT_TRUE(run("until \"Bob wants to play\"\ntap \"OK\"\nuntil \"Bob have just entered...\""));
    }

    // Muddy differs from Ann's Reradu, which lets the tests tell by the type who ended up on which
    // side.
    void bobChooses() { bob->send(CharacterChoice{ann, starter(Ficha::AvatarType::Muddy)}); }
    void bobSays(RoomCode code) { bob->send(RoomNews{ann.sessionId, code}); }
    RoomCode bobHears() { return await<RoomNews>(*bob).code; }
    /// Skips the codes that come before it.
    bool bobHearsAtLast(RoomCode code) {
        // The limit of ten ends the search when the code does not come. With Selecting,
        // CharacterChosen and Ready on their way, a search for Ready succeeds at the third.
        for (int codes = 0; codes < 10; ++codes) {
            if (bobHears() == code) return true;
        }
        return false;
    }

    template <class Screen>
    testing::AssertionResult reaches() {
        return did(player.until([] { return sights::node<Screen>() != nullptr; }));
    }

    // Empty until meetBob, because his socket must not open before Ann has logged in.
    std::optional<BarePlayer> bob;
    Contact ann;
};

TEST_F(LobbyTest, ALoginThatIsDeclinedOrFailsAsksAgain) {
    ASSERT_TRUE(run("open lobby\ntap \"MULTIPLAYER\"\ntap \"FB LOGIN\"\nwait 1.6"));
    EXPECT_TRUE(shows("Connecting..."));
    player.wait(0.5f);
    EXPECT_FALSE(shows("Connecting."));
    ASSERT_TRUE(run("tap \"NOT NOW\"\nuntil \"FB LOGIN\""));

    // The failure is posted straight to the screens, so no network has to fail for it.
    notifications().post(notification::kLoginFailed, std::string("no network"));
    EXPECT_TRUE(shows("LOGIN ERROR"));
    EXPECT_FALSE(MultiplayerNetwork::isConnected());
}

TEST_F(LobbyTest, BackWalksThroughThePagesAndHangsUp) {
    ASSERT_NO_FATAL_FAILURE(meetBob());
    notifications().post(notification::kInvitationAccepted, 0);
    EXPECT_FALSE(shows("Bob"));
    player.back();
    EXPECT_TRUE(shows("Bob")) << "the open client fills the new panel at once";

    player.back();
    EXPECT_TRUE(shows("PLAY ALONE"));
    // Bob's news proves that the second back closed the connection and did not merely change the
    // page.
    EXPECT_EQ(await<PresenceNews>(*bob).presence, Presence::Disconnected);

    // No login window is answered this time: tapping MULTIPLAYER is enough to bring Bob back,
    // until LOGOUT asks for a login again.
    ASSERT_TRUE(run("tap \"MULTIPLAYER\"\nuntil \"Bob\"\ntap \"LOGOUT\"\nuntil \"FB LOGIN\""));
    EXPECT_FALSE(MultiplayerNetwork::isConnected());
    ASSERT_TRUE(
        run("back\ntap \"PLAY ALONE\"\nuntil \"SELECT CHARACTER\"\nback\nuntil \"PLAY ALONE\"\nback\nwait 0.1"));
    EXPECT_FALSE(sights::node<VersusSelector2>());
}

TEST_F(LobbyTest, RefusedInvitationsShowInTheFriendsRow) {
    ASSERT_NO_FATAL_FAILURE(meetBob());
    ASSERT_TRUE(run("tap \"Bob\"\nuntil \"invitation to play to Bob?\"\ntap \"OK\"\nuntil \"INVITATION SENT\""));
    bob->send(InvitationAnswer{await<Invitation>(*bob).contact, false});
    ASSERT_TRUE(did(player.untilText("CAN'T PLAY NOW")));

    // The back key only puts the question off; a touch outside the window refuses.
    bob->send(Invitation{ann});
    // The invitation outlives the back key: its row still shows it, and a tap there asks the
    // question a second time.
    ASSERT_TRUE(run("until \"Bob wants to play\"\nback\nwait 0.1\ntap \"WANTS TO PLAY WITH YOU\""));
    ASSERT_TRUE(run("until \"Bob wants to play\"\ntap 5 5\nuntil \"INVITATION REJECTED BY YOU\""));
    EXPECT_EQ(await<InvitationResult>(*bob).result, InvitationResult::kRefused);

    bob->hangUp();
    ASSERT_TRUE(did(player.untilText("Disconnected")));
    EXPECT_FALSE(shows("INVITATION"));
}

TEST_F(LobbyTest, TheSecondToBeReadyStartsTheDuelWithTheCharacterAsItIsNow) {
    ASSERT_NO_FATAL_FAILURE(meetBob());
    ASSERT_TRUE(run("tap \"Bob\"\ntap \"OK\""));
    bob->send(InvitationAnswer{await<Invitation>(*bob).contact, true});
    EXPECT_EQ(await<RoomOpening>(*bob).playerId, kRightPlayer);
    ASSERT_TRUE(reaches<MultiplayerRoom>());

    ASSERT_TRUE(chooseHero());
    EXPECT_EQ(bobHears(), RoomCode::Selecting);
    EXPECT_EQ(await<CharacterChoice>(*bob).sheet->getType(), Ficha::AvatarType::Reradu);
    EXPECT_EQ(bobHears(), RoomCode::CharacterChosen);

    // Somebody who has withdrawn no longer counts as ready.
    bobChooses();
    // Both codes are sent before Ann taps. Had the withdrawal been ignored, her Ready would be
    // followed by DuelStarts, and not by the NoLongerReady that Bob is expected to hear next.
    bobSays(RoomCode::Ready);
    bobSays(RoomCode::NoLongerReady);
    ASSERT_TRUE(run("until \"Bob is getting ready...\"\ntap \"I'M READY\""));
    EXPECT_EQ(bobHears(), RoomCode::Ready);

    // Two who are ready at once both wait, until one of them says so again.
    bobSays(RoomCode::Ready);
    ASSERT_TRUE(run("until \"Bob is ready and waiting\"\ntap \"CHANGE MORE THINGS\""));
    EXPECT_EQ(bobHears(), RoomCode::NoLongerReady);
    // The hero changes after Bob was first sent his sheet. Ann's next I'M READY has to send it
    // again with 123 life points, or Bob would go into the duel with an outdated one.
    CCSharedProfile::getSessionProfile()->getActiveAvatar()->setLifePoints(123);
    ASSERT_TRUE(did(player.tapText("I'M READY")));

    const CharacterChoice trained = await<CharacterChoice>(*bob);
    ASSERT_TRUE(trained.sheet);
    EXPECT_EQ(trained.sheet->getLifePoints(), 123);
    EXPECT_EQ(bobHears(), RoomCode::Ready);
    EXPECT_EQ(bobHears(), RoomCode::DuelStarts);
    EXPECT_TRUE(reaches<GameVersusMultiplayer>());
}

/// Ann says I'M READY with her hero as he is, and withdraws; what covers the room then, and what she changes under
/// it, must not keep her from the duel that Bob has started on her word, nor change its fighters.
TEST_F(LobbyTest, TheOpponentsStartTakesOverWhateverCoversTheRoom) {
    enum class Cover { Shop, Selector, Sheet };
    for (const Cover cover : {Cover::Shop, Cover::Selector, Cover::Sheet}) {
        SCOPED_TRACE(static_cast<int>(cover));
        // The first round logs in. Later ones still have both connections and begin with a new
        // invitation from the lobby that the round before ended in.
        if (cover == Cover::Shop) {
            ASSERT_NO_FATAL_FAILURE(enterRoomAsGuest());
        } else {
            bob->send(Invitation{ann});
            ASSERT_TRUE(run("until \"Bob wants to play\"\ntap \"OK\"\nuntil \"Bob have just entered...\""));
        }
        // Counted with the room on top. The duel has to replace the room and clear what covers it:
        // with the room as scene 3 and the shop as scene 4, the count must be 3 again.
        const int roomDepth = director().getSceneCount();
        bobChooses();
        ASSERT_TRUE(did(player.untilText("MUDDY")));
        // Posted straight to the room, past the server: once before Ann has a hero and once after
        // she has chosen one.
        notifications().post(notification::kOpponentInforms, RoomCode::DuelStarts);
        ASSERT_TRUE(chooseHero());
        notifications().post(notification::kOpponentInforms, RoomCode::DuelStarts);
        player.wait(0.1f);
        ASSERT_TRUE(sights::node<MultiplayerRoom>()) << "nobody starts before Ann has said she is ready";

        const auto hero = CCSharedProfile::getSessionProfile()->getActiveAvatar();
        const int life = hero->getLifePoints();
        ASSERT_TRUE(run("tap \"I'M READY\"\nwait 0.5\ntap \"CHANGE MORE THINGS\"\nwait 0.5"));
        switch (cover) {
            case Cover::Shop:
                ASSERT_TRUE(did(player.tapText("GO TO SHOP")));
                ASSERT_TRUE(reaches<ShopLayer>());
                break;
            case Cover::Selector:
                CCSharedProfile::getSessionProfile()->addAvatar(starter(Ficha::AvatarType::Sental));
                ASSERT_TRUE(run("tap \"SELECT\"\nuntil \"SELECT CHARACTER\"\nwait 0.5"));
                ASSERT_TRUE(did(player.tapFrame(Ficha::avatarNameSpriteFile(Ficha::AvatarType::Sental, false))));
                EXPECT_TRUE(shows("SENTAL"));
                break;
            case Cover::Sheet:
                ASSERT_TRUE(did(player.tapText("VIEW CHARACTER")));
                ASSERT_TRUE(reaches<VersusProfile>());
                // A hero of 100 points would now have 170, while the duel must still show the 100
                // he had at I'M READY.
                hero->setLifePoints(life + 70);
                break;
        }
        bobSays(RoomCode::Ready);
        bobSays(RoomCode::DuelStarts);
        ASSERT_TRUE(did(player.until([] { return sights::node<GameVersusMultiplayer>() != nullptr; })));
        EXPECT_EQ(director().getSceneCount(), roomDepth) << "the duel has taken the room's place";
        EXPECT_FALSE(sights::node<ShopLayer>() || sights::node<CCVersusSelector>() || sights::node<VersusProfile>());

        // Bob hosts and is the player. Ann's side shows the hero she was ready with, even where
        // she has picked Sental since.
        const DuelSetup& setup = sights::node<GameVersusMultiplayer>()->getSetup();
        EXPECT_EQ(setup.player->getType(), Ficha::AvatarType::Muddy);
        EXPECT_EQ(setup.enemy->getType(), Ficha::AvatarType::Reradu);
        EXPECT_EQ(setup.enemy->getLifePoints(), life);

        // Bob leaves and the duel's scene is removed, which must uncover the lobby for the next
        // round's invitation.
        bobSays(RoomCode::Left);
        director().popScene();
        ASSERT_TRUE(reaches<VersusSelector2>());
    }
}

/// Bob hears Ann's I'M READY and starts the duel, while her CHANGE MORE THINGS and her new character are still on their
/// way to the server. They come too late for anybody to fight with.
TEST_F(LobbyTest, AGuestWhoChoosesAgainTooLateFightsWithTheCharacterThatTheHostHeardOf) {
    ASSERT_NO_FATAL_FAILURE(enterRoomAsGuest());
    bobChooses();
    ASSERT_TRUE(did(player.untilText("MUDDY")));
    ASSERT_TRUE(chooseHero());
    CCSharedProfile::getSessionProfile()->addAvatar(starter(Ficha::AvatarType::Sental));
    const int annsLink = 0;
    // Catches the message by which Ann withdraws, known by its code 10. What she sends after it
    // has to stay behind it, since Bob is expected to hear NoLongerReady before Selecting once it
    // is let go.
    const auto withdrawal = network().hold([&](const SlowNetwork::Message& message) {
        return message.way == SlowNetwork::Way::ToService && message.player == annsLink &&
               message.text.find("\"player_inform\":10") != std::string::npos;
    });

    ASSERT_TRUE(
        run("tap \"I'M READY\"\nwait 0.5\ntap \"CHANGE MORE THINGS\"\nwait 0.5\ntap \"SELECT\"\n"
            "until \"SELECT CHARACTER\"\nwait 0.5"));
    ASSERT_TRUE(did(player.tapFrame(Ficha::avatarNameSpriteFile(Ficha::AvatarType::Sental, false))));
    // Without this count the test could pass with nothing held back, if the text it looks for were
    // written differently.
    ASSERT_EQ(network().caught(withdrawal), 1);
    ASSERT_TRUE(bobHearsAtLast(RoomCode::Ready));
    bobSays(RoomCode::Ready);
    bobSays(RoomCode::DuelStarts);
    ASSERT_TRUE(reaches<GameVersusMultiplayer>());
    const DuelSetup& setup = sights::node<GameVersusMultiplayer>()->getSetup();
    EXPECT_EQ(setup.enemy->getType(), Ficha::AvatarType::Reradu);

    network().release(withdrawal);
    EXPECT_EQ(bobHears(), RoomCode::NoLongerReady);
    EXPECT_EQ(bobHears(), RoomCode::Selecting);
    // Gives a forwarded sheet time to arrive; otherwise the next check could pass because it
    // looked too early.
    player.wait(0.5f);
    EXPECT_FALSE(bob->take<CharacterChoice>()) << "the server keeps a new character out of a duel that has begun";
    EXPECT_TRUE(sights::node<GameVersusMultiplayer>());
}

/// Bob waited for Ann's I'M READY and started the duel, but his word reaches her only once she has withdrawn to the
/// shop.
TEST_F(LobbyTest, AHostWhoHasGoneToTheShopJoinsTheDuelThatTheGuestStarted) {
    ASSERT_NO_FATAL_FAILURE(meetBob());
    ASSERT_TRUE(run("tap \"Bob\"\ntap \"OK\""));
    bob->send(InvitationAnswer{await<Invitation>(*bob).contact, true});
    ASSERT_TRUE(reaches<MultiplayerRoom>());
    const int roomDepth = director().getSceneCount();
    bobChooses();
    ASSERT_TRUE(did(player.untilText("MUDDY")));
    ASSERT_TRUE(chooseHero());

    const int annsLink = 0;
    // Holds the room news on its way to Ann, so Bob's Ready and DuelStarts wait while her own
    // messages still reach him.
    const auto late = network().hold([&](const SlowNetwork::Message& message) {
        return message.way == SlowNetwork::Way::ToPlayer && message.player == annsLink &&
               message.text.find("\"player_inform\"") != std::string::npos;
    });
    ASSERT_TRUE(did(player.tapText("I'M READY")));
    ASSERT_TRUE(bobHearsAtLast(RoomCode::Ready));
    bobSays(RoomCode::Ready);
    bobSays(RoomCode::DuelStarts);
    ASSERT_TRUE(run("wait 0.5\ntap \"CHANGE MORE THINGS\"\nwait 0.5\ntap \"GO TO SHOP\""));
    ASSERT_TRUE(reaches<ShopLayer>());

    network().release(late);
    ASSERT_TRUE(reaches<GameVersusMultiplayer>());
    EXPECT_EQ(director().getSceneCount(), roomDepth);
    const DuelSetup& setup = sights::node<GameVersusMultiplayer>()->getSetup();
    // Ann invited this time, so the sides are the reverse of the tests in which she is the guest.
    EXPECT_EQ(setup.mode, DuelSetup::Mode::Host);
    EXPECT_EQ(setup.player->getType(), Ficha::AvatarType::Reradu);
    EXPECT_EQ(setup.enemy->getType(), Ficha::AvatarType::Muddy);
}

/// Ann has left the room for the coin market behind the shop, and one of the platform's windows is open there, when
/// Bob starts the duel on her earlier I'M READY. Whether she hosts or not, the window must not lie over the duel,
/// charge her or owe her anything.
enum class Window { TextBox, Store, Video };
struct WindowAtTheStart {
    bool annHosts;
    Window window;
};

// The names stand in the order of the enum, whose value is the index: a guest at the store becomes
// GuestStore. A new kind of window needs its name at the same place.
std::string nameOf(const WindowAtTheStart& start) {
    constexpr const char* kWindows[] = {"TextBox", "Store", "Video"};
    return std::string(start.annHosts ? "Host" : "Guest") + kWindows[static_cast<int>(start.window)];
}
// GoogleTest puts this at the end of the test's name, so it must be different for each case and
// free of spaces and punctuation.
std::string testNameOf(const testing::TestParamInfo<WindowAtTheStart>& info) {
    return nameOf(info.param);
}
// GoogleTest finds this by its name and argument type, and prints the case with it instead of the
// struct's bytes.
void PrintTo(const WindowAtTheStart& start, std::ostream* out) {
    *out << nameOf(start);
}

class WindowOverTheDuelTest : public LobbyTest, public testing::WithParamInterface<WindowAtTheStart> {
protected:
    void enterRoom() {
        if (!GetParam().annHosts) return enterRoomAsGuest();
        ASSERT_NO_FATAL_FAILURE(meetBob());
        ASSERT_TRUE(run("tap \"Bob\"\ntap \"OK\""));
        bob->send(InvitationAnswer{await<Invitation>(*bob).contact, true});
        ASSERT_TRUE(reaches<MultiplayerRoom>());
    }

    // Walks from the room through the shop to the coin market and opens the window of this case
    // there. The room must be on top at the start, and the caller has to check for fatal failures,
    // since an ASSERT leaves this method alone.
    void openWindow() {
        // A profile with a user id is shown the store's prices.
        CCSharedProfile::getSessionProfile()->setServerSessionId("ann-id");
        ASSERT_TRUE(run("tap \"GO TO SHOP\"\nwait 0.5\ntap frame icono_mas.png\nwait 0.5"));
        switch (GetParam().window) {
            case Window::TextBox: ASSERT_TRUE(run("tap \"PROMOTIONAL CODE\"\ntap \"PROMOCODE\"")); break;
            case Window::Store: ASSERT_TRUE(run("tap \"BUY COINS\"\ntap frame monton_oro_1.png\nwait 0.5")); break;
            case Window::Video: ASSERT_TRUE(run("tap \"FREE COINS\"\ntap \"YES\"\nwait 0.1")); break;
        }
        ASSERT_EQ(windows().size(), 1u);
        // Tells the kinds apart as well: a TextDialog has to be open in the text box case and must
        // not be in the other two.
        ASSERT_EQ(TextDialog::findOpen() != nullptr, GetParam().window == Window::TextBox);
    }

    static std::vector<PlatformDialog*> windows() { return sights::nodes<PlatformDialog>(director().getOverlay()); }

    /// Bob's side of the duel's opening, then Ann's first box, which the server must hear of.
    void playFirstBox(DuelScene& duel) {
        const int bobs = GetParam().annHosts ? kRightPlayer : kLeftPlayer;
        bob->send(PlayerAction{bobs, UserAction::Ready, bobs});
        bob->send(PlayerAction{bobs, UserAction::PresentationEnded, 0});
        // Boxes come in from above the screen, and a late round may still be falling in: Ann opens one that has
        // come down into the pit.
        const auto lowest = [&duel] {
            // Looked up afresh at each call, because boxes move and new ones come. The answer is
            // null while the pit is empty, which the wait below checks before it asks for the
            // position.
            const auto boxes = duel.getPit().getBoxes();
            const auto found =
                std::ranges::min_element(boxes, {}, [](const PhysicsBox* box) { return box->getPosition().y; });
            return found == boxes.end() ? nullptr : *found;
        };
        ASSERT_TRUE(did(player.until(
            [&] { return duel.isFighting() && lowest() && lowest()->getPosition().y < screenCentre().y; })));
        player.wait(1);
        // Empties Bob's inbox, so an OpenBox from before the tap is not taken for its result.
        bob->takeAll();
        player.tap(lowest()->getPosition());
        ASSERT_TRUE(did(player.until([&] {
            for (const Report& report : bob->takeAll()) {
                // A command may come by itself or in a batch; both end up in one list to search.
                // Reports of other kinds are dropped.
                std::vector<EngineCommand> commands;
                if (const auto* command = std::get_if<EngineCommand>(&report)) commands.push_back(*command);
                if (const auto* batch = std::get_if<CommandBatch>(&report)) commands = batch->commands;
                for (const EngineCommand& command : commands) {
                    if (command.effect == PlayerInterface::EngineEffect::OpenBox) return true;
                }
            }
            return false;
        })));
    }
};

TEST_P(WindowOverTheDuelTest, ClosesAsItsCancelWouldAndTheDuelIsPlayedFromItsFirstBox) {
    network().setDelay(0.2f, 0.3f);
    ASSERT_NO_FATAL_FAILURE(enterRoom());
    bobChooses();
    ASSERT_TRUE(did(player.untilText("MUDDY")));
    ASSERT_TRUE(chooseHero());
    ASSERT_TRUE(run("tap \"I'M READY\"\nwait 0.5\ntap \"CHANGE MORE THINGS\"\nwait 0.5"));
    // Bob has heard the withdrawal before he starts the duel, unlike in the test that holds it
    // back, so the start has to count in spite of it.
    ASSERT_TRUE(bobHearsAtLast(RoomCode::NoLongerReady));
    const auto ann = CCSharedProfile::getSessionProfile();
    const int gold = ann->getCoins();
    ASSERT_NO_FATAL_FAILURE(openWindow());

    bobSays(RoomCode::Ready);
    bobSays(RoomCode::DuelStarts);
    ASSERT_TRUE(reaches<GameVersusMultiplayer>());
    EXPECT_TRUE(windows().empty());
    ASSERT_NO_FATAL_FAILURE(playFirstBox(*sights::node<DuelScene>()));
    EXPECT_EQ(ann->getCoins(), gold);
    EXPECT_EQ(CCProfile::create(ann->getProfileName())->getCoins(), gold);
    EXPECT_TRUE(ann->getPendingPurchases().empty());
}

INSTANTIATE_TEST_SUITE_P(Starts, WindowOverTheDuelTest,
                         testing::Values(WindowAtTheStart{true, Window::TextBox}, WindowAtTheStart{true, Window::Store},
                                         WindowAtTheStart{true, Window::Video},
                                         WindowAtTheStart{false, Window::TextBox},
                                         WindowAtTheStart{false, Window::Store},
                                         WindowAtTheStart{false, Window::Video}),
                         testNameOf);

TEST_F(LobbyTest, OwnBadgesOpenTheSheetUntilThePlayerIsReady) {
    ASSERT_NO_FATAL_FAILURE(enterRoomAsGuest());
    ASSERT_TRUE(chooseHero());
    ASSERT_TRUE(did(player.tapFrame("background_profile_list.png")));
    ASSERT_TRUE(sights::node<VersusProfile>());

    // The back key closes the sheet first, as I'M READY lies in the room beneath it.
    ASSERT_TRUE(run("back\nwait 0.1\ntap \"I'M READY\"\nwait 0.1\ntap frame background_profile_list.png"));
    EXPECT_FALSE(sights::node<VersusProfile>());
}

TEST_F(LobbyTest, WhoeverLeavesTheRoomClosesItForTheOther) {
    ASSERT_NO_FATAL_FAILURE(enterRoomAsGuest());
    player.back();
    EXPECT_EQ(bobHears(), RoomCode::Left);
    ASSERT_TRUE(reaches<VersusSelector2>());

    // The hang-up has to be the second round, since the first still needs Bob's socket to send its
    // messages.
    for (const bool losesConnection : {false, true}) {
        bob->send(Invitation{ann});
        ASSERT_TRUE(run("until \"Bob wants to play\"\ntap \"OK\"\nuntil \"MULTIPLAYER GAME\""));
        losesConnection ? bob->hangUp() : bobSays(RoomCode::Left);
        ASSERT_TRUE(run("until \"Bob has gone, the game will be closed.\"\ntap \"CLOSE\"\nuntil \"LOGOUT\""));
        // After a plain Left Bob is still online, so his row says Disconnected in the second round
        // alone.
        EXPECT_EQ(shows("Disconnected"), losesConnection);
    }
}

TEST_F(LobbyTest, AServerThatDiesOrRefusesSendsThePlayerBackToTheLogin) {
    ASSERT_NO_FATAL_FAILURE(meetBob());
    bob->send(Invitation{ann});
    ASSERT_TRUE(did(player.untilText("Bob wants to play")));
    // The server stops while Bob's question is still open; the error page has to replace both the
    // question and the friends list.
    stopServer();
    ASSERT_TRUE(run("until \"LOGIN ERROR\""));
    EXPECT_FALSE(shows("Bob"));
    EXPECT_TRUE(shows("FB LOGIN"));

    // The port is closed now.
    ASSERT_TRUE(run("back\nwait 0.1\ntap \"FB LOGIN\"\ntap \"LOG IN\"\nuntil \"LOGIN ERROR\" 5"));
    EXPECT_FALSE(shows("Connecting"));
    EXPECT_TRUE(shows("FB LOGIN"));
    EXPECT_FALSE(MultiplayerNetwork::isConnected());
}

TEST_F(LobbyTest, ARoomWhoseServerDiesClosesAlsoBehindTheShop) {
    ASSERT_NO_FATAL_FAILURE(enterRoomAsGuest());
    ASSERT_TRUE(chooseHero());
    ASSERT_TRUE(did(player.tapText("GO TO SHOP")));
    ASSERT_TRUE(reaches<ShopLayer>());
    stopServer();
    // The client must have noticed the loss while the shop still covers the room; the room is
    // uncovered after that.
    ASSERT_TRUE(did(player.until([] { return !MultiplayerNetwork::isConnected(); })));

    director().popScene();
    // A touch outside the notice and a tap on I'M READY must both leave the room open. CLOSE is
    // the way out, and it leads to the login page with its error.
    ASSERT_TRUE(run("until \"CONNECTION PROBLEMS\"\ntap 5 5\ntap \"I'M READY\"\nwait 0.5"));
    EXPECT_TRUE(sights::node<MultiplayerRoom>());
    ASSERT_TRUE(run("tap \"CLOSE\"\nuntil \"LOGIN ERROR\""));
    EXPECT_TRUE(sights::node<VersusSelector2>());
    EXPECT_TRUE(shows("FB LOGIN"));
}

} // namespace
