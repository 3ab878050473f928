/*
 * Gathers received pieces until a message is whole, and queues texts to be written one per
 * writable event. `close` only sets a flag; `writeNext` carries it out once the queue is empty.
 */
#include "engine/net/MessagePipe.h"

#include <libwebsockets.h>

#include <utility>

namespace engine {

MessagePipe::Arrival MessagePipe::receive(lws* connection, const void* bytes, std::size_t length) {
    if (_incoming.size() + length > kMaxMessageBytes) return Arrival::TooLarge;
    if (length > 0) _incoming.append(static_cast<const char*>(bytes), length);
    // The last fragment can itself arrive in several pieces, so both tests are needed.
    const bool isWhole = lws_is_final_fragment(connection) && lws_remaining_packet_payload(connection) == 0;
    return isWhole ? Arrival::Complete : Arrival::Incomplete;
}

std::string MessagePipe::takeMessage() {
    return std::exchange(_incoming, {});
}

void MessagePipe::send(lws* connection, std::string text) {
    // Texts queued before `close` still go out; later ones are dropped.
    if (_isClosing) return;
    _outgoing.push_back(std::move(text));
    lws_callback_on_writable(connection);
}

void MessagePipe::close(lws* connection) {
    _isClosing = true;
    lws_callback_on_writable(connection);
}

bool MessagePipe::writeNext(lws* connection) {
    if (_outgoing.empty()) {
        if (_isClosing) lws_close_reason(connection, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
        return !_isClosing;
    }
    // The library writes the frame's header into the room before the text.
    std::string frame = std::string(LWS_PRE, '\0') + _outgoing.front();
    _outgoing.pop_front();
    auto* text = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
    if (lws_write(connection, text, frame.size() - LWS_PRE, LWS_WRITE_TEXT) < 0) return false;
    // While closing, even an empty queue needs one more call, the one that closes.
    if (_isClosing || !_outgoing.empty()) lws_callback_on_writable(connection);
    return true;
}

} // namespace engine
