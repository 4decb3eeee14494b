// The countdown label of the real-time timers: counts down to a due time on the synchronised clock
// and runs its end action once when the time is up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Object.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class CounterDownItem : public Engine::Component {
public:
    Engine::Text* leftTime = nullptr;
    bool startCounter = false;
    std::function<void()> CounterDownEndEvent;
    int64_t expiredTime = 0;  // ticks of the game clock
    std::string prefix;

    void Init(int64_t ticks);
    void SetPrefix(const std::string& text) { prefix = text; }
    void SetCounterDownDone();
    void Update() override;

    // "{prefix}HH:MM:SS" for a remaining span in ticks; the hours are not capped at two digits.
    static std::string FormatLeft(const std::string& prefix, int64_t remainingTicks);

    // Counts down to a due time still ahead; one already due shows zero and ends nothing (the
    // timer step that moves it on redraws the screen), so it cannot end and restart every frame.
    void RunTo(int64_t ticks);
};

}  // namespace Varnok::Client

// The named player-facing texts of the game.
struct StringTable {
    static const std::string TEAMLIST_TEAM_NAME, PROCESS, NOTHING, PLAYER_NAME, GAMEWORD_AREA_PLAIN,
        GAMEWORD_AREA_FOREST, GAMEWORD_AREA_DESORT, GAMEWORD_AREA_MOUTAIN, MAIN_UI_PLAYER_GOLD, GLOBAL_GAME_DATE,
        GAMEWORD_AREA_INFO, GAMEWORD_AREA_NAME, WORLD_BUILDING, WORLD_CITY, WORLD_CASTLE, WORLD_DUNGEON, CITY_INFO,
        BUILDING_EXIT, MENU_BUILDING, ADVENTURER_ASSOCIATION, MARKET, TAVERN, TASK_ACCEPTER, KILLTASK_TITLE,
        TASK_REWARD, TASK_DETAIL, ITEM_TYPE_ALL, ITEM_TYPE_NORMALITEM, ITEM_TYPE_TASK, ITEM_TYPE_TROPHY,
        ITEM_TYPE_GOOD;
    static constexpr const char* TRADE_GHOST_INFO = "{0}持有：{1}{2}";
    static constexpr const char* TRADE_MONEY_CHANGED = "金币{0}";
    static constexpr const char* ABILITY_STRENGTH = "力量";
    static constexpr const char* ABILITY_MAGIC = "魔力";
    static constexpr const char* ABILITY_ARMOR = "护甲";
    static constexpr const char* ABILITY_PHYSIQUE = "体质";
    static constexpr const char* ABILITY_BP = "BP";
    static constexpr const char* ABILITY_ACTION = "行动";
    static constexpr const char* BATTLEPOINT_HP = "生命";
    static constexpr const char* BATTLEPOINT_DR = "物理抗性";
    static constexpr const char* BATTLEPOINT_MR = "魔法抗性";
    static constexpr const char* BATTLEPOINT_DAMAGE_REDUCE = "伤害减免";
    static constexpr const char* ADVENTURER_GROW_ADILITY = "成长";
    static constexpr const char* BATTLE_VICTORY = "获胜";
    static constexpr const char* BATTLE_DEFEAT = "战败";
    static constexpr const char* BATTLE_DRAW = "不分胜负";
    static constexpr const char* BATTLE_RESULT = "战斗结果";
    static constexpr const char* BATTLEACTOR_HP = "HP:{0}/{1}";
    static constexpr const char* BATTLEACTOR_ATTACK = "攻击:{0}";
    static constexpr const char* BATTLEACTOR_DEFENSE = "防御:{0}";
    static constexpr const char* BATTLEACTOR_MAGICDEFENSE = "魔防:{0}";
    static constexpr const char* BATTLEACTOR_EXP = "经验:{0}";
    static constexpr const char* TALK_ACTION_ATTACK = "攻击";
    static constexpr const char* TALK_ACTION_LEAVE = "离开";
    static constexpr const char* ROLE_INFO_ACTION_EMPLOYMENT = "雇佣";
    static constexpr const char* ROLE_INFO_EMPLOYMENT_MONEY = "雇佣费用:{0}G";
    static constexpr const char* PLAYER_DATA_INFO = "{0}  金币:{1}";
    static constexpr const char* TITLE_NAME_FORMAT = "{0}·{1}";
    static constexpr const char* TITLE_NAMELESS = "无名";
    static constexpr const char* TAVERN_EMPLOY = "招募";
};
