#pragma once

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/versus/DuelScene.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/Engine.h"
#include "engine/scene/Notifications.h"
#include "tests/online/WireFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

/// Ada's game, logged in and ready for a duel. Bea is her rival and Cy a bystander.
class DuelWireFixture : public WireFixture {
protected:
    using Effect = PlayerInterface::EngineEffect;
    using Mode = DuelSetup::Mode;

    void SetUp() override {
        GameFixture::SetUp();
        emptyStage();
        const auto profile = CCProfile::create("Ada");
        profile->setVersusTipOption(CCProfile::Status::Done);
        CCSharedProfile::setSessionProfile(profile);
        logIn();
    }

    /// Also after a hang-up. Bea and Cy are then listed twice, and the first of each is the one that news names.
    void logIn() {
        client().connect("token");
        pumpUntil([this] { return !sent.empty(); });
        say(protocol::Welcome{"Ada", "", {{contactOf("Bea"), "Bea"}, {contactOf("Cy"), "Cy"}}});
        heard();
    }

    static FacebookFriend* bea() { return client().getFriend(0); }
    static protocol::Contact contactOf(const std::string& name) { return {"session-" + name, {{}, name}}; }

    // The wire

    /// Returns once the game has dealt with it: it is followed by news of Cy, who must not disturb any duel.
    void sayText(const std::string& frame) {
        bool arrived = false;
        const engine::Handle watch =
            engine::notifications().observe(this, notification::kFriendChanged,
                                            [&](const std::any& index) { arrived = std::any_cast<int>(index) == 1; });
        peer->send(frame);
        peer->send(protocol::writeReport(protocol::PresenceNews{contactOf("Cy")}));
        pumpUntil([&] { return arrived; });
    }
    void say(const protocol::Report& report) { sayText(protocol::writeReport(report)); }

    /// Every frame that the game has sent since the last time.
    std::vector<std::string> heard() {
        client().send(std::string("over"));
        pumpUntil([this] { return !sent.empty() && sent.back() == "over"; });
        if (!sent.empty()) sent.pop_back();
        return std::exchange(sent, {});
    }

    void hangUp() {
        peer->close();
        pumpUntil([] { return !MultiplayerNetwork::isConnected(); });
    }

    // The duel

    /// The scripted player would keep to the real clock while a socket is open.
    static void pass(float seconds) {
        for (float left = seconds; left > 0; left -= engine::kStepSeconds) engine::Engine::current().step();
    }
    static std::shared_ptr<Ficha> fighter(Ficha::AvatarType type, int life) {
        const auto sheet = Ficha::create(type, false);
        sheet->generate(1);
        sheet->setLifePoints(life);
        return sheet;
    }
    void enter(engine::Scene* scene) {
        engine::director().pushScene(scene);
        pass(0.1f);
        duel = sights::node<DuelScene>();
    }
    int lifeOf(int side) const { return duel->getFighters().getGlass(side)->getActualLife(); }

    /// All of the duel that a message could change.
    std::string state() const {
        std::string text = fmt::format("fighting {}", duel->isFighting());
        for (int side = 0; side < kPlayerCount; ++side) {
            const VersusAvatar& fighter = *duel->getFighters().get(side);
            text += fmt::format(", life {} shield {} status {} attack {} dead {}", lifeOf(side), fighter.isShielded(),
                                static_cast<int>(fighter.getStatus()), fighter.getExtraAttack(), fighter.isDead());
        }
        for (const PhysicsBox* box : duel->getPit().getBoxes()) {
            text += fmt::format(", box {} status {}", box->getId(), static_cast<int>(box->getStatus()));
        }
        return text;
    }

    DuelScene* duel = nullptr;
};
