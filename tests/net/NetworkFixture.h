#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/net/Network.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/server/LocalServer.h"

/// A network and a real server on a loopback port to try it against.
class NetworkFixture : public testing::Test {
protected:
    void startServer(LocalServer::Options options) {
        _server = LocalServer::open(std::move(options));
        ASSERT_TRUE(_server);
        _server->serveInBackground();
    }

    /// Gives the server a certificate for "localhost" that it has signed itself.
    LocalServer::Options secured(LocalServer::Options options) {
        options.certificateFile = certificateFile();
        options.keyFile = _folder.path() / "key.pem";
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=localhost "
            "-addext subjectAltName=DNS:localhost -out '" +
            options.certificateFile + "' -keyout '" + options.keyFile + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return options;
    }

    std::string certificateFile() const { return _folder.path() / "certificate.pem"; }

    /// Polls until the condition holds; a condition that never will fails the test instead of hanging it.
    void pollUntil(const std::function<bool()>& condition) {
        for (int step = 0; step < 30'000 && !condition(); ++step) {
            _network.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(condition());
    }

    void pollUntilIdle() {
        pollUntil([this] { return !_network.isBusy(); });
    }

    TemporaryFolder _folder;
    std::unique_ptr<LocalServer> _server;
    engine::Network _network;
};
