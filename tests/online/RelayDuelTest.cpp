/*
 * Plays a relayed duel from one end at a time, with the test speaking for the other device over
 * the wire. fight() enters the scene as host or guest, relay() brings in what the other side would
 * send, and relayed() decodes what the game itself sent. The first test records a host's events
 * and replays them to a new guest scene, so the two ends are compared without running together.
 * The others check who decides: a guest's tap only sends a request, and a host's state stays as it
 * was under events that are not the guest's to send.
 */
#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/adventure/LevelEndScene.h"
#include "Classes/online/OnlinePlayer.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "tests/online/DuelWireFixture.h"

using namespace engine;
using namespace protocol;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLife = 20;

class RelayDuelTest : public DuelWireFixture {
protected:
    /// Up to the moment when the pit has filled, if this is the host.
    void fight(Mode mode) {
        const std::array sheets{fighter(Ficha::AvatarType::Reradu, kLife), fighter(Ficha::AvatarType::Reradu, kLife)};
        // The remote player takes the seat this game does not: the right one when it hosts, the
        // left one when it is the guest.
        const int side = mode == Mode::Host ? kRightPlayer : kLeftPlayer;
        enter(CCGameVersusGUI::sceneMultiplayer(0, sheets[0], sheets[1], mode,
                                                OnlinePlayer::create(*bea(), sheets[side], side)));
        pass(12);
    }
    /// As a server hands the event on: addressed to Ada, who receives it.
    void relay(const Relay::Event& event) { say(Relay{contactOf("Ada"), event}); }

    std::vector<Relay::Event> relayed() {
        std::vector<Relay::Event> events;
        for (const std::string& frame : heard()) events.push_back(std::get<Relay>(readRequest(frame).value()).event);
        return events;
    }

    /// The host's player taps the boxes on the screen, and the guest's taps come over the wire.
    void openPair(int side) {
        // Holds the first box seen of each content. A refused emplace means that the current box
        // matches a stored one: with contents 3, 5, 3 the third box pairs with the first.
        std::map<int, PhysicsBox*> byContent;
        for (PhysicsBox* box : duel->getPit().getBoxes()) {
            const auto [first, isFirst] = byContent.emplace(box->getContent()->getValue(), box);
            if (isFirst) continue;
            for (const PhysicsBox* half : {first->second, box}) {
                side == kLeftPlayer ? player.tap(half->getPosition())
                                    : relay(PlayerAction{side, UserAction::TapBox, half->getId()});
            }
            return pass(6);
        }
    }
};

TEST_F(RelayDuelTest, TheGuestSeesTheWholeDuelThatTheHostDecided) {
    fight(Mode::Host);
    openPair(kRightPlayer);
    relay(PlayerAction{kRightPlayer, UserAction::UseItem, static_cast<int>(ItemData::Items::FullHealthPotion)});
    openPair(kLeftPlayer);
    relay(PlayerAction{kRightPlayer, UserAction::UseItem, static_cast<int>(ItemData::Items::SmallHealthPotion)});
    // The limit of 30 ends the loop even if the fight is never decided, since openPair() returns
    // without passing time when no two boxes match.
    for (int turn = 0; turn < 30 && duel->isFighting(); ++turn) openPair(kLeftPlayer);
    // Sent after the fall, this must not revive the fight: the end layer and a life of 0 are still
    // expected below.
    relay(PlayerAction{kRightPlayer, UserAction::Restart, kRightPlayer});
    pass(8);
    EXPECT_NE(sights::node<CCEndLevelLayer>(), nullptr);
    const int hostsLife = lifeOf(kLeftPlayer);
    EXPECT_LT(hostsLife, kLife);
    EXPECT_EQ(lifeOf(kRightPlayer), 0);
    const std::vector<Relay::Event> story = relayed();
    director().popScene();
    pass(0.1f);

    fight(Mode::Guest);
    for (const Relay::Event& event : story) relay(event);
    pass(8);
    EXPECT_NE(sights::node<LevelEndScene>(), nullptr);
    EXPECT_EQ(lifeOf(kLeftPlayer), hostsLife);
    EXPECT_EQ(lifeOf(kRightPlayer), 0);
}

TEST_F(RelayDuelTest, TheGuestOnlyAsks) {
    fight(Mode::Guest);
    EXPECT_THAT(heard(), IsEmpty());
    relay(NewBox{4, 160, 200, 3});
    pass(2);
    player.tap(duel->getPit().getBox(4)->getPosition());
    // The box stays shut on the guest's own screen, and only the request for box 4 goes out.
    EXPECT_EQ(duel->getBox(4)->status, PhysicsBox::Status::Closed);
    EXPECT_THAT(heard(), ElementsAre(R"({"op":15,"payload":{"sessionId":"session-Bea",)"
                                     R"("networks":[{"network":0,"networkId":"Bea"}],)"
                                     R"("remoteAction":{"player":1,"action":0,"ele":4,"ext":-1}}})"));
}

TEST_F(RelayDuelTest, TheHostTakesNothingButTheGuestsOwnActions) {
    fight(Mode::Host);
    // Drops what the host sent while the pit filled, so that the last check sees only what the
    // forgeries provoke.
    heard();
    const std::string before = state();
    const Relay::Event forgeries[] = {
        PlayerAction{kLeftPlayer, UserAction::TapBox, 0},
        PlayerAction{kLeftPlayer, UserAction::ChangeLife, -kLife, 1},
        PlayerAction{kRightPlayer, UserAction::ChangeLife, -1, 1},
        PlayerAction{kRightPlayer, UserAction::ChangeShield, 1, 3},
        PlayerAction{kRightPlayer, UserAction::SufferCritic, 4, 3},
        EngineCommand{kLeftPlayer, Effect::LifeChanged, -kLife, 1},
        EngineCommand{kLeftPlayer, Effect::FightOver},
        NewBox{99, 160, 500, 3},
    };
    for (const Relay::Event& event : forgeries) relay(event);
    pass(1);
    EXPECT_EQ(state(), before);
    EXPECT_THAT(heard(), IsEmpty());
}

} // namespace
