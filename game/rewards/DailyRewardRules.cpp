#include "rewards/DailyRewardRules.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace rewards {

namespace {
int32_t toInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

GiftSelection cyclingCalendar(int32_t counter, int64_t elapsedDays) {
    const int64_t reached = static_cast<int64_t>(counter) + elapsedDays;
    // An absence that runs past the last day pays the last day, and the counter starts the week
    // again so that the following gift is day 2.
    if (reached >= kCalendarDays + 1) return {kCalendarDays, 1};
    int n = static_cast<int>(std::clamp<int64_t>(reached, 0, kCalendarDays));
    // Day 0 has no tile: it can only come from a day shorter than 24 hours or a damaged counter, and
    // it pays day 1 so the player never meets a gift that cannot be claimed.
    if (n == 0) n = 1;
    return {n, n >= kCalendarDays ? 0 : n};
}
}  // namespace

GiftSelection selectGift(DailyRewaredPattern pattern, bool everOffered, int32_t counter, int64_t elapsedDays) {
    if (!everOffered) return {1, 1};
    switch (pattern) {
        case DailyRewaredPattern::System_3:
            return cyclingCalendar(counter, elapsedDays);
        case DailyRewaredPattern::System_2: {
            int64_t n = static_cast<int64_t>(counter) + elapsedDays;
            if (n >= kCalendarDays + 1) n %= kCalendarDays;
            return {0, toInt32(n)};
        }
        case DailyRewaredPattern::System_1:
            break;
    }
    const int64_t n = static_cast<int64_t>(counter) + 1;
    return {0, n >= kCalendarDays + 1 ? 1 : toInt32(n)};
}

int64_t wholeDays(std::chrono::milliseconds span) {
    return std::chrono::duration_cast<std::chrono::days>(span).count();
}

std::string remainingTimeText(std::chrono::milliseconds remaining) {
    if (remaining.count() < 0) return "00:00:00";
    const int64_t seconds = remaining.count() / 1000;
    char text[32];
    // All the hours, not the hour of a day: a wait made longer by a clock set back counts down
    // without wrapping past 00:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

}  // namespace rewards
