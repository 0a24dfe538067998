/*
 * Tells the local date and time, and formats and parses it as text. After setStart the time runs
 * from the given start along the engine clock's realtime; before that it comes from the system.
 * The offset built up by advance is added in both cases.
 */
#include "engine/core/WallClock.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
using namespace std::chrono;

// Reads exactly `digits` decimal digits at `at`, moving past them.
std::optional<int> readDigits(std::string_view text, size_t& at, size_t digits) {
    // On failure the position is left where it was; it moves only once all digits are read.
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += digits;
    return value;
}

bool readChar(std::string_view text, size_t& at, std::string_view allowed) {
    if (at >= text.size() || allowed.find(text[at]) == std::string_view::npos) return false;
    ++at;
    return true;
}
}  // namespace

// Checks nothing, so the parts must form a real date. parseLocalTime tests them before calling.
LocalTime localTimeOf(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return LocalTime{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::string formatLocalTime(LocalTime instant) {
    // Rounding down, not toward zero, keeps times before 1970 right: one second before its start
    // falls on 1969-12-31 at 23:59:59. Milliseconds are dropped the same way.
    const local_days date = floor<days>(instant);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> time{floor<seconds>(instant - date)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// Takes exactly 19 characters, such as "2024-02-29 08:05:00", with a space or a T in the middle.
std::optional<LocalTime> parseLocalTime(std::string_view text) {
    size_t at = 0;
    const auto y = readDigits(text, at, 4);
    if (!y || !readChar(text, at, "-")) return std::nullopt;
    const auto mo = readDigits(text, at, 2);
    if (!mo || !readChar(text, at, "-")) return std::nullopt;
    const auto d = readDigits(text, at, 2);
    if (!d || !readChar(text, at, " T")) return std::nullopt;
    const auto h = readDigits(text, at, 2);
    if (!h || !readChar(text, at, ":")) return std::nullopt;
    const auto mi = readDigits(text, at, 2);
    if (!mi || !readChar(text, at, ":")) return std::nullopt;
    const auto s = readDigits(text, at, 2);
    // Text left over after the seconds is refused.
    if (!s || at != text.size()) return std::nullopt;
    const year_month_day date{year{*y} / month{static_cast<unsigned>(*mo)} / day{static_cast<unsigned>(*d)}};
    // The digits alone would let 2023-02-29 through; ok knows the month lengths and leap years.
    // Hour 24 and second 60 are refused.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return localTimeOf(*y, static_cast<unsigned>(*mo), static_cast<unsigned>(*d), *h, *mi, *s);
}

LocalTime WallClock::now() const {
    if (start_) {
        // Realtime is in seconds as a double and is cut to whole milliseconds: 1.5 becomes 1500.
        const auto elapsed = duration_cast<milliseconds>(duration<double>(clock_.realtime() - startRealtime_));
        return *start_ + elapsed + offset_;
    }
    // The system's local date and time, through the C library's view of the device's time zone.
    const auto system = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&whole, &local);
    // The C library's time has whole seconds only, so the remainder is kept aside and added back.
    const auto fraction = duration_cast<milliseconds>(system - system_clock::from_time_t(whole));
    // The C fields count years from 1900 and months from 0: 124 and 1 mean February 2024.
    return localTimeOf(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                       static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec) +
           fraction + offset_;
}

void WallClock::setStart(LocalTime start) {
    start_ = start;
    startRealtime_ = clock_.realtime();
    // Earlier moves are forgotten, so a reading at this moment gives the start itself.
    offset_ = milliseconds{0};
}

void WallClock::advance(double seconds) {
    // A NaN would pass through the clamp, and rounding it to an integer has no defined result.
    assert(std::isfinite(seconds) && "the wall clock moves by a finite time: check the number before");
    // Saturates ten thousand years either way: every reading stays a real date and no sum overflows.
    constexpr double kLimitMs = 10000.0 * 365.2425 * 86400.0 * 1000.0;
    // Summed and clamped as a double before the integer conversion. The limit is about 3.2e14 ms,
    // small enough for a double to hold whole milliseconds exactly. Negative seconds move the
    // clock back.
    const double moved = std::clamp(static_cast<double>(offset_.count()) + seconds * 1000.0, -kLimitMs, kLimitMs);
    offset_ = milliseconds{std::llround(moved)};
}

namespace WallTime {
LocalTime now() { return Engine::current().wallClock().now(); }
}  // namespace WallTime

}  // namespace engine
