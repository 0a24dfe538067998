#include "driving/CourseProgress.h"

#include <algorithm>

namespace {
// Farther than this from the way near its place the truck is off it (in the air, in the water, on a
// start pad short of the way): the place holds.
constexpr float kOnWay = 12.0f;
// How far beyond what the truck travelled the place may move in a frame, back and ahead: the truck
// cutting the inside of a bend moves its nearest point faster than itself.
constexpr float kBackSlack = 4.0f;
constexpr float kAheadSlack = 8.0f;
// A truck standing this near a road far from its place is on that road.
constexpr float kOnRoad = 3.0f;
}  // namespace

CourseProgress::CourseProgress(const std::vector<vehicle::GuidePoint>& path)
    : way_(measureWay(path)), end_(way_.length()) {}

void CourseProgress::follow(const engine::Vec3& truck, bool onGround, float seconds) {
    if (way_.points.size() < 2) return;
    const float step = seen_ ? glm::distance(truck, last_) : 0.0f;
    if (step <= kFastestDrive * seconds) travelled_ += step;
    last_ = truck;
    seen_ = true;
    const auto near = nearestOnWay(way_, truck, WayDistance::InSpace, metres_ - travelled_ - kBackSlack,
                                   metres_ + travelled_ + kAheadSlack);
    if (near && near->distance <= kOnWay) {
        metres_ = near->along;
        travelled_ = 0.0f;
        return;
    }
    if (!onGround) return;
    if (const auto anywhere = nearestOnWay(way_, truck, WayDistance::InSpace); anywhere && anywhere->distance <= kOnRoad) {
        metres_ = anywhere->along;
        travelled_ = 0.0f;
    }
}

void CourseProgress::restartAt(float metres) {
    metres_ = std::clamp(metres, 0.0f, way_.length());
    travelled_ = 0.0f;
    seen_ = false;
}

void CourseProgress::endAt(float metres) {
    if (metres > 0.0f) end_ = std::min(metres, way_.length());
}

float CourseProgress::placeOf(const engine::Vec3& at) const {
    const auto place = nearestOnWay(way_, at, WayDistance::InSpace);
    return place ? place->along : 0.0f;
}

float CourseProgress::share() const {
    return end_ > 0.0f ? std::clamp(metres_ / end_, 0.0f, 1.0f) : 0.0f;
}
