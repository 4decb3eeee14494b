// The in-game calendar: four hours a day, thirty days a month, four months a year. The date only
// moves when the crew sleeps or the debug console forces a new day.
#include "core/MsgManager.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
// The count of whole periods a value past its period's end rolls over, and the value it keeps:
// the kept value runs 1..period, so the last hour of a day stays the last hour (not 0).
int32_t RollOver(int32_t& value, int32_t period) {
    if (value <= period) return 0;
    int32_t passed = (value - 1) / period;
    value = (value - 1) % period + 1;
    return passed;
}
}  // namespace

void PlayerData::AddDate(int32_t addHour) {
    auto& date = CurrentGameDate;
    date.Hour += addHour;
    if (int32_t days = RollOver(date.Hour, HourPerDay); days > 0) {
        date.Day += days;
        NewDayEvent.Invoke(days);
        MsgManager::Instance().DispatchMsg(EEvent::DateChange, {days});
    }
    if (int32_t months = RollOver(date.Day, DayPerMonth); months > 0) {
        date.Month += months;
        NewMonthEvent.Invoke(months);
    }
    if (int32_t years = RollOver(date.Month, MonthPerYear); years > 0) {
        date.Year += years;
        NewYearEvent.Invoke(years);
    }
    if (addHour != 0) {
        GameDateForwardEvent.Invoke(addHour);
        MsgManager::Instance().DispatchMsg(EEvent::DateTimeChange, {addHour});
    }
}

void PlayerData::TriggerNewDayEvent() {
    NewDayEvent.Invoke(1);
    MsgManager::Instance().DispatchMsg(EEvent::DateChange, {1});
}

bool PlayerData::IsDayGoneFromDate(const GameDate& date, int32_t dayGone) const {
    return GetCurDay() - date.GetPassedDay() >= dayGone;
}

}  // namespace Varnok::Base
