// The console's progress, battle, screen and replay shortcuts (the container and its other
// actions: DebugConsoleOptions.cpp).
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "battle/BattleFieldManager.h"
#include "battle/CellBattleField.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/expedition/AreaSelectPanel.h"
#include "client/screens/home/CreateRolePanel.h"
#include "client/screens/home/RoleListPanel.h"
#include "client/screens/online/BattleReplayLstPanel.h"
#include "client/war/WarClient.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/EnemyPoolConfig.h"
#include "config/GuildTaskConfig.h"
#include "config/ProfessionConfig.h"
#include "config/StageConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/WarzoneConfig.h"
#include "config/WeatherConfig.h"
#include "core/DebugInfo.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "devtools/DebugConsoleChecks.h"
#include "devtools/DebugConsoleOptions.h"
#include "platform/base/Format.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/ChessTargets.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/Tavern.h"
#include "world/WorldPlayerServices.h"
#include "world/older/WarManager.h"

namespace Varnok::Devtools {

namespace {

using Console::Fail;

// Area ids that the three test missions hand to StartTestArea, which reports an id the expedition
// will not start.
constexpr int32_t kNewbieArea = -2;
constexpr int32_t kTestArea = 11;
constexpr int32_t kNewbieArea2 = -6;
// The event AddWorldEvent puts on each building of the current stage run, whatever the console's
// inputs hold.
constexpr int32_t kTestWorldEvent = 9;
constexpr int32_t kFirstStoryEvent = 1;
constexpr int32_t kFullHealth = 100;
constexpr int32_t kForcedAttack = 99999;
constexpr int32_t kVersionChars = 100;

// A stage run, or the ship still on its way out or back.
bool RunIsOn(const Base::PlayerData& player) {
    // A player without ship data is judged by the world alone. With ship data, every state other
    // than Fly counts as a run, even when no stage world exists yet.
    return (player.shipData && player.shipData->shipState != Base::EShipState::Fly) || Base::WorldPlayerServices().CurWorld();
}

// The battle on screen; none (said) outside the battle scene, and once its battle has ended unless
// an ended one will do.
std::shared_ptr<Base::CellBattleField> NeedBattle(bool endedToo = false) {
    // A missing client and a client without a field both end up as a null field, so one refusal
    // covers the two cases.
    auto* client = Client::CellBattleFieldClient::TryInstance();
    auto field = client ? client->renderBattleField : nullptr;
    if (!field) {
        Console::Refuse("没有进行中的战斗");
        return nullptr;
    }
    // The ended flag is tested after the null check because it is read through the field.
    // SaveReplay passes true here, while KillAll and ChangeGod keep the default and are refused
    // once the battle is over.
    if (field->IsBattleEnd && !endedToo) {
        Console::Refuse("战斗已经结束");
        return nullptr;
    }
    return field;
}

// The units of a list screen: one new unit of each row, named after it.
Base::AdventurerList NamedUnits(const std::vector<const Config::ProfessionConfig*>& rows) {
    Base::AdventurerList units;
    for (const auto* row : rows) {
        // Null rows are passed over, so the list may be shorter than the rows it was made from.
        if (!row) continue;
        auto unit = Base::Utils::GetAdventurer(*row, 1, 1, true);
        unit->SetName(row->Name);
        units.push_back(unit);
    }
    return units;
}

// The common path of the book and the monster lists. The units shown are made from config rows on
// every call, so the panel gets none of the player's own roster.
void OpenUnitBook(const std::vector<const Config::ProfessionConfig*>& rows) {
    Client::UIManager::Instance().OpenPanel(Client::UIPanelType::RoleListPanel, static_cast<int32_t>(Client::ERoleListType::Book),
                                            std::string(), NamedUnits(rows), std::vector<Base::EmbattlePtr>{});
}

// Takes every profession of the listed enemy pools off the candidates.
void ClearEnemyPools(const std::vector<Config::EnemyPoolKVP>& pools, std::set<int32_t>& used) {
    // Adds to the set without clearing it, so one set can gather the pools of many buildings and
    // stages. An enemy found in several pools is simply inserted again without effect.
    for (const auto& entry : pools) {
        const auto* pool = Config::GetConfig<Config::EnemyPoolConfig>(entry.poolId);
        // A pool id without a row contributes nothing and does not stop the scan.
        if (!pool) continue;
        for (const auto& enemy : pool->enemyLst) used.insert(enemy.configId);
        // A pool names enemies in two ways, one by one in enemyLst and in groups in templateLst.
        // Both must be read, or an enemy used only in a group would be listed as unused.
        for (const auto& group : pool->templateLst) used.insert(group.templateEnemyLst.begin(), group.templateEnemyLst.end());
    }
}

// A building id without a row leaves the set as it is.
void ClearBuildingPools(int32_t buildingId, std::set<int32_t>& used) {
    if (const auto* building = Config::GetConfig<Config::BuildingConfig>(buildingId)) ClearEnemyPools(building->enemyPoolLst, used);
}

// The enemy professions that no enabled story area's stages can field.
std::vector<const Config::ProfessionConfig*> UnusedEnemyProfessions() {
    // Works by subtraction: first the ids of everything the stages can field are gathered, then
    // those rows are removed from the full enemy list. With enemy rows 5, 7 and 9 and only 7 found
    // in a pool, the result is 5 and 9.
    std::set<int32_t> used;
    Config::ConfigManager<Config::AreaConfig>::Instance().Foreach([&](const Config::AreaConfig& area) {
        // Areas of another type and disabled areas are not searched, so an enemy that appears only
        // there still counts as unused.
        if (area.areaType != Base::AreaType::Story || !area.isEnable) return;
        for (int32_t stageId : area.stageLst) {
            const auto* stage = Config::GetConfig<Config::StageConfig>(stageId);
            if (!stage) continue;
            // Buildings are named in three separate lists of a stage's pool, and each can bring
            // enemies. Leaving one out would make its enemies look unused.
            for (const auto& pool : stage->buildingPools) {
                for (const auto& info : pool.buildingInfos) ClearBuildingPools(info.buildingId, used);
                for (int32_t id : pool.baseBuildings) ClearBuildingPools(id, used);
                for (int32_t id : pool.specialBuildings) ClearBuildingPools(id, used);
            }
            // The hard templates carry enemy pools of their own, not reached through any building,
            // so they are read separately.
            for (const auto& hard : stage->HardTemplates) ClearEnemyPools(hard.enemyPoolLst, used);
        }
    });
    // The result is held by value, so erasing rows below changes this list and not the config
    // manager's data.
    auto rows = Config::ProfessionConfigManager::Instance().GetEnemyProfessionConfigLst();
    // The null test comes first because the lookup reads the row's ID; null rows are dropped along
    // with the used ones.
    std::erase_if(rows, [&](const Config::ProfessionConfig* row) { return !row || used.count(row->ID) > 0; });
    return rows;
}

// Leaves the home base for a test area: the game is saved first, and a run already on is left alone.
void StartTestArea(int32_t areaId) {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Checked before the save and the start, so a refused departure has no effect on the running
    // expedition or on the stored game.
    if (RunIsOn(*player)) {
        Console::Refuse("远征进行中，无法出发!");
        return;
    }
    Client::ClientCore::Instance().SavePlayerData();
    // StartArea answers with an error text, and an empty text means it started. The save above has
    // already been made when this fails.
    if (const std::string error = Base::Expedition::StartArea(areaId, -1); !error.empty())
        Fail(Common::StrFormat("无法开始区域 {0}: {1}", areaId, error));
}

}  // namespace

std::string WeatherGodReport() {
    // The map sorts its keys, so the order in which warzones first appear in the table is kept in
    // a list beside it. Rows for warzones 2, 1, 2 give the block of 2 first, then the block of 1.
    std::vector<int32_t> order;
    std::map<int32_t, std::vector<const Config::WeatherConfig*>> groups;
    Config::ConfigManager<Config::WeatherConfig>::Instance().Foreach([&](const Config::WeatherConfig& row) {
        // This test has to come before the next line, because groups[...] creates the key and the
        // warzone would then never be added to the order.
        if (!groups.count(row.requireWarzoneId)) order.push_back(row.requireWarzoneId);
        groups[row.requireWarzoneId].push_back(&row);
    });
    std::string text;
    for (int32_t warzone : order) {
        auto& rows = groups[warzone];
        text += Common::StrFormat("战区：{0} Count={1}\r\n", warzone, rows.size());
        // The sort is stable so that rows of equal rarity keep their table order. A warzone with
        // rarities 3, 1, 3 prints Count=3, then the row of rarity 1, then the two of rarity 3 as
        // they stood in the table.
        std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->rare < b->rare; });
        for (const auto* row : rows) text += Common::StrFormat("[{0}]{1}", row->rare, row->Name);
        text += "\r\n";
    }
    return text;
}

