/*
 * Launches the game as a scripted player does and checks what the sandbox adds to it: a store, a
 * local server and a save folder for each user. One test goes through the web service and the
 * store in turn, the other compares launches with and without a sandbox user on the same folder.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/CrossPlatformIAP.h"
#include "Classes/core/ServerControl.h"
#include "Classes/core/ServiceAddresses.h"
#include "engine/storage/Settings.h"
#include "platform/Platform.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

using SandboxLaunchTest = SandboxFixture;

TEST_F(SandboxLaunchTest, TheStoreAndTheWebServiceAnswerAScript) {
    emptyStage();
    const auto profile = CCProfile::create("Ana");
    CCSharedProfile::setSessionProfile(profile);
    ServerControl::create(ServerControl::ServerRequest::UserId, [profile](const ServerAnswer* answer) {
        // A failure here leaves just this callback; the wait below then finds no session id and
        // ends the test.
        ASSERT_TRUE(answer);
        profile->setServerSessionId(answer->getString("id").value());
        profile->saveProfile();
    });
    ASSERT_TRUE(did(player.until([&] { return !profile->getServerSessionId().empty(); })));

    // The purchase is made for the id that the web service has just given, so the profile must
    // have it first.
    CrossPlatformIAP::purchaseProduct(std::string(kGoldPacks[1].productId), profile->getServerSessionId());
    ASSERT_TRUE(run("until \"SANDBOX STORE\"\ntap \"PAY\""));
    EXPECT_EQ(CrossPlatformIAP::creditPendingPurchases(), 11000);
}

TEST(LaunchTest, OnlyTheSandboxHasAStoreALocalServerAndSavesOfItsOwn) {
    const TemporaryFolder saves;
    // The empty name launches the plain game. The three launches share one folder, so a setting
    // written by one and seen by the next would show that their saves are not apart.
    for (const std::string user : {"", "Ana", "Bo"}) {
        const bool isSandbox = !user.empty();
        const ScriptedPlayer player({.saveFolder = saves.path(), .sandboxUser = user});
        ASSERT_TRUE(player.isReady()) << player.getError();
        EXPECT_EQ(Platform::current().getInfo(Platform::Info::HasStore) != 0, isSandbox);
        EXPECT_EQ(ServiceAddresses::current().socket,
                  isSandbox ? "ws://127.0.0.1:3000/multiplayer" : buildSettings::kSocketUrl);
        EXPECT_FALSE(settings().contains("visited")) << user;
        settings().setBool("visited", true);
    }
}

} // namespace
