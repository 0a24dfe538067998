/*
 * Collects intervals until their sum reaches the window, then judges them together.
 */
#include "SlowFrames.h"

#include <algorithm>

bool SlowFrames::add(double intervalSeconds) {
    intervals_.push_back(intervalSeconds);
    gathered_ += intervalSeconds;
    if (gathered_ < window_) return false;
    // With an even count this picks the upper middle: of 0.020, 0.020, 0.022 and 0.022 it takes
    // 0.022.
    const auto middle = intervals_.begin() + static_cast<std::ptrdiff_t>(intervals_.size() / 2);
    std::nth_element(intervals_.begin(), middle, intervals_.end());
    const bool slow = *middle > slowFrame_;
    restart();
    return slow;
}

void SlowFrames::restart() {
    intervals_.clear();
    gathered_ = 0.0;
}
