#pragma once

#include "Classes/core/ServiceAddresses.h"
#include "Classes/online/MultiplayerNetwork.h"
#include "tests/support/GameFixture.h"
#include "tools/server/LocalServer.h"
#include "tools/server/SocketService.h"

/// The game's client on a real socket, whose other end is the test. No game time passes while frames travel, so
/// nothing depends on how long they take.
class WireFixture : public GameFixture, private SocketService {
protected:
    WireFixture() { ServiceAddresses::current().socket = _server->socketUrl("/multiplayer"); }

    static MultiplayerNetwork& client() { return *MultiplayerNetwork::getInstance(); }

    void pumpUntil(const std::function<bool()>& condition) {
        for (int turn = 0; turn < 20'000 && !condition(); ++turn) {
            _server->serve();
            engine::network().poll();
        }
        ASSERT_TRUE(condition());
    }

    SocketPeer* peer = nullptr;
    std::vector<std::string> sent; ///< By the game.

private:
    void onConnect(SocketPeer& connected) override { peer = &connected; }
    void onMessage(SocketPeer&, const std::string& text) override { sent.push_back(text); }

    std::unique_ptr<LocalServer> _server = LocalServer::open({.sockets = {{"/multiplayer", this}}});
};
