/*
 * Declares the object that does the network side of a WebSocket. The network drives it through
 * `poll`, while the socket hands it texts and abandons it when it closes or is destroyed. It
 * starts in the look-up stage and keeps a pointer back to its socket. What the socket is still to
 * be told is held in fields of its own.
 */
#pragma once

#include <libwebsockets.h>
#include <openssl/ssl.h>

#include <chrono>
#include <deque>
#include <optional>

#include "engine/net/MessagePipe.h"
#include "engine/net/SocketAddress.h"
#include "engine/net/Transfer.h"
#include "engine/net/WebSocket.h"

namespace engine {

/// The wire behind a `WebSocket`. It outlives its socket just long enough to deliver the last messages.
class SocketConnection final : public Transfer {
public:
    SocketConnection(WebSocket& socket, const std::string& url, std::string trustedCertificates);
    ~SocketConnection() override;

    void send(std::string text);
    /// The socket wants no further reports.
    void abandon();

    void poll() override;
    // Both conditions count: a connection that has ended stays unfinished while it still has a
    // socket pointer.
    bool isFinished() const override { return !_socket && _stage == Stage::Ended; }

private:
    enum class Stage { LookingUp, Dialling, Open, Ended };
    using Clock = std::chrono::steady_clock;

    // Static because libwebsockets takes a plain C function pointer, which cannot carry an object.
    static int onEvent(lws* wire, lws_callback_reasons reason, void* user, void* bytes, std::size_t length);

    // Connecting
    void awaitLookUp();
    bool createContext();
    bool prepareTls();
    void dialNext();
    void end(std::optional<WebSocket::Error> error = {});

    // Running
    void service();
    bool handle(lws* wire, lws_callback_reasons reason, const void* bytes, std::size_t length);
    bool receive(const void* bytes, std::size_t length);
    void report();

    WebSocket* _socket;
    std::optional<SocketAddress> _address;
    std::string _trustedCertificates;
    std::future<std::vector<std::string>> _lookUp;
    std::vector<std::string> _untriedAddresses;

    Stage _stage = Stage::LookingUp;
    // Measured on the steady clock, so a change of the system's time does not move it. Empty means
    // that no deadline is set.
    std::optional<Clock::time_point> _deadline;
    // Released through `SSL_CTX_free`; while it is null the deleter is not called.
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls{nullptr, SSL_CTX_free};
    lws_context* _context = nullptr;
    lws* _wire = nullptr;
    MessagePipe _pipe;
    bool _hadEvent = false;

    // What the socket is still to be told
    bool _hasOpened = false;
    std::deque<std::string> _messages;
    std::optional<WebSocket::Error> _error;
};

} // namespace engine
