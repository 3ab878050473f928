/*
 * Runs a libwebsockets server on the loopback interface, answers HTTP requests through the web
 * handler and passes WebSocket messages to the service registered for the path. Each pass of serve
 * lets the library call onEvent, which finds the Listener through the context and leaves the
 * decision to handle; the services are updated from the same loop. Clients live in a map keyed by
 * connection from the handshake until the close. No lock guards this state, so only one thread at
 * a time may serve.
 */
#include "tools/server/LocalServer.h"

#include <fmt/format.h>
#include <libwebsockets.h>
#include <openssl/ssl.h>

#include <chrono>

#include "engine/net/MessagePipe.h"
#include "tools/server/SocketService.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::chrono::microseconds kTick(1'000'000 / 60);
constexpr int kMaxTokenBytes = 4096;
constexpr int kKeepOpen = 0;
constexpr int kHangUp = -1;

// Gives an empty path when the header is missing or does not fit the buffer.
std::string pathOf(lws* wire) {
    char path[kMaxTokenBytes];
    return lws_hdr_copy(wire, path, sizeof path, WSI_TOKEN_GET_URI) > 0 ? path : "";
}

WebRequest requestOf(lws* wire) {
    WebRequest request{pathOf(wire), {}};
    char text[kMaxTokenBytes];
    for (int index = 0; lws_hdr_copy_fragment(wire, text, sizeof text, WSI_TOKEN_HTTP_URI_ARGS, index) >= 0; ++index) {
        const std::string_view argument = text;
        const std::size_t equals = argument.find('=');
        // Only the first equals sign splits: a=b=c gives a the value b=c, and a lone 12 becomes a
        // name. Of two arguments with one name, emplace keeps the first.
        request.query.emplace(argument.substr(0, equals), equals == argument.npos ? "" : argument.substr(equals + 1));
    }
    return request;
}

class Client final : public SocketPeer {
public:
    Client(lws* wire, SocketService& service) : _wire(wire), _service(service) {}

    void send(std::string text) override { _pipe.send(_wire, std::move(text)); }
    void close() override { _pipe.close(_wire); }

    SocketService& service() { return _service; }
    bool writeNext() { return _pipe.writeNext(_wire); }

    // A message may take several calls to arrive, and the service sees it only when it is
    // complete. False, for one that is too large, ends the connection.
    bool receive(const void* bytes, std::size_t length) {
        const MessagePipe::Arrival arrival = _pipe.receive(_wire, bytes, length);
        if (arrival == MessagePipe::Arrival::Complete) _service.onMessage(*this, _pipe.takeMessage());
        return arrival != MessagePipe::Arrival::TooLarge;
    }

private:
    lws* _wire;
    SocketService& _service;
    MessagePipe _pipe;
};

} // namespace

/// The listening port and its connections.
class LocalServer::Listener {
public:
    explicit Listener(Options options) : _options(std::move(options)) {}

    ~Listener() {
        // Destroying the context closes what is still open and calls back into handle, so it
        // happens here, while the members still exist; the services must exist too.
        if (_context) lws_context_destroy(_context);
    }

    bool listen() {
        // Static because the library keeps pointing at the table; the empty entry ends it.
        static const lws_protocols kProtocols[] = {{"text", &Listener::onEvent, 0, 0, 0, nullptr, 0}, {}};
        lws_context_creation_info info{};
        info.iface = kLoopback;
        info.port = _options.port;
        info.protocols = kProtocols;
        info.gid = info.uid = -1;
        info.user = this;
        info.alpn = "http/1.1";
        // With explicit vhosts the context opens no port itself; the vhost made below does. A port
        // that is taken then makes that vhost null, which listen reports as false.
        info.options = LWS_SERVER_OPTION_EXPLICIT_VHOSTS | LWS_SERVER_OPTION_DISABLE_IPV6 |
                       LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
        if (isSecure()) {
            info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
            info.ssl_cert_filepath = _options.certificateFile.c_str();
            info.ssl_private_key_filepath = _options.keyFile.c_str();
            _clientTls.reset(SSL_CTX_new(TLS_client_method()));
            info.provided_client_ssl_ctx = _clientTls.get();
        }
        lws_set_log_level(0, nullptr);
        _context = lws_create_context(&info);
        _host = _context ? lws_create_vhost(_context, &info) : nullptr;
        return _host != nullptr;
    }

    bool isSecure() const { return !_options.certificateFile.empty(); }
    int port() const { return lws_get_vhost_listen_port(_host); }

