#pragma once
// The best run of a level as a ghost replays it: the truck's pose at a fixed rate of the run's clock,
// and which truck drove it. Saved as text (a tagged, checksummed, base64 record of a few kilobytes: a
// minute at 10 poses a second is 16 KB), so it rides in the same store, and the same transaction, as
// the best time it belongs to. A record that is damaged, of another level or of another format reads
// as none, with the reason.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

class GhostTrack {
public:
    static constexpr double kPosesPerSecond = 10.0;
    // Three minutes of driving (48 KB of text at most); a longer run keeps its first three.
    static constexpr std::size_t kMostPoses = 1800;

    struct Pose {
        engine::Vec3 position{0.0f};
        engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    GhostTrack() = default;
    GhostTrack(int32_t level, int32_t truck) : level_(level), truck_(truck) {}

    int32_t level() const { return level_; }
    int32_t truck() const { return truck_; }
    const std::vector<Pose>& poses() const { return poses_; }
    bool empty() const { return poses_.empty(); }
    // The run's clock covered by the poses.
    double seconds() const;

    // Adds the poses due up to `clockSeconds` (the pose now stands for every one missed).
    void recordUpTo(double clockSeconds, const Pose& now);
    // The pose at `clockSeconds`, between the two recorded around it (the last one after the end).
    Pose poseAt(double clockSeconds) const;

    std::string encode() const;
    // `why` says what is wrong when it reads as none.
    static std::optional<GhostTrack> decode(const std::string& text, int32_t level, std::string& why);

private:
    int32_t level_ = 0;
    int32_t truck_ = 0;
    std::vector<Pose> poses_;
};
