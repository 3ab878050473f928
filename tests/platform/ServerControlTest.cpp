/*
 * Sends the game's web requests to a real local server within the test and checks the answers that
 * come back, together with the parsing of answers and of the list of codes. The fixture points the
 * shared web address at its server, which records each request before the web service answers it.
 * Client and server share one thread, so they must be run in turn until the network is idle. A
 * failed request reaches its listener as null.
 */
#include "Classes/core/ServerControl.h"

#include "Classes/core/ServiceAddresses.h"
#include "engine/net/Network.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tests/platform/PlatformFixture.h"
#include "tools/server/WebService.h"

using namespace engine;
using namespace testing;

namespace {

using Request = ServerControl::ServerRequest;

// Keeps a copy of each answer, with an empty entry for a failed request, so a test can tell a
// failure from no answer at all.
struct Screen final : Watchable, ServerControlListener {
    void HTTPResult(Request, const ServerAnswer* answer) override {
        answers.push_back(answer ? std::optional(*answer) : std::nullopt);
    }

    std::vector<std::optional<ServerAnswer>> answers;
};

class ServerControlTest : public PlatformFixture {
protected:
    ServerControlTest() {
        // Besides a comment and a blank line, which are skipped, there is a code without an end
        // date, one that is still good and one that has expired.
        std::istringstream codes("# A comment\nGIFT 300\n\nA&B 7 2999-01-01\nOLD 5 2020-12-31\n");
        std::string error;
        EXPECT_TRUE(_web.loadCodes(codes, error)) << error;
        _server = LocalServer::open({.web = [this](const WebRequest& request) {
            _requests.push_back(request);
            return _web.answer(request);
        }});
        ServiceAddresses::current().web = _server->webUrl();
    }

    // The addresses are shared by the whole program, so they are put back to their defaults for
    // the next test.
    ~ServerControlTest() override { ServiceAddresses::current() = {}; }

    void finishRequests() {
        // The step moves the client and the serve call answers it. Waiting on either alone would
        // not end, as both run on this thread.
        while (network().isBusy()) {
            step();
            _server->serve();
        }
    }

    ServerAnswer ask(Request request, const std::string& text = {}) {
        Screen screen;
        ServerControl::create(request, &screen, text);
        // The listener lives on this function's stack, so the request must be finished before it
        // returns.
        finishRequests();
        EXPECT_THAT(screen.answers, ElementsAre(Ne(std::nullopt)));
        // The checked accesses throw when there is no answer, which ends the test instead of
        // reading nothing.
        return screen.answers.at(0).value();
    }

