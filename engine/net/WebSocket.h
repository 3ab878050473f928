#pragma once

#include <memory>
#include <string>

#include "engine/net/Network.h"

namespace engine {

class SocketConnection;

/// A ws or wss connection that carries text messages. A wss server must prove its name with a trusted certificate.
///
/// The delegate hears from it in the network's `poll` only, `close` excepted, and may destroy the socket in any report.
/// Destroying a socket ends the connection without a report.
class WebSocket {
public:
    enum class State { Connecting, Open, Closed };
    enum class Error { BadAddress, ConnectionFailed, MessageTooLarge };

    class Delegate {
    public:
        virtual void onOpen(WebSocket& socket) = 0;
        virtual void onMessage(WebSocket& socket, const std::string& text) = 0;
        /// The last report, whether the connection was closed, lost or never made.
        virtual void onClose(WebSocket& socket) = 0;
        /// Always followed by `onClose`.
        virtual void onError(WebSocket&, Error) {}

    protected:
        ~Delegate() = default;
    };

    /// Starts connecting. `trustedCertificates` names a PEM file of authorities to trust instead of the system's.
    WebSocket(Network& network, const std::string& url, Delegate& delegate, std::string trustedCertificates = {});
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    State state() const { return _state; }
    bool isOpen() const { return _state == State::Open; }

    /// Sends one text frame. A socket that is not open drops the text and says false.
    bool send(std::string text);

    /// Reports `onClose` at once. What was sent before still goes out.
    void close();

private:
    friend class SocketConnection;

    Delegate& _delegate;
    State _state = State::Connecting;
    std::shared_ptr<SocketConnection> _connection;
};

} // namespace engine
