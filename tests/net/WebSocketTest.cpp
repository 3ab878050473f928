/*
 * Connects the WebSocket client to an echo server on this machine and checks what its delegate
 * hears, and in which order. The fixture is that delegate: each callback adds a line to _reports,
 * and the tests compare the whole list, so a missing, repeated or misplaced report fails. The
 * server runs on a thread of its own, while the test moves the client on by polling. A connection
 * that fails and one that is lost both finish with a close, on which the fixture destroys the
 * socket from inside the callback.
 */
#include "engine/net/WebSocket.h"

#include <gmock/gmock.h>

#include <atomic>

#include "engine/net/MessagePipe.h"
#include "tests/net/NetworkFixture.h"
#include "tools/server/SocketService.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct EchoService final : SocketService {
    void onMessage(SocketPeer& peer, const std::string& text) override {
        ++messageCount;
        // A "flood" is answered with one byte more than a message may have.
        peer.send(text == "flood" ? std::string(MessagePipe::kMaxMessageBytes + 1, 'x') : text);
        // The echo goes out before the close, so the client has to hear "bye" first.
        if (text == "bye") peer.close();
    }
    void onDisconnect(SocketPeer&) override { ++disconnectCount; }

    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> messageCount = 0;
    std::atomic<int> disconnectCount = 0;
};

class WebSocketTest : public NetworkFixture, public WebSocket::Delegate {
protected:
    // The server holds a pointer to _echo, which is destroyed before the members of the base
    // class. The server therefore has to stop here, while the service still exists.
    void TearDown() override { _server.reset(); }

    LocalServer::Options echoServer() { return {.sockets = {{"/echo", &_echo}}}; }

    void connect(const std::string& url, const std::string& trustedCertificates = {}) {
        _reports.clear();
        _socket = std::make_unique<WebSocket>(_network, url, *this, trustedCertificates);
        // Nothing has been polled yet, so the socket cannot be open and must refuse the text.
        EXPECT_FALSE(_socket->send("too early"));
        // Stops after the first poll that brings a report. The tests for failed connections expect
        // both "error" and "close" by then, so the two have to come together.
        pollUntil([this] { return !_reports.empty(); });
    }

    void connectToEcho() {
        startServer(echoServer());
        connect(_server->socketUrl("/echo"));
    }

    void onOpen(WebSocket&) override { _reports.push_back("open"); }
    void onError(WebSocket&, WebSocket::Error) override { _reports.push_back("error"); }
    void onMessage(WebSocket&, const std::string& text) override {
        _reports.push_back(text);
        // Destroys the socket in the middle of its own callback, which it has to survive.
        if (text == "destroy") _socket.reset();
    }
    void onClose(WebSocket&) override {
        _reports.push_back("close");
        _socket.reset();
    }

    EchoService _echo;
    std::unique_ptr<WebSocket> _socket;
    std::vector<std::string> _reports;
};

TEST_F(WebSocketTest, MessagesArriveWholeAndInOrderBeforeTheServersClose) {
    connectToEcho();
    const std::string large(200'000, 'x');
    for (const std::string& text : {std::string("añil"), large, std::string("bye")}) _socket->send(text);
    pollUntilIdle();
    // Compared with == so that a failure does not print the 200,000 characters.
    EXPECT_TRUE(_reports == (std::vector<std::string>{"open", "añil", large, "bye", "close"}));
}

TEST_F(WebSocketTest, ClosingReportsAtOnceAndStillDeliversWhatWasSent) {
    connectToEcho();
    _socket->send("one");
    _socket->send("two");
    _socket->close();
    // There was no poll since close(), so the report comes from inside that call. By now onClose()
    // has destroyed the socket as well.
    EXPECT_THAT(_reports, ElementsAre("open", "close"));
    pollUntil([this] { return _echo.disconnectCount == 1 && !_network.isBusy(); });
    // Both texts still reach the server after the socket is gone, though their echoes are no
    // longer reported.
    EXPECT_EQ(_echo.messageCount, 2);
    EXPECT_THAT(_reports, ElementsAre("open", "close"));
}

TEST_F(WebSocketTest, ADestroyedSocketReportsNothingMore) {
    connectToEcho();
    _socket->send("destroy");
    _socket->send("unheard");
    pollUntilIdle();
    _socket = std::make_unique<WebSocket>(_network, _server->socketUrl("/echo"), *this);
    // Destroyed before the first poll, so not even an "open" or a "close" may follow.
    _socket.reset();
    pollUntilIdle();
    EXPECT_THAT(_reports, ElementsAre("open", "destroy"));
}

TEST_F(WebSocketTest, ALostServerClosesTheSocket) {
    connectToEcho();
    _server.reset();
    pollUntilIdle();
    // A server that goes away counts as a close, not as an error.
    EXPECT_THAT(_reports, ElementsAre("open", "close"));
}

TEST_F(WebSocketTest, AnOversizedMessageEndsTheConnection) {
    connectToEcho();
    _socket->send("flood");
    pollUntilIdle();
    // No part of the oversized text is passed on as a message.
    EXPECT_THAT(_reports, ElementsAre("open", "error", "close"));
}

TEST_F(WebSocketTest, AConnectionThatCannotBeMadeEndsInAClose) {
    startServer(echoServer());
    // No address at all, no proper address, a web address instead of a socket one, a path without
    // a service and a port where no server is expected.
    const std::string urls[] = {"", "nonsense", _server->webUrl() + "/echo", _server->socketUrl("/other"),
                                "ws://127.0.0.1:1/echo"};
    for (const std::string& url : urls) {
        connect(url);
        EXPECT_THAT(_reports, ElementsAre("error", "close")) << url;
    }
}

TEST_F(WebSocketTest, ASecureServerMustBeTrustedAndRightlyNamed) {
    startServer(secured(echoServer()));
    const std::string byName = "wss://localhost:" + std::to_string(_server->port()) + "/echo";
    connect(byName);
    EXPECT_THAT(_reports, ElementsAre("error", "close")) << "nobody vouches for the certificate";
    connect(_server->socketUrl("/echo"), certificateFile());
    EXPECT_THAT(_reports, ElementsAre("error", "close")) << "the certificate names another host";

    connect(byName, certificateFile());
    // A failed connection would have ended in onClose() and left this pointer empty.
    ASSERT_TRUE(_socket);
    _socket->send("bye");
    pollUntilIdle();
    EXPECT_THAT(_reports, ElementsAre("open", "bye", "close"));
}

} // namespace
