/*
 * Keeps running transfers in a list, advances them once per poll and drops the finished ones; also
 * encodes text for queries.
 */
#include "engine/net/Network.h"

#include <fmt/format.h>

#include "engine/net/HttpTransfer.h"

namespace engine {

namespace {

bool isUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           std::string_view("-._~").find(letter) != std::string_view::npos;
}

} // namespace

Handle Network::get(const std::string& url, HttpCallback callback, HttpLimits limits) {
    const auto transfer = std::make_shared<HttpTransfer>(url, std::move(callback), limits);
    add(transfer);
    // Held weakly, so a handle kept after the end neither keeps the transfer alive nor cancels
    // anything.
    return Handle([request = std::weak_ptr(transfer)] {
        if (const auto running = request.lock()) running->cancel();
    });
}

void Network::add(std::shared_ptr<Transfer> transfer) {
    _transfers.push_back(std::move(transfer));
}

void Network::poll() {
    // A report may start further transfers; those wait for the next step.
    const std::size_t count = _transfers.size();
    // By index, since a callback that calls `add` may move the vector's storage.
    for (std::size_t index = 0; index < count; ++index) {
        if (!_transfers[index]->isFinished()) _transfers[index]->poll();
    }
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->isFinished(); });
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        if (isUnreserved(letter)) {
            encoded += letter;
        } else {
            // The cast keeps bytes above 127 from turning negative: the two UTF-8 bytes of é give
            // %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

} // namespace engine
