#pragma once

#include "Classes/core/Ficha.h"
#include "Classes/online/Protocol.h"
#include "engine/net/WebSocket.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SlowNetwork.h"
#include "tools/server/LocalServer.h"
#include "tools/server/multiplayer/MultiplayerService.h"
#include "tools/server/multiplayer/ServerDuel.h"

#include <deque>

/// Another player without a game: a socket on the running game's network, which logs in as soon as it opens.
class BarePlayer final : private engine::WebSocket::Delegate {
public:
    BarePlayer(const std::string& url, std::string name)
        : _name(std::move(name)), _socket(engine::network(), url, *this) {}

    void send(const protocol::Request& request) { _socket.send(protocol::writeRequest(request)); }
    void hangUp() { _socket.close(); }

    /// The oldest unread report of this kind. Those of other kinds before it count as read.
    template <class Kind>
    std::optional<Kind> take() {
        while (!_unread.empty()) {
            const protocol::Report report = std::move(_unread.front());
            _unread.pop_front();
            if (const auto* wanted = std::get_if<Kind>(&report)) return *wanted;
        }
        return std::nullopt;
    }
    std::vector<protocol::Report> takeAll() {
        std::vector<protocol::Report> all(_unread.begin(), _unread.end());
        _unread.clear();
        return all;
    }

private:
    void onOpen(engine::WebSocket&) override { send(protocol::Login{"sandbox:" + _name}); }
    void onMessage(engine::WebSocket&, const std::string& text) override {
        const auto report = protocol::readReport(text);
        ASSERT_TRUE(report) << text;
        _unread.push_back(*report);
    }
    void onClose(engine::WebSocket&) override {}

    std::string _name;
    engine::WebSocket _socket;
    std::deque<protocol::Report> _unread;
};

/// The multiplayer service on a free port, behind a network that is as quick as loopback until a test slows it.
class LocalMultiplayerService {
protected:
    LocalMultiplayerService() { _server->serveInBackground(); }

    std::string socketUrl() const { return _server->socketUrl(MultiplayerService::kPath); }
    SlowNetwork& network() { return _network; }
    void stopServer() { _server.reset(); }

private:
    MultiplayerService _service{ServerDuel::create};
    SlowNetwork _network{_service};
    std::unique_ptr<LocalServer> _server = LocalServer::open({.sockets = {{MultiplayerService::kPath, &_network}}});
};

/// The real game as the sandbox's Ann, with a multiplayer service of its own.
class OnlineFixture : protected LocalMultiplayerService, public GameFixture {
protected:
    OnlineFixture() : GameFixture({.sandboxUser = "Ann", .socketUrl = socketUrl()}) {}

    /// From launch to the list of friends.
    testing::AssertionResult logIn() {
        return run(R"(
            open lobby
            tap "MULTIPLAYER"
            tap "FB LOGIN"
            tap "LOG IN"
            until "Friends with Quillmoor:"
        )");
    }

    /// In the room, from SELECT to a chosen RERADU with its buttons ready to be pressed.
    testing::AssertionResult chooseHero() {
        return run(R"(
            tap "SELECT"
            until "SELECT CHARACTER"
            tap frame selector_reradu.png
            wait 0.3
            tap frame icono_go.png
            until "I'M READY"
            wait 0.5
        )");
    }

    /// Runs the game until the other player has received a report of this kind.
    template <class Kind>
    Kind await(BarePlayer& other) {
        std::optional<Kind> report;
        EXPECT_TRUE(did(player.until([&] { return report || (report = other.take<Kind>()); })));
        return report.value_or(Kind{});
    }

    static std::shared_ptr<Ficha> starter(Ficha::AvatarType type) {
        const auto sheet = Ficha::create(type, false);
        sheet->generate(1);
        return sheet;
    }
};
