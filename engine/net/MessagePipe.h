#pragma once

#include <cstddef>
#include <deque>
#include <string>

struct lws;

namespace engine {

/// Turns one WebSocket's stream of frames into whole text messages and back, at either end of the connection.
class MessagePipe {
public:
    static constexpr std::size_t kMaxMessageBytes = 1024 * 1024;

    enum class Arrival { Incomplete, Complete, TooLarge };

    // Receiving
    Arrival receive(lws* connection, const void* bytes, std::size_t length);
    std::string takeMessage();

    // Sending
    void send(lws* connection, std::string text);
    /// Closes the connection in good order once everything sent so far has gone out.
    void close(lws* connection);
    /// To be called when the connection can be written to. False when it is to be closed.
    bool writeNext(lws* connection);

private:
    std::string _incoming;
    std::deque<std::string> _outgoing;
    bool _isClosing = false;
};

} // namespace engine