// The first text is the name by which the console invokes the action, so it must be distinct; the
// last two are for display. An empty category puts the action in the console's default group.
void DebugConsoleOptions::RegisterProgressActions() {
    using O = DebugConsoleOptions;
    AddAction("NewbieGuideMission", &O::NewbieGuideMission, "调试", "新手关");
    AddAction("TestMission", &O::TestMission, "调试", "测试关");
    AddAction("NewbieMission2", &O::NewbieMission2, "调试", "进阶新手关");
    AddAction("TempTest", &O::TempTest, "调试", "临时测试");
    AddAction("EnableTestMode", &O::EnableTestMode, "", "Toggle测试关卡");
    AddAction("GenerateBuilding", &O::GenerateBuilding, "", "生成建筑物");
    AddAction("AddWorldEvent", &O::AddWorldEvent, "", "添加事件");
    AddAction("TriggerStoryEvent", &O::TriggerStoryEvent, "", "触发事件");
    AddAction("CompleteMainTask", &O::CompleteMainTask, "", "完成主线");
    AddAction("CompleteInputMainTask", &O::CompleteInputMainTask, "", "完成输入主线");
    AddAction("CompleteAllWarzone", &O::CompleteAllWarzone, "战区", "完成所有战区");
    AddAction("CompleteNewbie", &O::CompleteNewbie, "", "完成新手");
    AddAction("CleanNewbie", &O::CleanNewbie, "", "重置新手");
    AddAction("ForceNewDay", &O::ForceNewDay, "", "强制NewDay");
    AddAction("ForceRefreshCatShop", &O::ForceRefreshCatShop, "", "强制刷新钻石商店");
    AddAction("ClearRewardCode", &O::ClearRewardCode, "", "清空激活码");
    AddAction("AddOneTask", &O::AddOneTask, "任务", "增加指定任务");
    AddAction("CompletedAllTask", &O::CompletedAllTask, "任务", "完成计时任务");
    AddAction("RefreshTavernTime", &O::RefreshTavernTime, "酒馆", "刷新酒馆时间");
    AddAction("RefreshCart", &O::RefreshCart, "刷新", "刷新马车");
    AddAction("RefreshSpCart", &O::RefreshSpCart, "刷新", "刷新特殊马车");
    AddAction("RefreshHQBattle", &O::RefreshHQBattle, "刷新", "刷新阵地");
    AddAction("RecoveryChessBattle", &O::RecoveryChessBattle, "阵地战", "回复体力");
    // With both the category and the display name empty, the window lists this one in the default
    // group under its registered name, ShowConfigTest.
    AddAction("ShowConfigTest", &O::ShowConfigTest, "", "");
}

