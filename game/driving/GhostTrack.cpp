/*
 * Samples a truck's poses at a fixed rate, blends between them for playback, and turns them into a
 * checksummed text record and back. A pose's place in the list is its time, pose i standing for i
 * / kPosesPerSecond seconds, so no times are stored and recording has to fill every gap. The
 * writing and reading sides share one byte layout: a change to the order or size of a field has to
 * be made in both, and records saved before it would no longer read.
 */
#include "driving/GhostTrack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

// "SHG1", then level, truck and the pose count (32-bit each, little-endian), the poses (position as
// three floats, rotation as four 16-bit fractions), then a CRC-32 of everything before it.
constexpr char kTag[] = "ghost1:";
constexpr uint32_t kMagic = 0x31474853;  // "SHG1"
constexpr std::size_t kHeaderBytes = 16;
// A pose takes 20 bytes, so 600 poses make 16 + 12000 + 4 = 12020 bytes, or 16028 base64
// characters.
constexpr std::size_t kPoseBytes = 3 * 4 + 4 * 2;

uint32_t crc32(const std::vector<uint8_t>& bytes, std::size_t count) {
    uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        // The bracket 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    // Shifting fixes the order at lowest byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t get32(const std::vector<uint8_t>& in, std::size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return v;
}
void putFloat(std::vector<uint8_t>& out, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    put32(out, v);
}
float getFloat(const std::vector<uint8_t>& in, std::size_t at) {
    const uint32_t v = get32(in, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}
void put16(std::vector<uint8_t>& out, int16_t v) {
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v)));
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
}
int16_t get16(const std::vector<uint8_t>& in, std::size_t at) {
    // Going through uint16_t brings the sign back: the bytes 0x01, 0x80 join to 0x8001, which
    // reads as -32767.
    return static_cast<int16_t>(static_cast<uint16_t>(in[at] | (in[at + 1] << 8)));
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero here, and '=' marks them below: one leftover byte gives
        // two characters and "==".
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0u) |
                           (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0u);
        out.push_back(kBase64[(n >> 18) & 63]);
        out.push_back(kBase64[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? kBase64[n & 63] : '=');
    }
    return out;
}

std::optional<std::vector<uint8_t>> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value;
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kBase64[i])] = i;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        int pad = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // Padding only at the very end, at most two.
            if (c == '=' && i + 4 == text.size() && j >= 2) {
                ++pad;
                // Padding still shifts, so the real bits keep their place: "TQ==" gives n =
                // 0x4D0000 and, with pad at 2, the single byte 0x4D.
                n <<= 6;
                continue;
            }
            // Once padding has begun nothing but padding may follow, so "TQ=A" is refused.
            if (pad > 0) return std::nullopt;
            const int v = value[static_cast<unsigned char>(c)];
            if (v < 0) return std::nullopt;
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

