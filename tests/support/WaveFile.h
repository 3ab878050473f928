/*
 * Writes a 44-byte header and then the raw samples, all in the machine's own byte order, which
 * RIFF needs to be little-endian.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

/// Writes 32-bit samples, channel by channel for each instant, as a WAV file.
inline void writeWaveFile(const std::filesystem::path& path, const std::vector<float>& samples, uint16_t channels = 2,
                          uint32_t rate = 44100) {
    constexpr uint16_t kFloatFormat = 3;
    const auto size = static_cast<uint32_t>(samples.size() * sizeof(float));
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](auto... values) { (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...); };
    file << "RIFF";
    // Counts all that follows this field: 100 samples give 400 + 36 = 436.
    put(size + 36);
    file << "WAVEfmt ";
    // The argument types fix the field widths: 16u takes four bytes, kFloatFormat two.
    put(16u, kFloatFormat, channels, rate, rate * channels * 4, uint16_t(channels * 4), uint16_t(32));
    file << "data";
    put(size);
    for (float sample : samples) put(sample);
}
