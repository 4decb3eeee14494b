/*
 * Answers game events with hints, message boxes, screens and saves. AddListeners ties each event
 * to a free function in the unnamed namespace, which reads its values from the message's std::any
 * parameters through the small typed helpers and then calls GameHelper, UIManager or the player
 * data. The handlers use no panel state. Apart from that, OnOpen asks for the contribution
 * ranking, and its reply refills the world manager's list of knights.
 */
#include "client/screens/common/TopPanel.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "config/TrapSkillConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerEnums.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/WorldManager.h"
#include "world/older/WorldEventPlace.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Client {

using Base::EEvent;
using Base::MsgParam;

namespace {

// Other players' heroes from the ranking all come as this profession.
constexpr int32_t kRankKnightProfession = 3148;
// A ship's search that turned up nothing.
constexpr const char* kNothingFoundHint = "搜索一无所获!";

// The pointer form of any_cast gives null on an empty or differently typed value instead of
// throwing. The type must match exactly: a long long or an enum is not found as int32_t.
template <class T>
const T* As(const std::any& value) {
    return std::any_cast<T>(&value);
}

// A missing or differently typed value reads as 0, so handlers can't tell it from a real 0.
int32_t IntOf(const std::any& value) {
    const auto* v = As<int32_t>(value);
    return v ? *v : 0;
}

// The value itself when it is a T, else none.
template <class T>
std::any OnlyIf(const std::any& value) {
    // A value of another type is passed on as an empty any, as if the event had carried none.
    return As<T>(value) ? value : std::any();
}

std::shared_ptr<Base::Adventurer> UnitOf(const std::any& value) {
    // Matches only a pointer stored as shared_ptr to Adventurer; one stored as a pointer to its
    // base class gives null.
    const auto* unit = As<std::shared_ptr<Base::Adventurer>>(value);
    return unit ? *unit : nullptr;
}

std::string ProfessionName(int32_t professionId) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    return row ? row->Name : std::string();
}

// Prefers the config the unit already holds and looks the id up in the table only without it; an
// id without a row gives an empty name.
std::string ProfessionName(const Base::Adventurer& unit) {
    return unit.professionConfig ? unit.professionConfig->Name : ProfessionName(unit.ProfessionId);
}

// The building a trade or recruit event names: the world's building behind the battle's record.
std::shared_ptr<Base::CellBuilding> CellBuildingOf(const std::any& value) {
    // Accepts either pointer type. A battle building that is not a CellBuilding fails the cast and
    // gives null, which the callers take as nothing to open.
    if (const auto* cell = As<std::shared_ptr<Base::CellBuilding>>(value)) return *cell;
    if (const auto* battle = As<std::shared_ptr<Base::BattleBuilding>>(value))
        return std::dynamic_pointer_cast<Base::CellBuilding>(*battle);
    return nullptr;
}

std::string ItemName(int32_t itemId) {
    const auto* row = Config::ItemConfigManager::GetConfig(itemId);
    return row ? row->Name : std::string();
}

// The task reward's stacks in the order the raising part gave them.
std::vector<std::pair<int32_t, int32_t>> StacksOf(const std::any& value) {
    // A vector keeps its order, while a map comes out by rising item id: stacks put in as 5 then 2
    // are listed as 2 then 5.
    if (const auto* list = As<std::vector<std::pair<int32_t, int32_t>>>(value)) return *list;
    if (const auto* map = As<std::map<int32_t, int32_t>>(value)) return {map->begin(), map->end()};
    return {};
}

// A number outside 1 to 5 gives an empty name; the unlock hint still shows, with empty brackets.
std::string SystemName(int32_t system) {
    switch (system) {
        case 1: return "增援";
        case 2: return "符文";
        case 3: return "大地图";
        case 4: return "公会";
        case 5: return "编队";
        default: return "";
    }
}

void Save() { ClientCore::Instance().SavePlayerData(); }

// ---- the handlers, in the order they are subscribed ----

