#pragma once
// The rule that turns the days elapsed since the last offer into the next calendar day. Only
// System_3 offers a claimable day after the first gift ever; the other two only move the counter.

enum class DailyRewaredPattern { System_1 = 0, System_2 = 1, System_3 = 2 };
