// A local date and time held as 100-nanosecond ticks since 1 January of year 1, the unit of every
// timer of the saved game.
#pragma once

#include <cstdint>
#include <string>

namespace Varnok::Common {

struct DateTime {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    int64_t ticks = 0;

    static DateTime MinValue() { return DateTime{0}; }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Now and today's midnight on the device's local clock.
    static DateTime Now();
    static DateTime Today();
    // Milliseconds since 1970-01-01 00:00 universal time, as local time.
    static DateTime FromUnixMillisecondsLocal(int64_t ms);

    // Adds a count of milliseconds rounded to the nearest whole millisecond (halves away from zero).
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }

    int Year() const;
    int Month() const;
    int Day() const;

    // "2026/12/26 9:05:00"
    std::string ToString() const;

    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

}  // namespace Varnok::Common