void OnTriggerEvent(const MsgParam& p) {
    // The first value is a story id, with 0 for no story; the second an optional follow-up; the
    // third an optional shared flag through which the raising part learns whether the follow-up
    // was taken.
    const int32_t storyId = IntOf(p.p1());
    const auto* given = As<std::function<void()>>(p.p2());
    std::function<void()> followUp = given ? *given : nullptr;
    // Set when the follow-up was taken here (the raising part then leaves it to the story).
    const auto* taken = As<std::shared_ptr<bool>>(p.p3());
    // With a story the follow-up is handed to the story screen and not run here, even when that
    // screen fails to stay open; the flag then stays as it was, which tells the raising part that
    // the follow-up is still its own.
    if (storyId != 0) {
        UIPanel* story = UIManager::Instance().OpenTopPanel(UIPanelType::StoryPanel, storyId,
                                                            followUp ? std::any(followUp) : std::any());
        // Only a story player that is up runs the follow-up; otherwise (a screen not built yet,
        // or one that ended at once) the caller keeps it.
        if (story && story->IsOpen() && !dynamic_cast<StandInPanel*>(story) && taken && *taken) **taken = true;
        return;
    }
    if (!followUp) return;
    // Set before the call, so the raising part finds the follow-up marked as taken even if it
    // throws or raises further events. With neither story nor follow-up the flag is left alone.
    if (taken && *taken) **taken = true;
    followUp();
}

void OnGameOver(const MsgParam& p) {
    UIManager::Instance().OpenPanel(UIPanelType::GameOverPanel, OnlyIf<Base::EGameOverType>(p.p1()));
}

void OnEnterNextWorld(const MsgParam&) { ClientCore::Instance().ChangeSceneAsync("WorldScene"); }

void OnPlayerTeamBeAttack(const MsgParam& p) {
    UIManager::Instance().OpenPanel(UIPanelType::TeamInteractPanel, OnlyIf<std::shared_ptr<Base::WorldMapTeam>>(p.p1()), false);
}

void OnPlayerTeamTriggerEvent(const MsgParam& p) {
    // The world-event screen shows an event of the table by its id; the older map's event places
    // carry none, so a team reaching one has nothing to show there yet.
    const auto* place = As<std::shared_ptr<Base::WorldEventPlace>>(p.p1());
    Base::DebugInfo::Log(Common::StrFormat("事件点({0})没有可显示的世界事件", place && *place ? (*place)->name : std::string()));
}

// Waves are counted from 0 in the event and from 1 for the player: 0 shows "第1波".
void OnWaveStart(const MsgParam& p) { GameHelper::ShowHint("第" + std::to_string(IntOf(p.p1()) + 1) + "波"); }

void OnMemberJoin(const MsgParam& p) {
    if (auto unit = UnitOf(p.p1())) GameHelper::ShowHint(unit->Name + "加入！");
}

void OnRewardExchange(const MsgParam&) {
    // A repeated event while the screen is open is ignored rather than opening it again.
    if (!UIManager::Instance().IsPanelOpening(UIPanelType::RewardExchangePanel))
        UIManager::Instance().OpenPanel(UIPanelType::RewardExchangePanel);
}

void OnGetReward(const MsgParam& p) {
    const auto* reward = As<std::shared_ptr<Base::CommonReward>>(p.p1());
    // A missing second value, or one that is not a bool, counts as false.
    const auto* homeBase = As<bool>(p.p2());
    if (reward) CommonRewardMessage::ShowGrantedReward(*reward, homeBase && *homeBase);
}

void OnShipRepair(const MsgParam& p) {
    // The event carries the actual repair first and the effect second, the reverse of the order in
    // the text.
    GameHelper::ShowHint(Common::StrFormat("飞船进行修复!效果{0},实际修复{1}！", IntOf(p.p2()), IntOf(p.p1())));
}

void OnTriggerItemEvent(const MsgParam& p) {
    UIManager::Instance().OpenPanel(UIPanelType::TriggerEventPanel, IntOf(p.p1()));
}

void OnMemberLeave(const MsgParam& p) {
    // The placeholders are out of order on purpose of the wording: {1}, the profession, stands in
    // the brackets before {0}, the name.
    if (auto unit = UnitOf(p.p1()))
        GameHelper::ShowMessageBox(Common::StrFormat("【{1}】{0}濒死撤退", unit->Name, ProfessionName(*unit)));
}

void OnToolsmanLeave(const MsgParam& p) {
    const auto* units = As<std::vector<std::shared_ptr<Base::Adventurer>>>(p.p1());
    if (!units || units->empty()) return;
    std::string text;
    for (const auto& unit : *units) {
        if (!unit) continue;
        // Tests the text rather than the position, so a skipped null at the front leaves no
        // leading separator. Two units read "【P】A、【Q】B告别了。".
        if (!text.empty()) text += "、";
        text += "【" + ProfessionName(*unit) + "】" + unit->Name;
    }
    GameHelper::ShowMessageBox(text + "告别了。");
}