// The clamp keeps a component that rounding pushed just past 1 from overflowing 16 bits; 1 maps to
// 32767 and -1 to -32767.
int16_t fraction(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

double GhostTrack::seconds() const {
    // The first pose stands at time 0, so 601 poses cover 60 seconds.
    return poses_.empty() ? 0.0 : static_cast<double>(poses_.size() - 1) / kPosesPerSecond;
}

void GhostTrack::recordUpTo(double clockSeconds, const Pose& now) {
    // The pose at time 0 accounts for the + 1: at 0.25 s, floor(2.5) + 1 = 3 poses are due, for 0,
    // 0.1 and 0.2 s. The small addend keeps a product that lands a hair under a whole number from
    // losing its pose.
    const double due = std::floor(std::max(clockSeconds, 0.0) * kPosesPerSecond + 1e-6) + 1.0;
    const auto wanted = static_cast<std::size_t>(std::min<double>(due, kMostPoses));
    while (poses_.size() < wanted) poses_.push_back(now);
}

GhostTrack::Pose GhostTrack::poseAt(double clockSeconds) const {
    if (poses_.empty()) return {};
    // Clamping holds the first pose before the start and the last one after the end. At 0.25 s
    // this is 2.5, halfway between poses 2 and 3.
    const double at = std::clamp(clockSeconds * kPosesPerSecond, 0.0, static_cast<double>(poses_.size() - 1));
    const auto before = static_cast<std::size_t>(at);
    const std::size_t after = std::min(before + 1, poses_.size() - 1);
    const auto t = static_cast<float>(at - static_cast<double>(before));
    return {glm::mix(poses_[before].position, poses_[after].position, t),
            glm::slerp(poses_[before].rotation, poses_[after].rotation, t)};
}

std::string GhostTrack::encode() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(kHeaderBytes + poses_.size() * kPoseBytes + 4);
    put32(bytes, kMagic);
    put32(bytes, static_cast<uint32_t>(level_));
    put32(bytes, static_cast<uint32_t>(truck_));
    put32(bytes, static_cast<uint32_t>(poses_.size()));
    for (const Pose& pose : poses_) {
        for (int i = 0; i < 3; ++i) putFloat(bytes, pose.position[i]);
        // Unit length puts each component within -1 to 1, the range fraction() can store.
        const engine::Quat q = glm::normalize(pose.rotation);
        put16(bytes, fraction(q.w));
        put16(bytes, fraction(q.x));
        put16(bytes, fraction(q.y));
        put16(bytes, fraction(q.z));
    }
    // The checksum is computed before put32 appends it, so it covers everything but itself, as
    // decode() expects.
    put32(bytes, crc32(bytes, bytes.size()));
    return kTag + toBase64(bytes);
}

std::optional<GhostTrack> GhostTrack::decode(const std::string& text, int32_t level, std::string& why) {
    const std::string_view tag(kTag);
    if (text.compare(0, tag.size(), tag) != 0) {
        why = "not a ghost record of this game";
        return std::nullopt;
    }
    const auto bytes = fromBase64(std::string_view(text).substr(tag.size()));
    // This least size keeps the header reads and the size() - 4 below within the bytes.
    if (!bytes || bytes->size() < kHeaderBytes + 4) {
        why = "a damaged record";
        return std::nullopt;
    }
    if (get32(*bytes, bytes->size() - 4) != crc32(*bytes, bytes->size() - 4) || get32(*bytes, 0) != kMagic) {
        why = "a damaged record (its checksum does not match)";
        return std::nullopt;
    }
    const uint32_t count = get32(*bytes, 12);
    // Limiting the count first keeps the product small, and the exact size match then keeps every
    // pose read below in bounds.
    if (count == 0 || count > kMostPoses || bytes->size() != kHeaderBytes + count * kPoseBytes + 4) {
        why = "a record of the wrong length";
        return std::nullopt;
    }
    if (static_cast<int32_t>(get32(*bytes, 4)) != level) {
        why = "a record of another level";
        return std::nullopt;
    }
    GhostTrack track(level, static_cast<int32_t>(get32(*bytes, 8)));
    track.poses_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const std::size_t at = kHeaderBytes + i * kPoseBytes;
        Pose pose;
        for (int c = 0; c < 3; ++c) pose.position[c] = getFloat(*bytes, at + 4 * static_cast<std::size_t>(c));
        // The w component comes first, both in the record and in the constructor.
        const engine::Quat q(get16(*bytes, at + 12) / 32767.0f, get16(*bytes, at + 14) / 32767.0f,
                             get16(*bytes, at + 16) / 32767.0f, get16(*bytes, at + 18) / 32767.0f);
        // A matching checksum only shows the bytes are as written, so the values are checked too.
        // A stored unit rotation comes back with a length near 1; the lower limit also keeps
        // normalize from dividing by zero.
        if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) || !std::isfinite(pose.position.z) ||
            glm::length(q) < 0.5f) {
            why = "a record with a pose that is no pose";
            return std::nullopt;
        }
        pose.rotation = glm::normalize(q);
        track.poses_.push_back(pose);
    }
    return track;
}