    // The service and the list are declared before the server, so they outlive it and the handler
    // that uses them.
    WebService _web;
    std::vector<WebRequest> _requests;
    std::unique_ptr<LocalServer> _server;
};

TEST_F(ServerControlTest, EachProfileGetsAnIdOfItsOwn) {
    CCSharedProfile::setSessionProfile(storeProfile("Ana", ""));
    const ServerAnswer first = ask(Request::UserId, "Iñigo & n=2");
    const ServerAnswer second = ask(Request::UserId);
    EXPECT_TRUE(first.isOk());
    EXPECT_NE(first.getString("id").value(), second.getString("id").value());
    // The name must be escaped on its way: a bare ampersand would split it into two parameters.
    // Without a text, the session profile's name is sent, as the next line shows.
    EXPECT_THAT(_requests[0].query, ElementsAre(Pair("n", "Iñigo & n=2")));
    EXPECT_THAT(_requests[1].query, ElementsAre(Pair("n", "Ana")));
}

TEST_F(ServerControlTest, ACodePaysEachUserOnce) {
    const struct {
        const char* user;
        const char* code;
        std::optional<int> gold;
        std::optional<int> error;
    } cases[] = {{"ana", "GIFT", 300, {}}, {"ana", "gift", {}, 1}, {"bo", "GIFT", 300, {}},
                 {"", "A&B", 7, {}},       {"ana", "NONE", {}, 2}, {"ana", "OLD", {}, 3}};
    for (const auto& [user, code, gold, error] : cases) {
        CCSharedProfile::setSessionProfile(storeProfile("Ana", user));
        const ServerAnswer answer = ask(Request::PromoCode, code);
        EXPECT_EQ(answer.isOk(), gold.has_value()) << code;
        EXPECT_EQ(answer.getInt("gold"), gold) << code;
        EXPECT_EQ(answer.getInt("error"), error) << code;
    }
}

TEST_F(ServerControlTest, TheVersionIsCheckedOnlyWhenItIsKnown) {
    // With no platform installed the version is unknown, so no request is sent and the callback
    // must not run.
    ServerControl::create(Request::VersionCheck, [](const ServerAnswer*) { ADD_FAILURE(); });
    EXPECT_FALSE(network().isBusy());

    const int version = std::stoi(install<DesktopPlatform>(DesktopServices{}).appVersionCode());
    for (const auto& [update, force] : {std::pair(0, 0), std::pair(1, 0), std::pair(1, 1)}) {
        // The first number is the newest version and the second the oldest still allowed. For a
        // game at version 12, 13 and 12 offer an update, and 13 and 13 force it.
        _web.setVersions(version + update, version + force);
        const ServerAnswer answer = ask(Request::VersionCheck);
        EXPECT_EQ(answer.getInt("update"), update);
        EXPECT_EQ(answer.getInt("force"), force);
    }
}

TEST_F(ServerControlTest, AnAnswerNeverReachesAListenerThatHasGone) {
    auto screen = std::make_unique<Screen>();
    ServerControl::create(Request::UserId, screen.get(), "Ana");
    screen.reset();
    finishRequests();
    // The request still reaches the server; it is the answer that is dropped, because the screen
    // is watched.
    EXPECT_THAT(_requests, SizeIs(1));
}

TEST_F(ServerControlTest, WithNoAddressARequestFailsInTheNextStep) {
    ServiceAddresses::current().web = "";
    Screen screen;
    ServerControl::create(Request::PromoCode, &screen, "GIFT");
    // The failure must not arrive inside the call, where the caller may not be ready for it.
    EXPECT_THAT(screen.answers, IsEmpty());
    step();
    EXPECT_THAT(screen.answers, ElementsAre(Eq(std::nullopt)));
}

TEST(ServerAnswerTest, KeepsNumbersAndTextsOnly) {
    for (const char* body : {"", "<html>", "7", "{\"ok\":1"}) EXPECT_FALSE(ServerAnswer::parse(body)) << body;
    // An array is valid JSON and so parses, but it carries no ok.
    EXPECT_FALSE(ServerAnswer::parse("[1]").value().isOk());

    // Values of the wrong kind do not count: true is not a number for ok, 7 is not a text and a
    // quoted 1 is not a number. Fractions are cut towards zero, so -2.9 gives -2, and a number too
    // large is held at the greatest int.
    const auto answer = ServerAnswer::parse(R"({"ok":true,"id":7,"gold":-2.9,"error":"1","huge":1e30})").value();
    EXPECT_FALSE(answer.isOk());
    EXPECT_EQ(answer.getString("id"), std::nullopt);
    EXPECT_EQ(answer.getInt("gold"), -2);
    EXPECT_EQ(answer.getInt("error"), std::nullopt);
    EXPECT_EQ(answer.getInt("huge"), std::numeric_limits<int>::max());
}

TEST(WebServiceTest, AWrongLineOfCodesIsNamed) {
    for (const std::string line : {"GIFT", "GIFT -5", "GIFT 5 2020-13-01", "GIFT 5 soon"}) {
        std::istringstream codes("FINE 1\n" + line);
        std::string error;
        EXPECT_FALSE(WebService().loadCodes(codes, error)) << line;
        EXPECT_THAT(error, HasSubstr("line 2"));
    }
}

} // namespace
