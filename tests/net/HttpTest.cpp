/*
 * Sends requests to a real server on this machine and checks what the caller gets back, above all
 * when there is no proper answer. Most requests go through fetch(), which polls the network and
 * insists that the callback comes once and only after the call has returned. Failures arrive
 * through the same callback as a response that is not answered, so the tests need no second path
 * for them.
 */
#include <fstream>

#include "tests/net/NetworkFixture.h"

using namespace engine;

namespace {

// Sends back the value of the only parameter. A value whose "&" was not encoded would split into
// two parameters and get no result, which the client sees as status 404.
std::optional<std::string> echo(const WebRequest& request) {
    if (request.path == "/large") return std::string(300'000, 'x');
    if (request.path != "/echo" || request.query.size() != 1) return std::nullopt;
    return request.query.begin()->second;
}

class HttpTest : public NetworkFixture {
protected:
    HttpResponse fetch(const std::string& url, HttpLimits limits = {}) {
        // A list rather than a single response, so that a second answer would be noticed.
        std::vector<HttpResponse> responses;
        // The handle has to live until the answer is in, because dropping it cancels the request.
        const Handle request = _network.get(
            url, [&](const HttpResponse& response) { responses.push_back(response); }, limits);
        EXPECT_TRUE(responses.empty()) << "answered inside the call";
        pollUntilIdle();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }
};

TEST_F(HttpTest, AnEncodedValueArrivesAsOneParameter) {
    startServer({.web = echo});
    const std::string name = "Añil & co=1+2/?#%";
    const HttpResponse response = fetch(_server->webUrl() + "/echo?n=" + percentEncode(name));
    EXPECT_TRUE(response.isSuccess());
    EXPECT_EQ(response.body, name);
    // Letters, digits and "-._~" stay as they are. A space becomes %20 and not a plus, and ñ
    // becomes two escapes because it takes two bytes in UTF-8.
    EXPECT_EQ(percentEncode("aZ9-._~ ñ"), "aZ9-._~%20%C3%B1");
    EXPECT_EQ(fetch(_server->webUrl() + "/nowhere").status, 404);
}

TEST_F(HttpTest, AnAnswerOverTheLimitIsNoAnswer) {
    startServer({.web = echo});
    // The limit itself is still allowed. One byte less and the whole answer is dropped, not cut
    // short.
    EXPECT_EQ(fetch(_server->webUrl() + "/large", {.maxBytes = 300'000}).body.size(), 300'000u);
    const HttpResponse response = fetch(_server->webUrl() + "/large", {.maxBytes = 299'999});
    EXPECT_FALSE(response.isAnswered());
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
    startServer({.web = echo});
    // The file really exists, so its refusal cannot come from a missing file.
    const std::string secret = _folder.path() / "secret";
    std::ofstream(secret) << "secret";
    const std::string bare = "127.0.0.1:" + std::to_string(_server->port()) + "/echo?n=1";
    for (const std::string& url : {"file://" + secret, "gopher://" + bare, bare, std::string()}) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.isAnswered()) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(HttpTest, ASilentServerTimesOutAndAMissingOneFails) {
    // Opened but not served: the port is there and nobody answers, so only the time limit can end
    // the request.
    _server = LocalServer::open({.web = echo});
    const std::string url = _server->webUrl() + "/echo?n=1";
    EXPECT_FALSE(fetch(url, {.seconds = 0.05f}).isAnswered());
    _server.reset();
    EXPECT_FALSE(fetch(url).isAnswered());
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
    startServer(secured({.web = echo}));
    // The name matches the certificate, which leaves its being self-signed as the reason for the
    // refusal.
    const HttpResponse response = fetch("https://localhost:" + std::to_string(_server->port()) + "/echo?n=1");
    EXPECT_FALSE(response.isAnswered());
    EXPECT_NE(response.error.find("cert"), std::string::npos) << response.error;
}

TEST_F(HttpTest, ACallbackMayDropAndStartRequests) {
    std::string calls;
    // An empty address fails without a server and still calls back. The first callback drops its
    // own handle while it runs, silences the second request and starts a third. Were the third
    // answered inside the call to get(), the text would read "third first ".
    Handle first, second, third;
    first = _network.get("", [&](const HttpResponse&) {
        first.reset();
        second.reset();
        third = _network.get("", [&](const HttpResponse&) { calls += "third "; });
        calls += "first ";
    });
    second = _network.get("", [&](const HttpResponse&) { calls += "second "; });
    pollUntilIdle();
    EXPECT_EQ(calls, "first third ");
}

} // namespace