// Follows the same pattern as RegisterProgressActions. The group shown in the console comes from
// the category text and not from the method doing the registering, so these actions share groups
// such as 调试 with the ones above.
void DebugConsoleOptions::RegisterBattleScreenAndReplayActions() {
    using O = DebugConsoleOptions;
    AddAction("KillAll", &O::KillAll, "战斗", "秒杀");
    AddAction("ChangeGod", &O::ChangeGod, "", "切换神祇");
    AddAction("ForceWarzoneWin", &O::ForceWarzoneWin, "", "强制攻击力变满");
    AddAction("GodConfigLst", &O::GodConfigLst, "调试", "神祇配置");
    AddAction("OpenBook", &O::OpenBook, "调试", "打开图鉴");
    AddAction("OpenOtherBook", &O::OpenOtherBook, "调试", "打开敌人图鉴");
    AddAction("OpenMonsterLst", &O::OpenMonsterLst, "调试", "打开怪物列表");
    AddAction("OpenUnUsedMonsterLst", &O::OpenUnUsedMonsterLst, "调试", "打开未使用怪物列表");
    AddAction("OpenCreateRole", &O::OpenCreateRole, "调试", "打开创角");
    AddAction("OpenRank", &O::OpenRank, "调试", "打开排行榜");
    AddAction("BattleReplayWeb", &O::BattleReplayWeb, "战报", "查看战报");
    AddAction("SaveReplay", &O::SaveReplay, "战斗", "保存回放");
    AddAction("StartReplay", &O::StartReplay, "战斗", "开始回放");
}

