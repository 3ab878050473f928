#pragma once

namespace engine {

/// Something the network keeps moving, a little each step: a request or a socket's connection.
class Transfer {
public:
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    virtual ~Transfer() = default;

    /// Does what can be done without waiting, and reports what has happened.
    virtual void poll() = 0;
    virtual bool isFinished() const = 0;
};

} // namespace engine
