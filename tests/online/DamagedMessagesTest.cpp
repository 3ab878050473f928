/*
 * Two players talk to a multiplayer service that runs inside the test, and a damaged copy follows
 * each valid request of theirs. Each reply goes through the protocol's reader, and the characters
 * that reach the first player are put on a seat of the room. A peer also keeps the contact that
 * its welcome named, which addresses its next requests.
 */
#include "Classes/core/Ficha.h"
#include "Classes/online/RoomSeat.h"
#include "engine/graphics/Pictures.h"
#include "tests/support/GameFixture.h"
#include "tests/support/JsonMutator.h"
#include "tests/support/Seeds.h"
#include "tools/server/multiplayer/MultiplayerService.h"
#include "tools/server/multiplayer/ServerDuel.h"

using namespace engine;
using namespace protocol;

namespace {

/// Whatever the server is told, all that it says must pass the game's checks.
struct StrictPeer final : SocketPeer {
    void send(std::string text) override {
        const auto report = readReport(text);
        ASSERT_TRUE(report) << text;
        // An empty friends list leaves the contact from an earlier welcome in place; reading its
        // front would be undefined.
        if (const auto* welcome = std::get_if<Welcome>(&*report); welcome && !welcome->friends.empty()) {
            other = welcome->friends.front().contact;
        }
        if (const auto* choice = std::get_if<CharacterChoice>(&*report)) sheets.push_back(choice->sheet);
    }
    void close() override {}

    Contact other;
    std::vector<std::shared_ptr<Ficha>> sheets;
};

class DamagedMessagesTest : public GameFixture, public testing::WithParamInterface<int> {};

TEST_P(DamagedMessagesTest, NeitherTheServerNorTheOpponentsRoomIsHarmed) {
    Layer* screen = emptyStage();
    const auto sheet = Ficha::create(Ficha::AvatarType::Sental, true);
    sheet->generate(1);

    MultiplayerService service(ServerDuel::create);
    std::array<StrictPeer, kPlayerCount> peers;
    service.onMessage(peers[0], writeRequest(Login{"sandbox:Ann"}));
    service.onMessage(peers[1], writeRequest(Login{"sandbox:Bob"}));

    const Handle art = pictures().loadSheets({"versus_selector_v2.plist", "spells_icons.plist", "portraits.plist"});
    RoomSeat* seat = screen->addChild(RoomSeat::create(kRightPlayer, nullptr, screen->getHeight() / 2));
    int shown = 0;

    // Both go round and round from invitation to farewell, and a damaged copy follows each message. The characters
    // that the server passes on take their seat at the end of each round.
    JsonMutator mutator(GetParam());
    for (Rounds rounds(60); rounds.more();) {
        const auto both = [&](const auto& write) {
            for (const int seat : {kLeftPlayer, kRightPlayer}) {
                // The contact is read afresh for each request, so a welcome in the middle of a
                // round changes the address from there on. The intact text goes in first, so the
                // valid step has been taken before its damaged copy arrives.
                const std::string text = writeRequest(write(seat, peers[seat].other));
                service.onMessage(peers[seat], text);
                service.onMessage(peers[seat], mutator.mutate(text));
                // Thirteen calls of both, for two seats each, make 26 updates and 2.6 seconds of
                // the service's time in a round.
                service.update(0.1f);
            }
        };
        both([](int, const Contact& to) { return Invitation{to}; });
        both([](int, const Contact& to) { return InvitationAnswer{to, true}; });
        both([&](int, const Contact& to) { return CharacterChoice{to, sheet}; });
        both([](int, const Contact& to) { return Relay{to, NewBox{1, 50, 500, 2}}; });
        both([](int, const Contact& to) { return RoomNews{to.sessionId, RoomCode::DuelStarts}; });
        for (const UserAction action :
             {UserAction::Ready, UserAction::PresentationEnded, UserAction::TapBox, UserAction::ChangeShield,
              UserAction::SufferCritic, UserAction::UseItem, UserAction::ChangeLife}) {
            both([action](int seat, const Contact&) { return PlayerAction{seat, action, 1, 1}; });
        }
        both([](int, const Contact& to) { return RoomNews{to.sessionId, RoomCode::Left}; });

        // Taking the list leaves it empty, so a sheet is shown in one round and not again in the
        // next.
        for (const auto& arrived : std::exchange(peers[0].sheets, {})) {
            seat->showCharacter(arrived);
            player.step();
            ++shown;
        }
    }
    // Without this a run in which no character came through would pass with the seat untested.
    EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedMessagesTest, seedsToTry(3));

} // namespace
