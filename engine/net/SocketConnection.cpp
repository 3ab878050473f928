/*
 * Drives one client WebSocket from look-up to close, a little at each `poll`. The stages are
 * looking up, dialling one numeric address after another, open and ended; `end` is the one way
 * into the last. Library events arrive through `onEvent` and are recorded in `_hasOpened`,
 * `_messages` and `_error`, which `report` passes to the delegate at the end of the step. Once
 * `abandon` has cleared `_socket`, nothing more is reported, but an open connection may still
 * finish sending.
 */
#include "engine/net/SocketConnection.h"

#include <utility>

namespace engine {

using namespace std::chrono_literals;

namespace {

// Shared by the look-up, every address tried and the handshake: the clock starts in the
// constructor and stops when the connection opens.
constexpr auto kConnectTime = 20s;
constexpr auto kFarewellTime = 2s;
constexpr int kWithoutWaiting = -1;
// Each turn of the library reads one buffer or writes one message; a flood must not hold up the frame.
constexpr int kMaxTurnsPerStep = 64;

// A server that has gone silent is pinged after 10 seconds and given up after 30.
constexpr lws_retry_bo_t kKeepAlive = [] {
    lws_retry_bo_t policy{};
    policy.secs_since_valid_ping = 10;
    policy.secs_since_valid_hangup = 30;
    return policy;
}();

} // namespace

SocketConnection::SocketConnection(WebSocket& socket, const std::string& url, std::string trustedCertificates)
    : _socket(&socket),
      _address(SocketAddress::parse(url)),
      _trustedCertificates(std::move(trustedCertificates)),
      _deadline(Clock::now() + kConnectTime) {
    if (_address) {
        _lookUp = _address->lookUp();
    } else {
        // Only recorded here; the delegate hears of it at the first `poll`.
        end(WebSocket::Error::BadAddress);
    }
}

SocketConnection::~SocketConnection() {
    if (!_context) return;
    // A game that quits has no further step in which to send its last words.
    if (_stage == Stage::Open) service();
    lws_context_destroy(_context);
}

void SocketConnection::send(std::string text) {
    if (_stage == Stage::Open) _pipe.send(_wire, std::move(text));
}

void SocketConnection::abandon() {
    if (!std::exchange(_socket, nullptr)) return;
    // Nothing can be waiting before the connection opens, as `send` drops texts until then.
    if (_stage != Stage::Open) return end();
    _pipe.close(_wire);
    _deadline = Clock::now() + kFarewellTime;
}

void SocketConnection::poll() {
    // After `abandon` this cuts short a farewell that takes too long, and no error is heard, since
    // `_socket` is null.
    if (_deadline && Clock::now() > *_deadline) end(WebSocket::Error::ConnectionFailed);
    if (_stage == Stage::LookingUp) awaitLookUp();
    if (_stage == Stage::Dialling && !_wire) dialNext();
    if (_stage == Stage::Dialling || _stage == Stage::Open) service();
    report();
}

void SocketConnection::awaitLookUp() {
    if (_lookUp.wait_for(0s) != std::future_status::ready) return;
    _untriedAddresses = _lookUp.get();
    _stage = Stage::Dialling;
    if (!createContext()) end(WebSocket::Error::ConnectionFailed);
}

bool SocketConnection::createContext() {
    static const lws_protocols kProtocols[] = {{"text", &SocketConnection::onEvent, 0, 0, 0, nullptr, 0}, {}};
    lws_set_log_level(0, nullptr);
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = kProtocols;
    info.gid = info.uid = -1;
    info.user = this;
    info.fd_limit_per_thread = 8;
    info.http_proxy_address = "";
    if (_address->isSecure) {
        if (!prepareTls()) return false;
        info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        // The context uses `_tls` without owning it, so the destructor destroys the context first.
        info.provided_client_ssl_ctx = _tls.get();
    }
    _context = lws_create_context(&info);
    return _context != nullptr;
}

// The system's authorities are read one by one as they are needed: parsing the whole bundle would take several frames.
bool SocketConnection::prepareTls() {
    _tls.reset(SSL_CTX_new(TLS_client_method()));
    if (!_tls) return false;
    SSL_CTX_set_min_proto_version(_tls.get(), TLS1_2_VERSION);
    SSL_CTX_set_verify(_tls.get(), SSL_VERIFY_PEER, nullptr);
    // `writeNext` builds each frame in a new buffer, and OpenSSL would otherwise refuse to resume
    // an unfinished write from another address.
    SSL_CTX_set_mode(_tls.get(), SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // A given file replaces the system's authorities; it does not add to them.
    if (_trustedCertificates.empty()) return SSL_CTX_set_default_verify_dir(_tls.get()) == 1;
    return SSL_CTX_load_verify_file(_tls.get(), _trustedCertificates.c_str()) == 1;
}

// Tries one address per call. When it fails, `handle` clears `_wire`, and the next `poll` comes
// here again until the list is empty.
void SocketConnection::dialNext() {
    if (_untriedAddresses.empty()) return end(WebSocket::Error::ConnectionFailed);
    // A copy, because the list entry is erased while `info` still needs the text.
    const std::string numericAddress = _untriedAddresses.front();
    _untriedAddresses.erase(_untriedAddresses.begin());

    // Given a name, the library would look it up itself, and block. The certificate is checked against `host`.
    lws_client_connect_info info{};
    info.context = _context;
    info.address = numericAddress.c_str();
    info.port = _address->port;
    info.host = _address->authority.c_str();
    info.path = _address->path.c_str();
    info.ssl_connection = _address->isSecure ? LCCSCF_USE_SSL : 0;
    info.ssl_connection |= LCCSCF_HTTP_NO_FOLLOW_REDIRECT;
    info.alpn = "http/1.1";
    info.retry_and_idle_policy = &kKeepAlive;
    _wire = lws_client_connect_via_info(&info);
}

void SocketConnection::end(std::optional<WebSocket::Error> error) {
    // The first ending wins: an oversized message stays the reported error though the connection
    // then closes as well.
    if (std::exchange(_stage, Stage::Ended) != Stage::Ended) _error = error;
}

void SocketConnection::service() {
    for (int turn = 0; turn < kMaxTurnsPerStep; ++turn) {
        _hadEvent = false;
        lws_service(_context, kWithoutWaiting);
        if (!_hadEvent) break;
    }
}

int SocketConnection::onEvent(lws* wire, lws_callback_reasons reason, void*, void* bytes, std::size_t length) {
    auto* self = wire ? static_cast<SocketConnection*>(lws_context_user(lws_get_context(wire))) : nullptr;
    // A nonzero answer tells the library to close the connection.
    return !self || self->handle(wire, reason, bytes, length) ? 0 : -1;
}

bool SocketConnection::handle(lws* wire, lws_callback_reasons reason, const void* bytes, std::size_t length) {
    // Late events, such as those from tearing the connection down, change nothing after the end.
    if (_stage == Stage::Ended) return true;
    switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            _wire = wire;
            _stage = Stage::Open;
            _hasOpened = _hadEvent = true;
            _deadline.reset();
            return true;
        case LWS_CALLBACK_CLIENT_RECEIVE: _hadEvent = true; return receive(bytes, length);
        case LWS_CALLBACK_CLIENT_WRITEABLE: _hadEvent = true; return _pipe.writeNext(wire);
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        case LWS_CALLBACK_CLIENT_CLOSED:
        case LWS_CALLBACK_WSI_DESTROY:
            // Events of an earlier attempt must not clear the wire of the present one.
            if (wire != _wire) return true;
            _wire = nullptr;
            if (_stage == Stage::Open) end();
            return true;
        default: return true;
    }
}

bool SocketConnection::receive(const void* bytes, std::size_t length) {
    const MessagePipe::Arrival arrival = _pipe.receive(_wire, bytes, length);
    if (arrival == MessagePipe::Arrival::Complete) _messages.push_back(_pipe.takeMessage());
    if (arrival == MessagePipe::Arrival::TooLarge) end(WebSocket::Error::MessageTooLarge);
    // False after an oversized message, so that `onEvent` has the connection closed.
    return _stage == Stage::Open;
}

// Reports are made outside the library's callbacks, and any of them may close or destroy the socket.
void SocketConnection::report() {
    if (_socket && std::exchange(_hasOpened, false)) {
        _socket->_state = WebSocket::State::Open;
        _socket->_delegate.onOpen(*_socket);
    }
    for (const std::string& text : std::exchange(_messages, {})) {
        if (_socket) _socket->_delegate.onMessage(*_socket, text);
    }
    // Messages that came before a failure are delivered ahead of it.
    if (_socket && _error) _socket->_delegate.onError(*_socket, *_error);
    if (_socket && _stage == Stage::Ended) _socket->close();
}

} // namespace engine
