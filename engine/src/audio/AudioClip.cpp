/*
 * Writes a clip as a 16-bit PCM WAV file, header first and then the samples, with all numbers
 * going out low byte first whatever the host's byte order.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {
void put16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
void put32(std::ofstream& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

bool saveWav(const AudioClip& clip, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto channels = static_cast<uint16_t>(clip.channels);
    const auto rate = static_cast<uint32_t>(clip.sampleRate);
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    // The 36 counts the header bytes after this field, so 100 samples give 200 data bytes and a
    // size of 236.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * 2);
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : clip.samples) {
        // Clamping comes before the conversion, so 1.5 is stored as 32767 instead of overflowing.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<uint16_t>(v));
    }
    // A failed write leaves the stream in a failed state, so one test here covers the writes
    // above.
    return static_cast<bool>(out);
}

}  // namespace engine
