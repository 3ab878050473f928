/*
 * Tests the game's network client on a socket whose far end is the test itself. Outgoing calls are
 * compared with the exact frames that arrive there; incoming frames, good and bad, are judged by
 * what the client makes of them. For that the fixture observes the screens' notifications and also
 * acts as the listener of both kinds of duel, writing each event as a short line into one list. A
 * batch of frames ends with a marker, since an empty list proves nothing until the marker has come
 * through.
 */
#include "Classes/core/Ficha.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Settings.h"
#include "platform/BuildSettings.h"
#include "tests/online/WireFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Texts = std::vector<std::string>;

const std::string kBob = R"("sessionId":"b","networks":[{"network":1,"networkId":"bob"}])";
const std::string kEve = R"("sessionId":"e","networks":[{"network":1,"networkId":"eve"}])";
// Keep this in the order and spelling that the client writes, since the sending test expects it
// back letter for letter.
const std::string kSheet =
    R"({"f_t":2,"f_s":false,"f_n":"MUDDY","f_a":3,"f_d":2,"f_c":1,"f_e":0,)"
    R"("f_ce":[{"s_l":1,"s_t":4,"s_s":true,"s_t_l_u":false}],"f_p_mp":0,"f_p_hp":0,"f_l":80,"f_trs":0,"f_nlu":false})";

// Doubled braces stand for single ones in fmt, so op 11 with the member "eff":14 becomes
// {"op":11,"payload":{"eff":14}}.
std::string frame(int op, const std::string& members) {
    return fmt::format(R"({{"op":{},"payload":{{{}}}}})", op, members);
}

/// Bob's character, with one piece of its text replaced.
std::string sheetWith(const std::string& right, const std::string& wrong) {
    // The first match is replaced, and text that kSheet does not contain makes replace throw. Two
    // empty strings leave the sheet as it is: the search finds position 0 and swaps nothing for
    // nothing.
    std::string sheet = kSheet;
    return frame(4, kBob + R"(,"ficha":)" + sheet.replace(sheet.find(right), right.size(), wrong));
}

/// The client on a real socket, whose other end says whatever the test wants. All that the client then does, to the
/// screens or to either kind of duel, is noted in `heard`.
class MultiplayerNetworkTest : public WireFixture, public ServerDuelListener, public PlayerInterface {
protected:
    MultiplayerNetworkTest() {
        using namespace notification;
        for (const auto name : {kProfileArrived, kFriendAdded, kFriendChanged, kInvited, kInvitationAnswered,
                                kRoomOpened, kOpponentChose, kOpponentInforms, kConnectionLost}) {
            _handles.push_back(notifications().observe(this, name, [this, name](const std::any& payload) {
                // An index is added when the payload is an int, as in "gameReq 1"; a payload of
                // another type leaves the bare name.
                const int* index = std::any_cast<int>(&payload);
                heard.push_back(index ? fmt::format("{} {}", name, *index) : std::string(name));
            }));
        }
    }

    /// Ann's friends are Bob, who shares her room, Eve, and two who have no session.
    void logIn() {
        client().connect("secret-token");
        pumpUntil([this] { return !sent.empty(); });
        const std::string rest = R"("pictureURL":"","status":0)";
        // The third friend's session is null and he is known on two networks; the fourth has no
        // session member at all. The tests rely on the order: Bob 0, Eve 1, Null 2, Absent 3.
        say({frame(1, R"("name":"Ann","pictureURL":"","friends":[{"name":"Bob",)" + kBob + "," + rest +
                          R"(},{"name":"Eve",)" + kEve + "," + rest + R"(},{"name":"Null","sessionId":null,)" + rest +
                          R"(,"networks":[{"network":1,"networkId":"x"},{"network":2,"networkId":"last"}]},)" +
                          R"({"name":"Absent",)" + rest + R"(,"networks":[{"network":1,"networkId":"absent"}]}])")});
        client().setRoomOpponent(client().getFriend(0));
    }