void OnSoldierJoin(const MsgParam& p) {
    // The first value is the profession id, the second the number recruited.
    GameHelper::ShowHint(Common::StrFormat("招募到{0}x{1}", ProfessionName(IntOf(p.p1())), IntOf(p.p2())));
}

void OnTaskReward(const MsgParam& p) {
    std::string text = "【任务奖励】";
    // An item id without a config row still shows its count, after an empty name.
    for (const auto& [itemId, count] : StacksOf(p.p1())) text += ItemName(itemId) + "x" + std::to_string(count) + " ";
    GameHelper::ShowHint(text);
}

void OnSystemUnlock(const MsgParam& p) {
    GameHelper::ShowHint(Common::StrFormat("【{0}】系统开放！", SystemName(IntOf(p.p1()))));
}

void OnTrapSkillUnlock(const MsgParam& p) {
    const auto* row = Config::GetConfig<Config::TrapSkillConfig>(IntOf(p.p1()));
    // An id without a row still gives the hint, only with an empty name; the building hint below
    // does the same.
    GameHelper::ShowHint(Common::StrFormat("【魔法·{0}】习得！", row ? row->Name : std::string()));
}

void OnHeroUnlock(const MsgParam& p) {
    if (auto unit = UnitOf(p.p1())) GameHelper::ShowHint("获得英雄【" + ProfessionName(*unit) + "】!!!");
}

void OnBuildingUnlock(const MsgParam& p) {
    const auto* row = Config::GetConfig<Config::HQBuildingConfig>(IntOf(p.p1()));
    GameHelper::ShowHint("获得建筑【" + (row ? row->Name : std::string()) + "】!!!");
}

void OnTriggerTrade(const MsgParam& p) {
    // Both building forms are accepted; without a world building there are no goods to show, and
    // no shop opens.
    auto trader = CellBuildingOf(p.p1());
    if (!trader) return;
    UIManager::Instance().OpenPanel(UIPanelType::ShopPanel, Base::EShopType::Shop, trader->goodsLst);
}

void OnTriggerSearch(const MsgParam& p) {
    const auto* finds = As<std::vector<Base::ItemDataPtr>>(p.p1());
    if (!finds) return;
    // An empty picker would only have to be closed: the player is told the search found nothing.
    if (finds->empty()) {
        GameHelper::ShowHint(kNothingFoundHint);
        return;
    }
    // Runs when the player picks, after this handler has returned, so it captures nothing and
    // looks the player data up afresh. The whole stack's count is added; a null stack adds
    // nothing.
    std::function<void(const Base::ItemDataPtr&)> choose = [](const Base::ItemDataPtr& stack) {
        const auto& player = Base::MainGame::playerData;
        if (stack && player) player->AddOneItem(Config::ItemKVP{stack->ID(), stack->count});
    };
    UIManager::Instance().OpenPanel(UIPanelType::ItemSelectPanel, *finds, std::move(choose));
}

void OnTriggerRecruit(const MsgParam& p) {
    auto camp = CellBuildingOf(p.p1());
    if (!camp) return;
    UIManager::Instance().OpenPanel(UIPanelType::CampPanel, camp);
}

void OnBuildingOccupied(const MsgParam& p) {
    const auto& player = Base::MainGame::playerData;
    // Without guild tasks there is nothing to complete, so the building isn't even read.
    if (!player || player->guildTaskLst.empty()) return;
    const auto* building = As<std::shared_ptr<Base::BattleBuilding>>(p.p1());
    if (building && *building) player->CompleteBattleBuildingTask((*building)->id);
}

// Builds one sentence from who is affected and what happened. No role in the first value means the
// whole team ("全体"); the second value is the piece that names the effect and the third its
// duration, which picks the wording.
void OnApplyEventModify(const MsgParam& p) {
    const auto* role = As<Base::RoleDataPtr>(p.p1());
    const auto* piece = As<Base::EquipPtr>(p.p2());
    const auto* lifeType = As<Base::EModifyLifeType>(p.p3());
    const std::string who = role && *role ? (*role)->name : "全体";
    const std::string name = piece && *piece ? (*piece)->GetNameStr() : std::string();
    std::string text;
    // A missing life type counts as None and falls to the default, where the box shows only who
    // was affected.
    switch (lifeType ? *lifeType : Base::EModifyLifeType::None) {
        case Base::EModifyLifeType::Mission_Bless: text = "受到了[" + name + "]"; break;
        case Base::EModifyLifeType::OneBattle: text = "受到了[" + name + "]，持续一次战斗。"; break;
        case Base::EModifyLifeType::Immediately: {
            // The percentage is the piece's first base attribute: 20 shows "HP20%", and a piece
            // without attributes shows "HP0%".
            const int32_t value = piece && *piece && !(*piece)->baseAttrs.empty() ? (*piece)->baseAttrs.front().value : 0;
            text = Common::StrFormat("HP{0}%", value);
            break;
        }
        default: break;
    }
    GameHelper::ShowMessageBox(who + text);
}

}  // namespace

