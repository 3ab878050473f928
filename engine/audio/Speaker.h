#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/audio/Decoder.h"

namespace engine {

/// The system's sound output. While it lives it asks for samples, on a thread of its own.
class Speaker {
public:
    using Source = std::function<void(std::span<Sample>)>;

    /// Says so in the log when there is no device.
    explicit Speaker(Source source);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    bool isOpen() const { return _device != 0; }

private:
    Source _source;
    bool _driverStarted;
    uint32_t _device = 0;
};

} // namespace engine
