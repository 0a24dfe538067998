#pragma once
// Local wall-clock time: the date and time a player's device shows, to the millisecond.
//
// An instant is counted on the local calendar itself (std::chrono::local_time), not on the UTC time
// line, so the difference of two instants is what the wall clock shows between them and a stored
// instant reads back as the same local date and time wherever the device is.
//
// Live, the clock reads the system's local time. Once a start instant is set (the command line's
// --clock), it reads that instant plus the engine's real time since, so a headless run on a fixed step
// sees time pass exactly as simulated. Either way `advance` moves it on (or back) at once, as a player
// changing the device's clock would.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clock;

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// "YYYY-MM-DD HH:MM:SS": the stored text form of an instant; the fraction of the second is dropped.
std::string formatLocalTime(LocalTime instant);
// Reads that form back (a 'T' may stand for the space, as on the command line). Empty when the text
// is not exactly that form or names no real date or time of day.
std::optional<LocalTime> parseLocalTime(std::string_view text);
// The given date and time of day, to the second.
LocalTime localTimeOf(int year, unsigned month, unsigned day, int hour, int minute, int second);

class WallClock {
public:
    explicit WallClock(const Clock& clock) : clock_(clock) {}

    LocalTime now() const;
    // From now on the clock reads `start` plus the real time that passes.
    void setStart(LocalTime start);
    bool pinned() const { return start_.has_value(); }
    // Moves the clock by `seconds` (negative moves it back), at most ten thousand years from its start.
    void advance(double seconds);

private:
    const Clock& clock_;
    std::optional<LocalTime> start_;
    double startRealtime_ = 0.0;
    std::chrono::milliseconds offset_{0};
};

// The current engine's wall clock, for game code.
namespace WallTime {
LocalTime now();
}  // namespace WallTime

}  // namespace engine