    /// Answers what the client made of the frames. A last one, which it is sure to hear, shows that all have arrived.
    Texts say(const Texts& frames) {
        heard.clear();
        // Makes the fixture the listener of the server's duel for the length of this call; the
        // marker is heard through it.
        const Handle duel = client().setupOnlineEngine(*this);
        for (const std::string& text : frames) peer->send(text);
        peer->send(frame(11, R"("eff":14)"));
        // Frames of one socket arrive in order, so those before the marker have been dealt with.
        // Its missing members read as -1, hence the three around effect 14. A test frame that gave
        // the same line would end the wait too early.
        pumpUntil([this] { return !heard.empty() && heard.back() == "command -1 14 -1 -1"; });
        if (!heard.empty()) heard.pop_back();
        return heard;
    }

    Texts heard;

private:
    // The first word tells the source: "command" is for a duel that the server runs, "effect" for
    // one relayed between the players.
    void serverEngineCommand(int who, EngineEffect effect, int element, int extra) override {
        heard.push_back(fmt::format("command {} {} {} {}", who, static_cast<int>(effect), element, extra));
    }
    void createBoxAtPosition(int id, bool translucent, int x, int y, int content) override {
        heard.push_back(fmt::format("box {} {} {} {} {}", id, translucent, x, y, content));
    }
    void engineCommand(int who, EngineEffect effect, int element, int extra) override {
        heard.push_back(fmt::format("effect {} {} {} {}", who, static_cast<int>(effect), element, extra));
    }
    void receiveRemoteAction(int who, UserAction action, int element, int extra) override {
        heard.push_back(fmt::format("action {} {} {} {}", who, static_cast<int>(action), element, extra));
    }
    bool isDead() const override { return false; }
    std::vector<MagicAttack> getSelectedCombatSpell() const override { return {}; }

    // Declared after heard and so destroyed before it: no observer is left that could write to a
    // list already gone.
    std::vector<Handle> _handles;
};

TEST_F(MultiplayerNetworkTest, EveryMessageGoesOutWithItsMembersInOrder) {
    // Stored before the login, which has to report it as status 2. changeStatus then sends 3 and
    // stores that instead.
    settings().setInt(settingKeys::kLastConnectedStatus, 2);
    logIn();
    FacebookFriend& bob = *client().getFriend(0);
    const auto choice = protocol::readReport(sheetWith("", ""));
    ASSERT_TRUE(choice);

    client().sendGameRequest(bob);
    client().changeStatus(FacebookFriend::Status::NotAvailable);
    client().sendPlayerSelection(std::get<protocol::CharacterChoice>(*choice).sheet, bob);
    client().sendPlayerInform(protocol::RoomCode::Ready, bob);
    client().sendGameResponse(bob, false);
    client().sendEnterRoom(bob);
    client().sendUserAction(1, UserAction::TapBox, 9, -1);
    client().send(protocol::Relay{bob.getContact(), protocol::NewBox{5, 40, 500, 3, true}});

    // The login is the first entry, as nothing clears what was sent before. A room code carries
    // Bob's session alone, where an invitation names his networks too.
    const Texts expected = {
        frame(1, fmt::format(R"("logType":0,"token":"secret-token","gcm":"{}","status":2)", buildSettings::kLoginGcm)),
        frame(2, kBob),
        frame(3, R"("status":3)"),
        frame(4, kBob + R"(,"ficha":)" + kSheet),
        frame(5, R"("sessionId":"b","player_inform":7)"),
        frame(7, kBob + R"(,"result":0)"),
        frame(8, kBob + R"(,"result":1)"),
        frame(12, R"("player":1,"action":0,"element":9,"extra":-1)"),
        frame(15, kBob + R"(,"createBox":{"boxId":5,"translucent":1,"x":40,"y":500,"contentIndex":3})"),
    };
    pumpUntil([&] { return sent.size() == expected.size(); });
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(settings().getInt(settingKeys::kLastConnectedStatus), 3);
}

