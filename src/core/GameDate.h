// A day of the in-game calendar: 4 hours a day, 30 days a month, 4 months a year.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Reflect.h"

namespace Varnok::Base {

struct GameDate {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;

    GameDate() = default;
    GameDate(int32_t year, int32_t month, int32_t day, int32_t hour) : Year(year), Month(month), Day(day), Hour(hour) {}

    // Days since year 1, month 1, day 1 (the hour is not counted).
    int32_t GetPassedDay() const { return Year * 120 + Month * 30 + Day - 151; }
    // "{0}年{1}月{2}日"
    std::string ToString() const;

    friend bool operator==(const GameDate&, const GameDate&) = default;

    VARNOK_REFLECT(GameDate, Varnok::Reflect::NoBase, Year, Month, Day, Hour)
};

}  // namespace Varnok::Base
