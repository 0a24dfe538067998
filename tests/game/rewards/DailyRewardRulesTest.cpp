#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "engine/core/WallClock.h"
#include "rewards/DailyRewardRules.h"

using namespace std::chrono_literals;
using rewards::GiftSelection;

namespace {
struct Selection {
    DailyRewaredPattern pattern;
    bool everOffered;
    int32_t counter;
    int64_t elapsedDays;
    int offered;
    int32_t stored;
};

constexpr auto S1 = DailyRewaredPattern::System_1;
constexpr auto S2 = DailyRewaredPattern::System_2;
constexpr auto S3 = DailyRewaredPattern::System_3;
}  // namespace

class GiftSelectionRules : public ::testing::TestWithParam<Selection> {};

TEST_P(GiftSelectionRules, OfferAndCounter) {
    const Selection c = GetParam();
    const GiftSelection got = rewards::selectGift(c.pattern, c.everOffered, c.counter, c.elapsedDays);
    EXPECT_EQ(got.offeredDay, c.offered);
    EXPECT_EQ(got.storedDay, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GiftSelectionRules,
    ::testing::Values(
        // The first gift ever is day 1 under every rule.
        Selection{S3, false, 1, 1800, 1, 1}, Selection{S1, false, 5, 3, 1, 1}, Selection{S2, false, 4, 9, 1, 1},
        // System_3: the calendar moves by the days elapsed; missed days are skipped.
        Selection{S3, true, 1, 1, 2, 2}, Selection{S3, true, 3, 2, 5, 5},
        // Day 7 leaves the counter at 0, so one day later day 1 comes.
        Selection{S3, true, 6, 1, 7, 0}, Selection{S3, true, 0, 1, 1, 1},
        // Running past day 7 pays day 7 and restarts the week at 1, so the following gift is day 2.
        Selection{S3, true, 5, 4, 7, 1}, Selection{S3, true, 1, 1, 2, 2}, Selection{S3, true, 7, 1, 7, 1},
        Selection{S3, true, INT_MAX, 1, 7, 1}, Selection{S3, true, 1, INT_MAX, 7, 1},
        // Day 0 has no tile: it pays day 1 (a short day length, or a damaged counter).
        Selection{S3, true, 0, 0, 1, 1}, Selection{S3, true, -5, 1, 1, 1},
        // System_2 and System_1 only move the counter.
        Selection{S2, true, 3, 2, 0, 5}, Selection{S2, true, 5, 4, 0, 2}, Selection{S2, true, 6, 1, 0, 7},
        Selection{S1, true, 3, 40, 0, 4}, Selection{S1, true, 7, 1, 0, 1}, Selection{S1, true, INT_MAX, 1, 0, 1}));

TEST(CountdownText, EveryHourMinutesAndSeconds) {
    const struct {
        std::chrono::milliseconds remaining;
        const char* text;
    } cases[] = {
        {86400s - 10s - 1s, "23:59:49"},
        {86388700ms, "23:59:48"},   // a fraction of a second is not shown
        {86400s, "24:00:00"},       // a full day is shown as hours, not as a wrap to 00:00:00
        {86400s + 3h + 5s, "27:00:05"},  // a wait above a day (the clock set back) never wraps
        {0ms, "00:00:00"},
        {-1ms, "00:00:00"},         // the due time passed unseen
        {-90000s, "00:00:00"},
        {59s, "00:00:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(rewards::remainingTimeText(c.remaining), c.text) << c.remaining.count();
}

TEST(WholeDays, TruncateTowardZero) {
    EXPECT_EQ(rewards::wholeDays(24h - 1min), 0);
    EXPECT_EQ(rewards::wholeDays(24h), 1);
    EXPECT_EQ(rewards::wholeDays(72h + 5s), 3);
    EXPECT_EQ(rewards::wholeDays(-(24h - 1s)), 0);
    EXPECT_EQ(rewards::wholeDays(-25h), -1);
}

TEST(LocalTimeText, ReadsBackTheSameInstantToTheSecond) {
    const engine::LocalTime reference = engine::localTimeOf(2019, 6, 12, 18, 32, 0);
    EXPECT_EQ(engine::formatLocalTime(reference), "2019-06-12 18:32:00");
    const engine::LocalTime odd = engine::localTimeOf(2024, 2, 29, 23, 59, 59) + 999ms;
    EXPECT_EQ(engine::formatLocalTime(odd), "2024-02-29 23:59:59");
    EXPECT_EQ(engine::parseLocalTime(engine::formatLocalTime(odd)), engine::localTimeOf(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(engine::parseLocalTime("2024-03-10T09:00:00"), engine::localTimeOf(2024, 3, 10, 9, 0, 0));
    for (const char* bad : {"", "12/06/2019 18:32:00", "2019-06-12 18:32", "2019-02-30 10:00:00", "2019-06-12 24:00:00",
                            "2019-06-12 18:32:00 ", "2019-6-12 18:32:00", "2019-06-12x18:32:00"})
        EXPECT_FALSE(engine::parseLocalTime(bad).has_value()) << bad;
}
