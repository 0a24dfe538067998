#pragma once
// The daily calendar's arithmetic, apart from the panel it drives: which day a gift selection offers
// and what it leaves in the day counter, the whole days of a span, and the countdown's text.

#include <chrono>
#include <cstdint>
#include <string>

#include "rewards/DailyRewaredPattern.h"

namespace rewards {

inline constexpr int kCalendarDays = 7;

struct GiftSelection {
    int offeredDay = 0;      // 1..7, or 0 when the rule offers none
    int32_t storedDay = 0;   // the day counter ("M_Day") afterwards
};

// `everOffered` is false while no readable offer instant is saved (the first gift ever).
GiftSelection selectGift(DailyRewaredPattern pattern, bool everOffered, int32_t counter, int64_t elapsedDays);

// Whole days in `span`, truncated toward zero (a negative span gives zero or fewer).
int64_t wholeDays(std::chrono::milliseconds span);

// "HH:MM:SS" of `remaining`, with every hour of it (a wait above a day reads 30:00:00, never wraps). A negative remaining time (the due time passed unseen, or the clock moved) shows 00:00:00.
std::string remainingTimeText(std::chrono::milliseconds remaining);

}  // namespace rewards
