#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class SocketService;

/// An HTTP GET, its query decoded. A value that stands alone in the query is a name with an empty value.
struct WebRequest {
    std::string path;
    std::map<std::string, std::string> query;
};

/// Gives the JSON that answers a request, or nothing for a path it does not know.
using WebHandler = std::function<std::optional<std::string>(const WebRequest&)>;

/// Stands in for the maker's servers on this machine: web requests and WebSockets on one loopback port.
class LocalServer {
public:
    static constexpr int kDefaultPort = 3000;
    static constexpr int kAnyFreePort = 0;

    struct Options {
        int port = kAnyFreePort;
        WebHandler web{};
        std::map<std::string, SocketService*> sockets{}; ///< By path. The services outlive the server.
        std::string certificateFile{};                   ///< With `keyFile`, makes the server speak TLS.
        std::string keyFile{};
    };

    /// Starts listening; gives null when the port cannot be had.
    static std::unique_ptr<LocalServer> open(Options options);

    ~LocalServer();

    int port() const;
    std::string webUrl() const;
    std::string socketUrl(const std::string& path) const;

    /// Serves what there is to serve, waiting at most a sixtieth of a second for it.
    void serve();
    /// Keeps serving on a thread of its own for as long as the server exists.
    void serveInBackground();

private:
    class Listener;

    explicit LocalServer(std::unique_ptr<Listener> listener);

    std::unique_ptr<Listener> _listener;
    std::jthread _thread;
};