TEST_F(MultiplayerNetworkTest, TheServersNewsReachesFriendsScreensAndDuels) {
    logIn();
    EXPECT_THAT(heard, ElementsAre("fbProfile", "fbAddFriend", "fbAddFriend", "fbAddFriend", "fbAddFriend"));
    const Handle relay = client().setupOnlineGame(*this, false);

    // The order matters: the status news finds the third friend by his second network and gives
    // him session "n", by which the next frame names him. Map 11 and content 11 are accepted here,
    // while the next test expects 12 to be refused for both. In the longer batch the bad entries
    // are dropped one by one and effect 16 still arrives.
    const std::pair<std::string, Texts> cases[] = {
        {frame(2, kEve), {"gameReq 1"}},
        {frame(3, R"("sessionId":"n","status":3,"networks":[{"network":2,"networkId":"last"}])"), {"statusUpdate 2"}},
        {frame(7, R"("sessionId":"n","result":0)"), {"gameReqResponse"}},
        {frame(8, R"("sessionId":"b","playerId":7,"mapId":11)"), {"enterRoom"}},
        {sheetWith("", ""), {"fichaOponente"}},
        {frame(5, R"("sessionId":"b","player_inform":12)"), {"playerInform"}},
        {frame(4, R"("ficha":0,"createBox":0,"engineCommand":{"sp":1,"eff":6,"ele":-7,"ext":2})"), {"effect 1 6 -7 2"}},
        {frame(11, R"("eff":13)"), {"command -1 13 -1 -1"}},
        {frame(13, R"("boxId":4,"x":35,"y":900,"contentId":11)"), {"box 4 false 35 900 11"}},
        {frame(14, R"("commands":[{"sp":0,"eff":0,"ele":4},{"eff":16}])"), {"command 0 0 4 -1", "command -1 16 -1 -1"}},
        {frame(14, R"("commands":[{"sp":5,"eff":21,"ele":2},7,{"eff":16},{"eff":27},{"sp":0,"eff":6,"ele":-5.5}])"),
         {"command -1 16 -1 -1"}},
        {frame(4, R"("engineCommand":{"eff":13})"), {"effect -1 13 -1 -1"}},
        {frame(4, R"("engineCommand":{"sp":0,"eff":6,"ele":-3})"), {"effect 0 6 -3 -1"}},
        {frame(15, R"("life":1,"hits":2,"combos":3)"), {}},
        {frame(9, ""), {}},
        {frame(1, R"("name":"Anna","pictureURL":"","friends":{})"), {"fbProfile"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(say({text}), expected) << text;

    EXPECT_EQ(client().getMyProfile()->getNombre(), "Anna");
    // The second greeting had an object where the friends list belongs; the name changed, and the
    // friends are still there.
    EXPECT_EQ(client().getFriend(1)->getRequestStatusString(), "WANTS TO PLAY WITH YOU");
    EXPECT_EQ(client().getFriend(2)->getStatusString(), "Not available");
    EXPECT_EQ(client().getFriend(2)->getRequestStatusString(), "CAN'T PLAY NOW");
}

// The frames go wrong in one respect at a time where they can. Op 4294967307, for example, is 2^32
// + 11: cut to 32 bits it would pass for op 11 and be heard as effect 13.
TEST_F(MultiplayerNetworkTest, MalformedAndHostileFramesChangeNothing) {
    logIn();
    const Handle relay = client().setupOnlineGame(*this, false);
    const std::string box = R"("createBox":{"boxId":1,"x":50,"y":500,"contentIndex":1})";
    // clang-format off
    const Texts frames = {
        // Not messages
        "{", "[]", "7", "{}", R"({"op":2})", R"({"op":"2","payload":{}})", R"({"op":11,"payload":[]})",
        R"({"op":4294967307,"payload":{"eff":13}})", std::string(100'000, '['), frame(11, R"("eff":13)") + '\0' + "x",
        // Members that are missing or of another type
        frame(1, R"("name":7,"pictureURL":"","token":"secret-token")"),
        frame(1, R"("name":"X","pictureURL":"","friends":[{"name":"Y","pictureURL":"","status":0,)" + kEve + "},7]"),
        frame(1, R"("pictureURL":"","name":")" + std::string(5000, 'x') + '"'),
        frame(2, R"("sessionId":"b","networks":[])"), frame(2, R"("sessionId":"b","networks":[null])"),
        frame(3, kBob + R"(,"status":1.0)"), frame(5, R"("sessionId":"b")"), frame(7, R"("sessionId":"b","result":true)"),
        frame(11, R"("eff":13,"sp":null)"), frame(14, R"("commands":{})"),
        frame(4, R"("engineCommand":{"eff":13,"ext":"2"})"),
        // Numbers out of range
        frame(8, R"("sessionId":"b","playerId":0,"mapId":12)"), frame(8, R"("sessionId":"b","playerId":0,"mapId":-1)"),
        frame(11, R"("eff":27)"), frame(11, R"("eff":6,"ele":-5)"), frame(11, R"("sp":2,"eff":6,"ele":-5)"),
        frame(11, R"("sp":0,"eff":6,"ele":-2147483648)"), frame(11, R"("sp":0,"eff":0,"ele":-1)"),
        frame(11, R"("sp":0,"eff":5,"ele":12)"), frame(11, R"("sp":0,"eff":25,"ele":3,"ext":4)"),
        frame(11, R"("sp":0,"eff":15,"ele":1000,"ext":0)"), frame(11, R"("sp":0,"eff":20,"ele":11)"),
        frame(11, R"("eff":11,"ele":2)"), frame(13, R"("boxId":-1,"x":50,"y":500,"contentId":1)"),
        frame(13, R"("boxId":1,"x":2000000000,"y":500,"contentId":1)"),
        frame(13, R"("boxId":1,"x":50,"y":500,"contentId":12)"),
        // Sheets that could not fight
        frame(4, kBob + R"(,"ficha":null)"), sheetWith(R"("f_t":2)", R"("f_t":0)"),
        sheetWith(R"("f_t":2)", R"("f_t":11)"), sheetWith(R"("f_l":80)", R"("f_l":0)"),
        sheetWith(R"("f_l":80)", R"("f_l":2000000000)"), sheetWith(R"("f_a":3)", R"("f_a":-3)"),
        sheetWith(R"("s_t":4)", R"("s_t":12)"), sheetWith(R"("s_l":1)", R"("s_l":4)"), sheetWith("[{", "[7,{"),
        // Strangers
        frame(2, R"("sessionId":"?","networks":[{"network":1,"networkId":"bob"}])"),
        frame(3, R"("sessionId":"?","status":1,"networks":[{"network":2,"networkId":"bob"}])"),
        frame(8, R"("sessionId":"","playerId":0,"mapId":0)"),
    };

    // clang-format on
    testing::internal::CaptureStderr();
    say(frames);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(logged, HasSubstr("(op 14)"));
    // One of the refused greetings carries the token, so a log that quoted the text of bad frames
    // would give it away.
    EXPECT_THAT(logged, Not(HasSubstr("secret-token")));
    EXPECT_EQ(client().getMyProfile()->getNombre(), "Ann");
    ASSERT_EQ(client().getFriendsList().size(), 4u);
    for (const FacebookFriend* known : client().getFriendsList()) {
        // The joined text equals "Connected" when the invitation part is empty, so neither status
        // nor invitation has moved for any friend.
        EXPECT_EQ(known->getStatusString() + known->getRequestStatusString(), "Connected");
    }
}

/// A server may forward the opponent's payload as it was written, where the session id is the receiver's own.
TEST_F(MultiplayerNetworkTest, TheRoomsOpponentIsHeardWhateverSessionItsNewsNames) {
    logIn();
    const Handle relay = client().setupOnlineGame(*this, false);
    const std::string own = R"("sessionId":"","networks":[{"network":1,"networkId":"ann"}])";
    const Texts news = {
        frame(4, kEve + R"(,"ficha":)" + kSheet),
        frame(4, own + R"(,"ficha":)" + kSheet),
        frame(5, R"("sessionId":"e","player_inform":6)"),
        frame(5, R"("sessionId":"","player_inform":7)"),
        frame(4, kEve + R"(,"createBox":{"boxId":1,"x":50,"y":500,"contentIndex":1})"),
    };
    // None of the five names Bob, yet the sheets and room codes are taken as his, because logIn
    // made him the room's opponent.
    EXPECT_THAT(say(news),
                ElementsAre("fichaOponente", "fichaOponente", "playerInform", "playerInform", "box 1 false 50 500 1"));

    client().setRoomOpponent(nullptr);
    EXPECT_THAT(say(news), ElementsAre("box 1 false 50 500 1")) << "outside a room only a relayed duel hears";
}

TEST_F(MultiplayerNetworkTest, ARelayedDuelsHostHearsOnlyTheGuestsOwnActions) {
    logIn();
    const Texts events = {
        frame(4, kBob + R"(,"remoteAction":{"player":1,"action":0,"ele":3,"ext":-1})"),
        frame(4, kBob + R"(,"remoteAction":{"player":0,"action":0,"ele":3,"ext":-1})"),
        frame(4, kBob + R"(,"remoteAction":{"player":1,"action":1,"ele":50,"ext":1})"),
        frame(4, kBob + R"(,"remoteAction":{"player":1,"action":5,"ele":1,"ext":3})"),
        frame(4, kBob + R"(,"engineCommand":{"sp":0,"eff":12,"ele":0,"ext":-1})"),
        frame(4, kBob + R"(,"createBox":{"boxId":1,"translucent":1,"x":50,"y":500,"contentIndex":2})"),
    };
    // As host, the client passes on action 0 of player 1 and nothing else from this list: not the
    // same action under player 0, not actions 1 and 5, and neither the effect nor the box.
    Handle relay = client().setupOnlineGame(*this, true);
    EXPECT_THAT(say(events), ElementsAre("action 1 0 3 -1"));
    relay.reset();
    EXPECT_THAT(say(events), IsEmpty());
    // The same frames reach a guest the other way round: the effect and the box come through and
    // no remote action does.
    relay = client().setupOnlineGame(*this, false);
    EXPECT_THAT(say(events), ElementsAre("effect 0 12 0 -1", "box 1 false 50 500 2"));
}

TEST_F(MultiplayerNetworkTest, OnlyAnOpenSocketIsReportedLost) {
    // The client counts as connected from this call on, before the socket has opened. Freeing it
    // at this stage ends an attempt, not a connection, so no loss is reported.
    client().connect("token");
    EXPECT_TRUE(MultiplayerNetwork::isConnected());
    MultiplayerNetwork::staticFree();
    EXPECT_THAT(heard, IsEmpty());

    logIn();
    heard.clear();
    peer->close();
    pumpUntil([] { return !MultiplayerNetwork::isConnected(); });
    EXPECT_THAT(heard, ElementsAre("conn_lost"));
    EXPECT_EQ(client().getFriendsList().size(), 4u);

    // logIn waits for sent to be filled, and the old frames would end that wait before the new
    // login arrived.
    sent.clear();
    logIn();
    heard.clear();
    // Still held when the client is freed, and released after it at the end of the test. The step
    // lets the game run on in between.
    const Handle outlivesTheClient = client().setupOnlineEngine(*this);
    MultiplayerNetwork::staticFree();
    EXPECT_THAT(heard, ElementsAre("conn_lost"));
    EXPECT_THAT(client().getFriendsList(), IsEmpty());
    player.step();
}

} // namespace
