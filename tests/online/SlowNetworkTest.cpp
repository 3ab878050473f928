/*
 * Tests a network that stands between phones and a service and can delay, hold or cut what passes
 * either way. The service echoes each message, so one message from a phone shows both directions.
 * The peers the service is given lead back through the network, which is why the tests send
 * through service.peers to reach a phone late. Time moves only in update(), which pass() calls in
 * steps of a sixtieth of a second.
 */
#include "tests/support/SlowNetwork.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Way = SlowNetwork::Way;

struct Phone final : SocketPeer {
    void send(std::string text) override { heard.push_back(std::move(text)); }
    void close() override { closed = true; }

    std::vector<std::string> heard;
    bool closed = false;
};

/// Answers every message with "re:" and the message, and notes who said what.
struct EchoService final : SocketService {
    void onConnect(SocketPeer& peer) override { peers.push_back(&peer); }
    void onMessage(SocketPeer& peer, const std::string& text) override {
        heard.push_back(text);
        peer.send("re:" + text);
    }
    void onDisconnect(SocketPeer& peer) override { gone.push_back(&peer); }

    std::vector<SocketPeer*> peers;
    std::vector<std::string> heard;
    std::vector<SocketPeer*> gone;
};

class SlowNetworkTest : public testing::Test {
protected:
    SlowNetworkTest() {
        // The order of connecting sets the numbers used below: Ann is 0 and Bob is 1.
        network.onConnect(ann);
        network.onConnect(bob);
    }

    void pass(float seconds) {
        // The margin absorbs the rounding left by repeated subtraction, which could otherwise add
        // a step.
        for (float left = seconds; left > 1e-4f; left -= kStep) network.update(kStep);
    }

    static constexpr float kStep = 1.0f / 60;
    EchoService service;
    SlowNetwork network{service, 7};
    Phone ann, bob;
};

TEST_F(SlowNetworkTest, WithoutADelayEverythingPassesAtOnce) {
    network.onMessage(ann, "hello");
    EXPECT_THAT(service.heard, ElementsAre("hello"));
    EXPECT_THAT(ann.heard, ElementsAre("re:hello"));

    network.onDisconnect(bob);
    EXPECT_THAT(service.gone, ElementsAre(service.peers[1]));
}

TEST_F(SlowNetworkTest, LateMessagesKeepTheirOrderOnEachConnection) {
    network.setDelay(0.3f, 0.4f);
    for (const char* text : {"1", "2", "3", "4", "5", "6"}) network.onMessage(ann, text);
    pass(0.25f);
    EXPECT_THAT(service.heard, IsEmpty()) << "nothing comes before the delay";
    // After 0.75 seconds in all, each message has arrived, but an answer sets out only then and
    // needs its own 0.3 or more, so some are still travelling.
    pass(0.5f);
    EXPECT_THAT(service.heard, ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_LT(ann.heard.size(), 6u) << "the answers take as long again";
    pass(0.8f);
    EXPECT_THAT(ann.heard, ElementsAre("re:1", "re:2", "re:3", "re:4", "re:5", "re:6"));
}

TEST_F(SlowNetworkTest, AHeldMessageKeepsBackOnlyWhatFollowsItOnItsWay) {
    const auto held = network.hold([](const SlowNetwork::Message& message) {
        return message.way == Way::ToService && message.player == 0 && message.text == "life";
    });
    network.onMessage(ann, "tap");
    network.onMessage(ann, "life");
    network.onMessage(ann, "pause");
    network.onMessage(bob, "restart");
    pass(5);
    // "pause" does not match the hold but waits behind "life" to keep Ann's order. Bob's
    // connection is not affected, and caught() counts only the match itself.
    EXPECT_THAT(service.heard, ElementsAre("tap", "restart"));
    EXPECT_EQ(network.caught(held), 1);

    network.release(held);
    // Release alone is not enough here; the next update delivers what was held.
    pass(kStep);
    EXPECT_THAT(service.heard, ElementsAre("tap", "restart", "life", "pause"));
    network.onMessage(ann, "life");
    EXPECT_EQ(service.heard.back(), "life") << "a released hold picks nothing more";

    // A hold for a time, on the way back.
    network.hold([](const SlowNetwork::Message& message) { return message.way == Way::ToPlayer; }, 1.0f);
    network.onMessage(bob, "again");
    pass(0.9f);
    // The hold lasts one second: at 0.9 the answer is still kept back, at 1.1 it has come.
    EXPECT_EQ(bob.heard.back(), "re:restart");
    pass(0.2f);
    EXPECT_EQ(bob.heard.back(), "re:again");
}

TEST_F(SlowNetworkTest, ACutLosesWhatIsOnItsWayAndTellsBothEnds) {
    network.setDelay(0.5f);
    network.onMessage(ann, "lost");
    network.update(kStep);
    network.cut(0);
    network.onMessage(ann, "after");
    pass(1);
    EXPECT_THAT(service.heard, IsEmpty());
    EXPECT_THAT(service.gone, ElementsAre(service.peers[0]));
    EXPECT_TRUE(ann.closed);
    service.peers[0]->send("too late");
    // The cut has already told the service that Ann is gone, so her own disconnect must not be
    // reported again.
    network.onDisconnect(ann);
    pass(1);
    EXPECT_THAT(ann.heard, IsEmpty());
    EXPECT_EQ(service.gone.size(), 1u);

    // The service's own hang-up comes after what it sent before it.
    service.peers[1]->send("farewell");
    service.peers[1]->close();
    service.peers[1]->send("unsaid");
    // The hang-up travels with the same delay of 0.5 seconds: nothing at 0.3, then the farewell
    // and the close by 0.6. What is sent after close() is dropped.
    pass(0.3f);
    EXPECT_FALSE(bob.closed);
    pass(0.3f);
    EXPECT_THAT(bob.heard, ElementsAre("farewell"));
    EXPECT_TRUE(bob.closed);
}

} // namespace