// ------------------------------------------------------------------ progress

void DebugConsoleOptions::NewbieGuideMission() { StartTestArea(kNewbieArea); }
void DebugConsoleOptions::TestMission() { StartTestArea(kTestArea); }
void DebugConsoleOptions::NewbieMission2() { StartTestArea(kNewbieArea2); }
void DebugConsoleOptions::TempTest() {}

void DebugConsoleOptions::EnableTestMode() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // A toggle: running the action a second time restores the earlier value.
    player->testMissionMode = !player->testMissionMode;
    if (!player->testMissionMode) return;
    // The area panel may not have been made yet. Then there is no list to refresh, and the flag
    // set above is the whole effect.
    auto* areas = Client::UIManager::Instance().GetCachedPanel<Client::AreaSelectPanel>(Client::UIPanelType::AreaSelectPanel);
    if (areas) areas->RefreshCampaignLst();
}

void DebugConsoleOptions::GenerateBuilding() {}

void DebugConsoleOptions::AddWorldEvent() {
    auto world = Console::NeedStageRun();
    if (!world) return;
    // Goes over all buildings of the run, skipping empty slots. Each further run of the action
    // calls AddTriggerEvent on them again.
    for (const auto& building : world->buildingData.buildings)
        if (building) building->AddTriggerEvent(kTestWorldEvent);
}

void DebugConsoleOptions::TriggerStoryEvent() {
    if (auto* player = Console::NeedPlayer()) player->CompleteEvent(kFirstStoryEvent);
}

void DebugConsoleOptions::CompleteMainTask() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // The open tasks are collected first and completed afterwards, so the effects of CompleteEvent
    // do not run in the middle of the table walk. Completion is therefore judged once, before the
    // first task is completed, and not again between calls.
    std::vector<int32_t> open;
    Config::ConfigManager<Config::StoryTaskConfig>::Instance().Foreach([&](const Config::StoryTaskConfig& row) {
        if (!player->IsStoryComplete(row.ID)) open.push_back(row.ID);
    });
    for (int32_t id : open) player->CompleteEvent(id);
}

void DebugConsoleOptions::CompleteInputMainTask() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Fail ends the action, so an id without a row does not reach CompleteEvent. A task that is
    // already complete passes this line and is then left alone without a message.
    if (!Config::GetConfig<Config::StoryTaskConfig>(InputStoryId)) Fail(Common::StrFormat("没有剧情任务 {0}", InputStoryId));
    if (!player->IsStoryComplete(InputStoryId)) player->CompleteEvent(InputStoryId);
}

void DebugConsoleOptions::CompleteAllWarzone() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // The ids are copied out before any warzone is completed, as in CompleteMainTask. No
    // completion check is made here, so finished warzones get the call as well.
    std::vector<int32_t> ids;
    Config::ConfigManager<Config::WarzoneConfig>::Instance().Foreach([&](const Config::WarzoneConfig& row) { ids.push_back(row.ID); });
    for (int32_t id : ids) player->CompleteWarzone(id);
}

void DebugConsoleOptions::CompleteNewbie() {
    // The global data may not exist yet. Existing data is kept, so only jumpGuide changes, in
    // contrast to CleanNewbie, which replaces the object.
    if (!Base::MainGame::globalData) Base::MainGame::globalData = std::make_shared<Base::GlobalSaveData>();
    Base::MainGame::globalData->jumpGuide = true;
    // The flag lives in the global data and not in the player's game, so it is written here at
    // once and needs no player.
    Client::ClientCore::Instance().SaveGlobalData();
}

void DebugConsoleOptions::CleanNewbie() {
    // Puts a fresh object in place of the old one: not just jumpGuide but every other field of the
    // global data returns to its default, and the next line stores that.
    Base::MainGame::globalData = std::make_shared<Base::GlobalSaveData>();
    Client::ClientCore::Instance().SaveGlobalData();
}

