#pragma once
// How far along the level's way the truck has come, in metres, followed from frame to frame: each frame
// the truck's place is looked for only near the place it had, a little back and ahead by no more than
// it has travelled since, in space (a deck over another road is not that road). So a stretch that runs
// back beside an earlier one, or crosses it, never takes the place, and a jump through the air or a fall
// into the water never carries it ahead of the truck. Only a truck standing on a road far from its place
// (put there, or fallen onto it) is looked for along all of the way; a revive sets the place outright.

#include <vector>

#include "vehicle/Autopilot.h"
#include "driving/CourseGuidePath.h"

class CourseProgress {
public:
    // No truck drives faster (m/s): a longer step in a frame is a move (a revive, a drop), not travel.
    static constexpr float kFastestDrive = 80.0f;

    CourseProgress() = default;
    explicit CourseProgress(const std::vector<vehicle::GuidePoint>& path);

    // Follows the truck to where it stands after a frame of `seconds`; `onGround`: a wheel touches.
    void follow(const engine::Vec3& truck, bool onGround, float seconds);
    // The truck was put back at a place of the way (a revive at a checkpoint): it is there now.
    void restartAt(float metres);
    // The course ends at this place, short of the way's end (a guide leads on past the finish line).
    void endAt(float metres);
    // The place along the way nearest to a point, in space.
    float placeOf(const engine::Vec3& at) const;

    float metres() const { return metres_; }
    // 0 at the start, 1 at the course's end.
    float share() const;

private:
    MeasuredWay way_;
    float metres_ = 0.0f;
    float end_ = 0.0f;
    // Metres the truck has travelled since its place was last found; it bounds how far ahead to look.
    float travelled_ = 0.0f;
    engine::Vec3 last_{0.0f};
    bool seen_ = false;
};