std::string TopPanel::KnightName(const std::string& nickName) {
    // The full-width bracket reads the same to a player and opens no tag.
    std::string out;
    // Going byte by byte is enough for UTF-8, where the bytes of a multi-byte character are all
    // 0x80 or above and cannot equal '<'. "<b>A" becomes "＜b>A"; the closing bracket may stay.
    for (char c : nickName) {
        if (c == '<') out += "＜";
        else out += c;
    }
    return out;
}

void TopPanel::SetRankKnights(const std::vector<PlayerContributionRank>& ranks) {
    auto& knights = Base::WorldManager::Instance().rankKnightLst;
    // Each reply replaces the whole list, so asking again at the next opening adds no duplicates.
    knights.clear();
    for (const auto& rank : ranks) {
        // Entries without a name are left out, so a knight's position in the list need not be its
        // place in the ranking.
        if (rank.nickName.empty()) continue;
        Base::KnightReward knight;
        knight.accountId = rank.id;
        knight.portrait = 0;
        knight.professionId = kRankKnightProfession;
        knight.name = KnightName(rank.nickName);
        knights.push_back(std::move(knight));
    }
}

// The callback is a static function that holds no pointer to this panel, so a late reply does not
// depend on the panel still existing.
void TopPanel::OnOpen() {
    Base::DebugInfo::Log("TopPanel Open");
    // The reply may come after the scene changed: it touches the world manager only.
    NetClientHelper::GetContributionRankLst(&TopPanel::SetRankKnights);
}

void TopPanel::AddListeners() {
    // Handlers are subscribed in table order, and HeroUnlock stands in it twice: the hint first,
    // the save second. The entries are plain function pointers, so a lambda fits only while it
    // captures nothing.
    const std::pair<EEvent, void (*)(const MsgParam&)> table[] = {
        {EEvent::TriggerEvent, OnTriggerEvent},
        {EEvent::GameOver, OnGameOver},
        {EEvent::EnterNextWorld, OnEnterNextWorld},
        {EEvent::PlayerTeamBeAttack, OnPlayerTeamBeAttack},
        {EEvent::PlayerTeamTriggerEvent, OnPlayerTeamTriggerEvent},
        {EEvent::WaveStart, OnWaveStart},
        {EEvent::MemberJoin, OnMemberJoin},
        {EEvent::RewardExchange, OnRewardExchange},
        {EEvent::GetReward, OnGetReward},
        {EEvent::ShipRepair, OnShipRepair},
        {EEvent::TriggerItemEvent, OnTriggerItemEvent},
        {EEvent::MemberLeave, OnMemberLeave},
        {EEvent::ToolsmanLeave, OnToolsmanLeave},
        {EEvent::SoldierJoin, OnSoldierJoin},
        {EEvent::TaskReward, OnTaskReward},
        {EEvent::SystemUnlock, OnSystemUnlock},
        {EEvent::TrapSkillUnlock, OnTrapSkillUnlock},
        {EEvent::HeroUnlock, OnHeroUnlock},
        {EEvent::BuildingUnlock, OnBuildingUnlock},
        {EEvent::TriggerTrade, OnTriggerTrade},
        {EEvent::TriggerSearch, OnTriggerSearch},
        {EEvent::TriggerRecruit, OnTriggerRecruit},
        // Changes of the home base are saved at once; the hero's hint above shows first.
        {EEvent::TechnologyChange, [](const MsgParam&) { Save(); }},
        {EEvent::HeroUnlock, [](const MsgParam&) { Save(); }},
        {EEvent::TechCountDownChange, [](const MsgParam&) { Save(); }},
        {EEvent::HQBuildingChanged, [](const MsgParam&) { Save(); }},
        {EEvent::BuildingOccupied, OnBuildingOccupied},
        {EEvent::ApplyEventModify, OnApplyEventModify},
    };
    for (const auto& [event, handler] : table) AddListener(event, handler);
}

VARNOK_SCREEN(TopPanel) { screen.Preview([] { return PanelArgs{}; }); }

}  // namespace Varnok::Client
