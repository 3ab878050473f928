#pragma once

#include <string>

/// One client of a `SocketService`. It exists from `onConnect` until `onDisconnect` returns.
class SocketPeer {
public:
    virtual void send(std::string text) = 0;
    /// Hangs up once everything sent so far has gone out. `onDisconnect` follows later.
    virtual void close() = 0;

protected:
    ~SocketPeer() = default;
};

/// What the local server offers to WebSocket clients under one path. Every call comes from the server's loop.
class SocketService {
public:
    virtual ~SocketService() = default;

    virtual void onConnect(SocketPeer&) {}
    virtual void onMessage(SocketPeer& peer, const std::string& text) = 0;
    virtual void onDisconnect(SocketPeer&) {}

    /// Called about 60 times a second with the real time that has passed.
    virtual void update(float /*seconds*/) {}
};
