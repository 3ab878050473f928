#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

constexpr int kSampleRate = 44100;

/// One instant of sound; full scale is 1.
struct Sample {
    float left = 0;
    float right = 0;
};

/// A whole sound in memory.
using Clip = std::vector<Sample>;

/// Reads a sound file bit by bit as stereo at kSampleRate, without the encoder's lead-in and padding.
class Decoder {
public:
    /// Nothing for a file that is damaged anywhere.
    static std::optional<Clip> decodeWhole(const std::filesystem::path& path);

    /// Reads only the file's header. When that is not a sound's, the decoder is damaged from the start.
    explicit Decoder(std::filesystem::path path);
    ~Decoder();

    /// Returns how much of `out` was filled: less than all of it at the end of the sound, or where it is damaged.
    size_t read(std::span<Sample> out);
    /// The next read begins the sound again.
    void rewind();

    /// As the header states it; 0 when it does not.
    float getSeconds() const;
    bool isDamaged() const { return _damaged; }

private:
    struct Stream;

    bool refill();

    std::filesystem::path _path;
    std::unique_ptr<Stream> _stream;
    Clip _decoded;
    std::span<const Sample> _unread;
    bool _damaged = false;
};

} // namespace engine