void DebugConsoleOptions::ForceNewDay() {
    if (auto* player = Console::NeedPlayer()) player->ForceNewDay();
}

void DebugConsoleOptions::ForceRefreshCatShop() {
    if (auto* player = Console::NeedPlayer()) player->RefreshCatGoodsLst();
}

void DebugConsoleOptions::ClearRewardCode() {
    auto* player = Console::NeedPlayer();
    // Players without this record have no used codes to forget, so the action ends without a
    // message.
    if (player && player->easyStill) player->easyStill->usedRewardCodeLst.clear();
}

void DebugConsoleOptions::AddOneTask() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Two different failures are told apart: an id without a row is an error that stops the
    // action, while a valid task that GenerateGuildTask turns down is a refusal with a hint.
    if (!Config::GetConfig<Config::GuildTaskConfig>(InputTaskId)) Fail(Common::StrFormat("没有公会任务 {0}", InputTaskId));
    if (!player->GenerateGuildTask(InputTaskId)) Console::Refuse(Common::StrFormat("公会任务 {0} 未能加入", InputTaskId));
}

// Only tasks under way have a timer: an offered task is passed over; a running one without its
// timer stops the action (those before it keep their change).
void DebugConsoleOptions::CompletedAllTask() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Taken by reference, so that the new start time lands in the player's data and not in a copy.
    auto& timers = player->GetCounterDownData().GuildTaskCounterDownLst;
    for (const auto& task : player->guildTaskLst) {
        if (!task || task->State != Base::ETaskState::Accept) continue;
        // Tasks and timers are separate lists joined by the guid, so their positions need not
        // agree.
        auto timer = std::find_if(timers.begin(), timers.end(), [&](const Base::GuildTaskCounterDown& t) { return t.TaskGuid == task->guid; });
        // Fail must not return here, because the next line writes through the iterator.
        if (timer == timers.end()) Fail("公会任务没有计时: " + task->guid);
        // Moves the timer's start back to zero and leaves the task itself in the Accept state;
        // finishing it is left to the code that reads the timer.
        timer->StartTime = 0;
    }
}

// Sets the next update to the present tick, which makes the refresh due. The tavern's contents are
// not changed by this call itself.
void DebugConsoleOptions::RefreshTavernTime() {
    if (auto* player = Console::NeedPlayer())
        player->GetCounterDownData().NextTavernUpdateTime = Base::TimeManager::Instance().GetCurrentTimeTick();
}

// The cart has no timer of its own here: this button moves the same tavern time as
// RefreshTavernTime.
void DebugConsoleOptions::RefreshCart() { RefreshTavernTime(); }

void DebugConsoleOptions::RefreshSpCart() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // These calls generate the special carts right away, where RefreshCart only makes an update
    // due.
    Base::Tavern::GenerateScoreTradeCart(*player);
    Base::Tavern::GenerateGemCart(*player);
    Base::Tavern::GenerateCraftCart(*player);
    Base::Tavern::GenerateOpenSlot(*player);
    Base::Tavern::GenerateTalentCart(*player);
}

void DebugConsoleOptions::RefreshHQBattle() {
    if (auto* player = Console::NeedPlayer()) Base::Chess::RefreshChessTargetLst(*player);
}

void DebugConsoleOptions::RecoveryChessBattle() {
    auto* player = Console::NeedPlayer();
    // Without chess data nothing is written and nothing is said.
    if (player && player->chessData) player->chessData->hpRate = kFullHealth;
}

// Sends the message and nothing more; what appears depends on who listens for it.
void DebugConsoleOptions::ShowConfigTest() { Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ShowConfigTest); }

// ------------------------------------------------------------------ battle

// The battle ends as the player's win through the field's own end, so that it is written back once
// and the battle stops (a write-back beside a running battle would be followed by the real one).
void DebugConsoleOptions::KillAll() {
    // Called without the flag, so a battle already marked as ended is refused and is not ended a
    // second time.
    auto field = NeedBattle();
    if (!field) return;
    field->BattleEnd(Base::EBattleTeamType::Defender);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::BattleEnd, Base::MsgParam::Of(Base::EBattleTeamType::Attacker));
}

