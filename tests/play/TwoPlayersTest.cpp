#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;

// A `wait` only lets this game's own buttons fade in. Whatever depends on another process is awaited by its text, with
// patience to spare for a slow machine.

const std::string kLogIn = R"(
    open lobby
    tap "MULTIPLAYER"
    tap "FB LOGIN"
    tap "LOG IN"
)";

const std::string kChooseCharacter = R"(
    until "MULTIPLAYER GAME" 300
    tap "SELECT"
    until "SELECT CHARACTER"
    wait 0.5
    tap frame selector_reradu.png
    wait 0.5
    tap frame icono_go.png
    until "I'M READY"
    wait 0.5
)";

// The life glasses come on as the fight starts.
const std::string kAdaHosts = kLogIn + R"(
    until "Bea" 300
    tap "Bea"
    until "send an invitation"
    tap "OK"
)" + kChooseCharacter + R"(
    tap "I'M READY"
    until "HOST" 300
    until "80" 300
)";

const std::string kBeaJoins = kLogIn + R"(
    until "Ada wants to play" 300
    tap "OK"
)" + kChooseCharacter + R"(
    until "Ada is ready" 300
    tap "I'M READY"
    until "GUEST" 300
    until "80" 300
)";

std::string closes(const std::string& dialog) {
    return "until \"" + dialog + "\" 300\ntap \"CLOSE\"\nuntil \"LOGOUT\"\n";
}

/// Two games and the server, each a process of its own.
class TwoPlayersTest : public testing::Test {
protected:
    ChildProcess start(const std::string& user, const std::string& script) {
        const std::filesystem::path file = _folder.path() / (user + ".txt");
        std::ofstream(file) << script;
        return ChildProcess({QUILLMOOR_DRIVE, "--resource-dir", QUILLMOOR_PACK, "--save-dir", _folder.path() / user,
                             "--sandbox-user", user, "--web-url", "http" + _address, "--socket-url",
                             "ws" + _address + "/multiplayer", file});
    }

    // Not the volcano, whose boxes would burst before a very slow game had opened them.
    ChildProcess server{{QUILLMOOR_SERVER, "--port", "0", "--map", "0"}};

private:
    static std::string afterScheme(const std::string& line) { return line.substr(line.find("://")); }

    const std::string _address = afterScheme(server.readLine());
    TemporaryFolder _folder;
};

TEST_F(TwoPlayersTest, FightFromLoginToOneWinner) {
    const std::string fight = "play\nlives\nwait 3\ndump\n";
    ChildProcess ada = start("Ada", kAdaHosts + fight);
    ChildProcess bea = start("Bea", kBeaJoins + fight);

    const std::string lives = ada.readLine();
    ASSERT_EQ(bea.readLine(), lives);
    int adasLife = 0, beasLife = 0;
    std::istringstream(lives) >> adasLife >> beasLife;
    ASSERT_NE(adasLife > 0, beasLife > 0) << lives;
    EXPECT_THAT((adasLife > 0 ? ada : bea).readLine(), HasSubstr("ATTACKS"));
    EXPECT_THAT((adasLife > 0 ? bea : ada).readLine(), HasSubstr("Perdiste_"));
    EXPECT_TRUE(ada.succeeds());
    EXPECT_TRUE(bea.succeeds());
}

TEST_F(TwoPlayersTest, OneWhoLeavesIsMissedByTheOther) {
    // Bea stays logged in, so it is her leaving that Ada hears of.
    ChildProcess ada = start("Ada", kAdaHosts + closes("Bea has gone"));
    ChildProcess bea = start("Bea", kBeaJoins + R"(
        back
        tap "EXIT FROM VS"
        until "LOGOUT"
        until "Disconnected" 300
    )");
    EXPECT_TRUE(ada.succeeds());
    EXPECT_TRUE(bea.succeeds());
}

TEST_F(TwoPlayersTest, OneWhoseGameDiesIsMissedByTheOther) {
    ChildProcess ada = start("Ada", kAdaHosts + "lives\nwait 300");
    ChildProcess bea = start("Bea", kBeaJoins + closes("Ada has gone"));
    ASSERT_EQ(ada.readLine(), "80 80");
    ada.kill();
    EXPECT_TRUE(bea.succeeds());
}

TEST_F(TwoPlayersTest, BothAreToldWhenTheServerDies) {
    // Back in the lobby, nobody is listed without a server.
    const std::string wait =
        "lives\nuntil \"Connection has been lost\" 300\ntap \"CLOSE\"\nuntil \"LOGIN ERROR\"\n"
        "until \"FB LOGIN\"\n";
    ChildProcess ada = start("Ada", kAdaHosts + wait);
    ChildProcess bea = start("Bea", kBeaJoins + wait);
    ASSERT_EQ(ada.readLine(), "80 80");
    ASSERT_EQ(bea.readLine(), "80 80");
    server.kill();
    EXPECT_TRUE(ada.succeeds());
    EXPECT_TRUE(bea.succeeds());
}

} // namespace
