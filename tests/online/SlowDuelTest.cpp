/*
 * Runs a game that hosts a duel over a slowed network against a bare socket, and checks that a
 * blow of the old fight which arrives after a restart changes nothing. enterDuel() must come
 * first: it plays Bob's half of the invitation and the opening, and sets the bob and duel that the
 * other helpers use. bobHeard() gathers the commands sent to Bob in heardByBob, where the test
 * finally looks at what followed the restart.
 */
#include "Classes/adventure/CCBoxContent.h"
#include "Classes/online/GameVersusMultiplayer.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/versus/DuelScene.h"
#include "tests/support/OnlineFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace protocol;

namespace {

using Effect = PlayerInterface::EngineEffect;
using Way = SlowNetwork::Way;

constexpr int kAnn = 0; ///< The first to connect.

/// Ann's game hosts a duel against Bob, a bare socket, through a phone's network.
class SlowDuelTest : public OnlineFixture {
protected:
    void enterDuel() {
        ASSERT_TRUE(logIn());
        // Bob connects after Ann has logged in, and takes her contact from the friends in his
        // welcome.
        bob.emplace(socketUrl(), "Bob");
        const Contact ann = await<Welcome>(*bob).friends.at(0).contact;
        ASSERT_TRUE(run("until \"Bob\"\ntap \"Bob\"\ntap \"OK\""));
        bob->send(InvitationAnswer{await<Invitation>(*bob).contact, true});
        ASSERT_EQ(await<RoomOpening>(*bob).playerId, kRightPlayer);
        ASSERT_TRUE(did(player.untilText("MULTIPLAYER GAME")));
        ASSERT_TRUE(chooseHero());
        bob->send(CharacterChoice{ann, starter(Ficha::AvatarType::Muddy)});
        bob->send(RoomNews{ann.sessionId, RoomCode::Ready});
        ASSERT_TRUE(run("until \"Bob is ready\"\ntap \"I'M READY\""));
        ASSERT_TRUE(did(player.until([this] { return (duel = sights::node<DuelScene>()) != nullptr; })));

        bobActs(UserAction::Ready, kRightPlayer);
        ASSERT_TRUE(did(player.until([this] { return bobHeard(Effect::StartPresentation); })));
        bobActs(UserAction::PresentationEnded, 0);
        // annCastsASpell() fails without two boxes alike, so this waits for a pit of at least ten.
        ASSERT_TRUE(did(player.until([this] { return duel->isFighting() && duel->getPit().getBoxCount() >= 10; })));
        player.wait(2);
    }

    void bobActs(UserAction action, int element) { bob->send(PlayerAction{kRightPlayer, action, element}); }

    /// Ann opens two boxes that hold the same spell.
    void annCastsASpell() {
        std::map<int, PhysicsBox*> byContent;
        for (PhysicsBox* box : duel->getPit().getBoxes()) {
            const auto [first, isFirst] = byContent.emplace(box->getContent()->getValue(), box);
            if (isFirst) continue;
            player.tap(first->second->getPosition());
            player.wait(0.1f);
            // The position is read after the pause, because the box may have moved meanwhile.
            player.tap(box->getPosition());
            return;
        }
        FAIL() << "no pair in the pit";
    }

    /// Reads what has come to Bob so far.
    bool bobHeard(Effect effect) {
        // takeAll() hands each report over once, so the commands are kept: an effect heard in an
        // earlier call is still found in later ones.
        for (const Report& report : bob->takeAll()) {
            if (const auto* command = std::get_if<EngineCommand>(&report)) heardByBob.push_back(*command);
            if (const auto* batch = std::get_if<CommandBatch>(&report)) {
                heardByBob.insert(heardByBob.end(), batch->commands.begin(), batch->commands.end());
            }
        }
        return std::ranges::find(heardByBob, effect, &EngineCommand::effect) != heardByBob.end();
    }

    int lifeOf(int side) const { return duel->getFighters().getGlass(side)->getActualLife(); }

    std::optional<BarePlayer> bob;
    std::vector<EngineCommand> heardByBob;
    DuelScene* duel = nullptr;
};

// Bob restarts while a blow that Ann's game reported of the old fight is still on its way to the server.
TEST_F(SlowDuelTest, ARestartStartsAWholeNewFightWhateverOfTheOldOneIsStillOnItsWay) {
    // A failed ASSERT leaves only the helper it stands in. Without this wrapper the test would go
    // on with duel still null.
    ASSERT_NO_FATAL_FAILURE(enterDuel());
    const int fullLife = lifeOf(kRightPlayer);
    network().setDelay(0.2f, 0.3f);
    const auto blow = network().hold([](const SlowNetwork::Message& message) {
        return message.way == Way::ToService && message.player == kAnn &&
               message.text.find(R"("action":1,)") != std::string::npos;
    });
    ASSERT_NO_FATAL_FAILURE(annCastsASpell());
    // The blow must already be on its way when Bob restarts, or it would not belong to the old
    // fight.
    ASSERT_TRUE(did(player.until([&] { return network().caught(blow) > 0; })));

    bobActs(UserAction::Pause, kRightPlayer);
    bobActs(UserAction::Restart, kRightPlayer);
    ASSERT_TRUE(did(player.until([this] { return bobHeard(Effect::Restarted); })));
    player.wait(1);
    // Released only after the restart has reached Bob. A hold also keeps back what follows on the
    // same way, so the blow still arrives ahead of anything Ann's game sent after it.
    network().release(blow);
    player.wait(3);

    EXPECT_EQ(lifeOf(kRightPlayer), fullLife);
    // Called just to collect what has arrived since; the answer is not needed.
    bobHeard(Effect::Restarted);
    // Counting starts at the first Restarted, so a loss of life in the old fight does not matter.
    const auto restart = std::ranges::find(heardByBob, Effect::Restarted, &EngineCommand::effect);
    EXPECT_EQ(std::count_if(restart, heardByBob.end(),
                            [](const EngineCommand& command) { return command.effect == Effect::LifeChanged; }),
              0);
}

} // namespace
