/*
 * Splits a WebSocket address into the parts a connection needs, with curl's URL parser, and
 * resolves its host on a separate thread. `parse` answers with nothing for a malformed address,
 * another scheme or a missing host, and `lookUp` works from the host it stored; a failed look-up
 * gives an empty list.
 */
#include "engine/net/SocketAddress.h"

#include <curl/curl.h>
#include <netdb.h>

#include <memory>
#include <thread>

namespace engine {

namespace {

constexpr int kPlainPort = 80;
constexpr int kSecurePort = 443;

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    // The string is copied out before the temporary owner frees curl's memory.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

std::vector<std::string> resolve(const std::string& host) {
    addrinfo wanted{};
    // Without a socket type, the same address could be listed once for each type.
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text);
        }
    }
    freeaddrinfo(found);
    return addresses;
}

} // namespace

std::optional<SocketAddress> SocketAddress::parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return {};
    const std::string scheme = partOf(parts.get(), CURLUPART_SCHEME);
    const std::string host = partOf(parts.get(), CURLUPART_HOST);
    const std::string port = partOf(parts.get(), CURLUPART_PORT);
    const std::string query = partOf(parts.get(), CURLUPART_QUERY);
    if ((scheme != "ws" && scheme != "wss") || host.empty()) return {};

    SocketAddress address;
    address.isSecure = scheme == "wss";
    // An IPv6 host loses its brackets here, `[::1]` becoming `::1`, but keeps them in `authority`.
    address.host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    address.port = !port.empty() ? std::stoi(port) : address.isSecure ? kSecurePort : kPlainPort;
    address.authority = port.empty() ? host : host + ':' + port;
    address.path = partOf(parts.get(), CURLUPART_PATH) + (query.empty() ? "" : '?' + query);
    return address;
}

std::future<std::vector<std::string>> SocketAddress::lookUp() const {
    // The task owns a copy of the name, so this address may go before the thread is done.
    std::packaged_task<std::vector<std::string>()> task([name = host] { return resolve(name); });
    auto addresses = task.get_future();
    std::thread(std::move(task)).detach();
    return addresses;
}

} // namespace engine