void DebugConsoleOptions::ChangeGod() {
    auto field = NeedBattle();
    if (!field) return;
    // The gods are rows of the weather table. The id is checked before the field is touched, and
    // after the battle check, so outside a battle a wrong id is reported as a missing battle.
    if (!Config::GetConfig<Config::WeatherConfig>(InputGodEventId)) Fail(Common::StrFormat("没有神祇 {0}", InputGodEventId));
    field->ChangeWeather(InputGodEventId);
}

void DebugConsoleOptions::ForceWarzoneWin() {
    auto* war = Client::WarClient::TryInstance();
    // The client, its manager, the current battle and its attacker can each be missing. All four
    // cases lead to the single refusal below.
    auto battle = war && war->warManager ? war->warManager->GetCurBattleInfo() : nullptr;
    if (!battle || !battle->attacker) {
        Console::Refuse("没有进行中的战争");
        return;
    }
    // Raises the attacker's attack value and leaves the war running; the outcome is still decided
    // by the war itself.
    battle->attacker->warBattleData.attack = kForcedAttack;
}

void DebugConsoleOptions::GodConfigLst() { Base::DebugInfo::Log(WeatherGodReport()); }

// ------------------------------------------------------------------ screens

void DebugConsoleOptions::OpenBook() { OpenUnitBook(Config::ProfessionConfigManager::Instance().GetBookProfessionConfigLst()); }
void DebugConsoleOptions::OpenOtherBook() { OpenBook(); }
void DebugConsoleOptions::OpenMonsterLst() { OpenUnitBook(Config::ProfessionConfigManager::Instance().GetEnemyProfessionConfigLst()); }
// Uses the same screen as OpenMonsterLst, so comparing the two lists shows which enemies the
// enabled story stages can field.
void DebugConsoleOptions::OpenUnUsedMonsterLst() { OpenUnitBook(UnusedEnemyProfessions()); }

void DebugConsoleOptions::OpenCreateRole() {
    // The player is needed as a condition only; the panel is not given the pointer.
    if (!Console::NeedPlayer()) return;
    Client::UIManager::Instance().OpenPanel(Client::UIPanelType::CreateRolePanel, Client::CreateRoleOption{true});
}

void DebugConsoleOptions::OpenRank() { Client::UIManager::Instance().OpenPanel(Client::UIPanelType::RankListPanel); }

void DebugConsoleOptions::MonsterDebug(int32_t) {}

// ------------------------------------------------------------------ replays

void DebugConsoleOptions::BattleReplayWeb() {
    // Runs in three steps: the version is typed, the replays of that version are requested, and
    // the panel opens when the reply is in. The callbacks capture nothing, so they do not depend
    // on this container still existing.
    Client::GameHelper::ShowInputText([](const std::string& version) {
        Client::NetClientHelper::GetBattleReplayLst(version, [](const std::vector<Client::ServerReplay>& received) {
            std::vector<Client::BattleReplayDataPtr> list;
            for (const auto& replay : received)
                if (auto entry = Client::ReadServerReplay(replay)) list.push_back(entry);
            // Tested on the entries that could be read, not on the reply. Three replays with one
            // unreadable open a list of two; a reply with none readable gives the same hint as an
            // empty one.
            if (list.empty()) {
                Client::GameHelper::ShowHint("暂无作战经历!");
                return;
            }
            Client::UIManager::Instance().OpenPanel(Client::UIPanelType::BattleReplayLstPanel, list);
        });
    }, kVersionChars, "输入版本", "");
}

void DebugConsoleOptions::SaveReplay() {
    // An ended battle will do here, so a replay can be saved after the result is known.
    if (!NeedBattle(true)) return;
    // The instance is not tested again because NeedBattle got its field from that same instance.
    Client::CellBattleFieldClient::TryInstance()->SaveReplay();
}

// The replay leaves the current scene: the game is saved first.
void DebugConsoleOptions::StartReplay() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // The save belongs to leaving the scene, so it is made when there is a replay to leave for.
    if (player->replayData) Client::ClientCore::Instance().SavePlayerData();
    Client::ClientCore::Instance().StartReplay(player->replayData);
}

}  // namespace Varnok::Devtools
