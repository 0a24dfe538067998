#pragma once
// The direction code of a track piece. Stored on the piece templates, so the values are fixed.

#include <cstdint>
#include <optional>
#include <string_view>

enum class CheckTrack : int32_t { left = 0, right = 1, straight = 2, Uturn = 3 };

inline bool isKnownCode(CheckTrack code) {
    const auto value = static_cast<int32_t>(code);
    return value >= 0 && value <= 3;
}

inline std::string_view codeName(CheckTrack code) {
    switch (code) {
        case CheckTrack::left: return "left";
        case CheckTrack::right: return "right";
        case CheckTrack::straight: return "straight";
        case CheckTrack::Uturn: return "Uturn";
    }
    return "unknown";
}