    void serve() {
        // The library sleeps until something happens; the alarm bounds that sleep.
        lws_sul_schedule(
            _context, 0, &_alarm, [](lws_sorted_usec_list_t*) {}, kTick.count());
        lws_service(_context, 0);
        const auto elapsed = Clock::now() - _lastUpdate;
        // Too short a pass leaves _lastUpdate alone, so time adds up: two passes of 10 ms give one
        // update with 0.02 seconds.
        if (elapsed < kTick) return;
        _lastUpdate += elapsed;
        for (const auto& [path, service] : _options.sockets) {
            service->update(std::chrono::duration<float>(elapsed).count());
        }
    }

private:
    static int onEvent(lws* wire, lws_callback_reasons reason, void*, void* bytes, std::size_t length) {
        auto* self = wire ? static_cast<Listener*>(lws_context_user(lws_get_context(wire))) : nullptr;
        return !self || self->handle(wire, reason, bytes, length) ? kKeepOpen : kHangUp;
    }

    // True keeps the connection and false hangs up, so data for a connection with no client ends
    // it.
    bool handle(lws* wire, lws_callback_reasons reason, const void* bytes, std::size_t length) {
        const auto client = _clients.find(wire);
        const bool isClient = client != _clients.end();
        switch (reason) {
            case LWS_CALLBACK_HTTP: return answer(wire);
            case LWS_CALLBACK_FILTER_PROTOCOL_CONNECTION: return _options.sockets.contains(pathOf(wire));
            case LWS_CALLBACK_ESTABLISHED: return admit(wire);
            case LWS_CALLBACK_RECEIVE: return isClient && client->second.receive(bytes, length);
            case LWS_CALLBACK_SERVER_WRITEABLE: return isClient && client->second.writeNext();
            case LWS_CALLBACK_CLOSED:
                // The service hears of it before the erase, as it is handed a reference to the
                // client.
                if (isClient) client->second.service().onDisconnect(client->second);
                _clients.erase(wire);
                return true;
            default: return true;
        }
    }

    bool admit(lws* wire) {
        const auto service = _options.sockets.find(pathOf(wire));
        if (service == _options.sockets.end()) return false;
        // The client is in the map before onConnect, which may already send to it. A std::map
        // never moves its entries, so the reference stays good until the erase.
        service->second->onConnect(_clients.try_emplace(wire, wire, *service->second).first->second);
        return true;
    }

    // One request to a connection: the library sends the whole answer before it hangs up.
    bool answer(lws* wire) {
        const auto json = _options.web ? _options.web(requestOf(wire)) : std::nullopt;
        const std::string body = json.value_or("");
        // The library needs LWS_PRE writable bytes ahead of the data; they count neither in the
        // content length nor in the size written.
        std::string response =
            std::string(LWS_PRE, '\0') + fmt::format(
                                             "HTTP/1.1 {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                                             "Connection: close\r\n\r\n{}",
                                             json ? "200 OK" : "404 Not Found", body.size(), body);
        auto* start = reinterpret_cast<unsigned char*>(response.data()) + LWS_PRE;
        lws_write(wire, start, response.size() - LWS_PRE, LWS_WRITE_HTTP_FINAL);
        return false;
    }

    Options _options;
    // Never used, as the server calls nobody; but the library leaks the one it would otherwise make.
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _clientTls{nullptr, SSL_CTX_free};
    lws_context* _context = nullptr;
    lws_vhost* _host = nullptr;
    lws_sorted_usec_list_t _alarm{};
    Clock::time_point _lastUpdate = Clock::now();
    std::map<lws*, Client> _clients;
};

std::unique_ptr<LocalServer> LocalServer::open(Options options) {
    auto listener = std::make_unique<Listener>(std::move(options));
    if (!listener->listen()) return nullptr;
    return std::unique_ptr<LocalServer>(new LocalServer(std::move(listener)));
}

LocalServer::LocalServer(std::unique_ptr<Listener> listener) : _listener(std::move(listener)) {}

// Defined here, where Listener is complete. The thread is the later member, so it is stopped and
// joined before the listener it uses goes away.
LocalServer::~LocalServer() = default;

int LocalServer::port() const {
    return _listener->port();
}

std::string LocalServer::webUrl() const {
    return fmt::format("{}://{}:{}", _listener->isSecure() ? "https" : "http", kLoopback, port());
}

// The path follows the port directly, so it brings its own slash.
std::string LocalServer::socketUrl(const std::string& path) const {
    return fmt::format("{}://{}:{}{}", _listener->isSecure() ? "wss" : "ws", kLoopback, port(), path);
}

void LocalServer::serve() {
    _listener->serve();
}

void LocalServer::serveInBackground() {
    _thread = std::jthread([this](std::stop_token stop) {
        while (!stop.stop_requested()) serve();
    });
}
