/*
 * Drives a countdown label from the game clock and defines part of the shared text table. Init
 * arms the counter, Update redraws the remaining time until it reaches zero, then stops and calls
 * the end action. RunTo is the guarded start for due times that may already have passed.
 */
#include "client/screens/common/CounterDownItem.h"

#include <cstdlib>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

// The time is not checked here: with one already past, the next Update ends the countdown at once
// and runs the end action. RunTo avoids that.
void CounterDownItem::Init(int64_t ticks) {
    expiredTime = ticks;
    startCounter = true;
}

// Stops and blanks the label without running the end action; Update calls that itself.
void CounterDownItem::SetCounterDownDone() {
    if (leftTime) leftTime->SetText("");
    startCounter = false;
}

// A span of 3725 seconds gives 01:02:05, and 360000 seconds give 100:00:00, since just the minutes
// and seconds wrap at 60.
std::string CounterDownItem::FormatLeft(const std::string& prefix, int64_t remainingTicks) {
    const int64_t seconds = remainingTicks / Common::DateTime::TicksPerSecond;  // toward zero, as the parts are
    const int64_t hours = seconds / 3600;
    // Division and remainder both keep the sign, so each part of a negative span carries its own:
    // -65 seconds give 00:-01:-05.
    const auto two = [](int64_t v) {
        const std::string digits = Common::ToText(static_cast<long>(std::llabs(v)));
        return (v < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
    };
    return prefix + two(hours) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

void CounterDownItem::RunTo(int64_t ticks) {
    if (ticks > GameHelper::GetCurrentTimeTick()) {
        Init(ticks);
        return;
    }
    // Must come before the zero text is written, because it blanks the label. A time equal to the
    // present counts as due, as it does in Update.
    SetCounterDownDone();
    if (leftTime) leftTime->SetText(FormatLeft(prefix, 0));
}

void CounterDownItem::Update() {
    if (!startCounter) return;
    const int64_t remaining = expiredTime - GameHelper::GetCurrentTimeTick();
    if (leftTime) leftTime->SetText(FormatLeft(prefix, remaining));
    if (remaining > 0) return;
    // Stopped before the action runs, so an action that calls Init starts a new countdown that is
    // not switched off again. The action is called through a copy, so it may also replace
    // CounterDownEndEvent.
    SetCounterDownDone();
    if (auto action = CounterDownEndEvent) action();
}

VARNOK_CLASSES(CounterDownItem) {
    Engine::Registry::Register<CounterDownItem>("CounterDownItem").Field("leftTime", &CounterDownItem::leftTime).Required();
}

}  // namespace Varnok::Client

// These strings are constructed at program start, so a static initialiser in another source file
// must not read them: the order between files is not fixed. Numbered braces mark the places for
// values and must match what the caller supplies.
const std::string StringTable::TEAMLIST_TEAM_NAME = "{0}的队伍";
const std::string StringTable::PROCESS = "{0}/{1}";
const std::string StringTable::NOTHING = "无";
const std::string StringTable::PLAYER_NAME = "旅行者";
const std::string StringTable::GAMEWORD_AREA_PLAIN = "平原";
const std::string StringTable::GAMEWORD_AREA_FOREST = "森林";
const std::string StringTable::GAMEWORD_AREA_DESORT = "沙漠";
const std::string StringTable::GAMEWORD_AREA_MOUTAIN = "山岭";
const std::string StringTable::MAIN_UI_PLAYER_GOLD = "{0}G";
const std::string StringTable::GLOBAL_GAME_DATE = "{0}历{1}月{2}日{3}时";
const std::string StringTable::GAMEWORD_AREA_INFO = "地区信息";
const std::string StringTable::GAMEWORD_AREA_NAME = "地区名称";
const std::string StringTable::WORLD_BUILDING = "建筑";
const std::string StringTable::WORLD_CITY = "城市";
const std::string StringTable::WORLD_CASTLE = "城堡";
const std::string StringTable::WORLD_DUNGEON = "地下城";
const std::string StringTable::CITY_INFO = "城市信息";
const std::string StringTable::BUILDING_EXIT = "离开";
const std::string StringTable::MENU_BUILDING = "建筑";
const std::string StringTable::ADVENTURER_ASSOCIATION = "冒险者协会";
const std::string StringTable::MARKET = "市场";
const std::string StringTable::TAVERN = "酒馆";
const std::string StringTable::TASK_ACCEPTER = "【接取者:{0}】";
const std::string StringTable::KILLTASK_TITLE = "【歼灭{0}】";
const std::string StringTable::TASK_REWARD = "任务奖励";
const std::string StringTable::TASK_DETAIL = "任务详情";
const std::string StringTable::ITEM_TYPE_ALL = "全部";
const std::string StringTable::ITEM_TYPE_NORMALITEM = "物品";
const std::string StringTable::ITEM_TYPE_TASK = "贵重物";
const std::string StringTable::ITEM_TYPE_TROPHY = "战利品";
const std::string StringTable::ITEM_TYPE_GOOD = "货物";
