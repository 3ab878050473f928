/*
 * Passes the socket's work to a connection that is registered with the network on construction and
 * abandoned on close or destruction.
 */
#include "engine/net/WebSocket.h"

#include "engine/net/SocketConnection.h"

namespace engine {

WebSocket::WebSocket(Network& network, const std::string& url, Delegate& delegate, std::string trustedCertificates)
    : _delegate(delegate), _connection(std::make_shared<SocketConnection>(*this, url, std::move(trustedCertificates))) {
    network.add(_connection);
}

WebSocket::~WebSocket() {
    _connection->abandon();
}

bool WebSocket::send(std::string text) {
    if (isOpen()) _connection->send(std::move(text));
    return isOpen();
}

void WebSocket::close() {
    // The state changes before the report, so a `close` made inside `onClose` returns here. The
    // report comes last because the delegate may destroy the socket in it.
    if (_state == State::Closed) return;
    _state = State::Closed;
    _connection->abandon();
    _delegate.onClose(*this);
}

} // namespace engine
