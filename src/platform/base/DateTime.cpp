#include "platform/base/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Varnok::Common {

namespace {
// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

constexpr int64_t kDaysYear1To1970 = 719162;

DateTime FromLocalTm(const std::tm& t, int64_t extraTicks) {
    return DateTime{DateTime::FromCivil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec).ticks +
                    extraTicks};
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysYear1To1970;
    return DateTime{days * TicksPerDay + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond};
}

DateTime DateTime::FromUnixMillisecondsLocal(int64_t ms) {
    int64_t secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    int64_t restMs = ms - secs * 1000;
    std::time_t tt = static_cast<std::time_t>(secs);
    std::tm t{};
    localtime_r(&tt, &t);
    return FromLocalTm(t, restMs * TicksPerMillisecond);
}

DateTime DateTime::Now() {
    auto now = std::chrono::system_clock::now();
    int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    std::time_t tt = static_cast<std::time_t>(us / 1'000'000);
    std::tm t{};
    localtime_r(&tt, &t);
    return FromLocalTm(t, (us % 1'000'000) * 10);
}

DateTime DateTime::Today() {
    DateTime now = Now();
    return DateTime{now.ticks - now.ticks % TicksPerDay};
}

DateTime DateTime::AddMilliseconds(double ms) const {
    double rounded = std::round(ms);  // halves away from zero
    return DateTime{ticks + static_cast<int64_t>(rounded) * TicksPerMillisecond};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay - kDaysYear1To1970, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay - kDaysYear1To1970, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay - kDaysYear1To1970, y, m, d);
    return d;
}

std::string DateTime::ToString() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay - kDaysYear1To1970, y, m, d);
    int64_t secOfDay = (ticks % TicksPerDay) / TicksPerSecond;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d", y, m, d, static_cast<int>(secOfDay / 3600),
                  static_cast<int>(secOfDay / 60 % 60), static_cast<int>(secOfDay % 60));
    return buf;
}

}  // namespace Varnok::Common
