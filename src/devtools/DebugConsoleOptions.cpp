/*
 * Builds the debug console's input fields and buttons and carries out the resource and roster
 * shortcuts behind them. On start-up of a developer build one container is made, kept in a
 * process-wide slot and handed to the console, and its constructor registers the options. A
 * pressed button goes through the wrapper made in AddAction to a member function, which first
 * fetches the current game, the stage run or the picked unit and then changes it, taking ids from
 * the container's input fields. Two ways of stopping run through the code: Refuse reports and
 * returns, so the caller must leave by itself, while Fail throws. Lookups and checks stand before
 * the first change, so that a stopped action leaves the game as it was.
 */
#include "devtools/DebugConsoleOptions.h"

#include <algorithm>
#include <stdexcept>

#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/home/RoleListPanel.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/GameConsts.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "config/StrategyConfig.h"
#include "core/DebugInfo.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "devtools/DebugConsoleChecks.h"
#include "devtools/DevBuild.h"
#include "platform/base/Format.h"
#include "platform/base/Preferences.h"
#include "platform/engine/Scene.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/Warehouse.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/Tavern.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Devtools {

// ------------------------------------------------------------------ the checks

namespace Console {

// The on-screen hint carries the bare text and only the log line gets the prefix. Control comes
// back to the caller, so each Need function passes a null on and the action has to test for it.
void Refuse(const std::string& why) {
    Client::GameHelper::ShowHint(why);
    Base::DebugInfo::Warning("调试台: " + why);
}

// Since this never returns, helpers may end in it without a return value and may dereference a row
// right after a failed-lookup test. It also unwinds out of nested helpers and lambdas, which
// Refuse cannot do.
void Fail(const std::string& why) { throw std::runtime_error("调试台: " + why); }

// The pointer is borrowed from MainGame::playerData, so use it within the action and do not store
// it.
Base::PlayerData* NeedPlayer() {
    auto* player = Base::MainGame::playerData.get();
    if (!player) Refuse("没有进行中的游戏");
    return player;
}

// The actions below use the result only as a yes or no; the points and blessings themselves are
// changed through the player data.
std::shared_ptr<Base::StageWorld> NeedStageRun() {
    auto world = Base::WorldPlayerServices().CurWorld();
    if (!world) Refuse("没有进行中的远征");
    return world;
}

// A panel that is not cached and a panel without a pick both end as a null unit, so one message
// covers the two cases.
std::shared_ptr<Base::Adventurer> NeedSelectedUnit() {
    auto* list = Client::UIManager::Instance().GetCachedPanel<Client::RoleListPanel>(Client::UIPanelType::RoleListPanel);
    auto unit = list ? list->selectedActor : nullptr;
    if (!unit) Refuse("请先在角色列表中选中一个角色");
    return unit;
}

}  // namespace Console

namespace {

using Console::Fail;

constexpr int32_t kGemItem = 30;
constexpr int32_t kGearItem = 43;
constexpr int32_t kExplorePointItem = 81;
constexpr int32_t kSearchExpItem = 57;
constexpr int32_t kScoreItem = 27;
constexpr int32_t kDebugProfession = 1001;
constexpr int32_t kGundamProfession = 1201;
// Goes to SetHPRate for live units and straight into hpRate for stored records, so both must read
// it on the same scale, where 50 is half.
constexpr int32_t kHalfHealth = 50;

// The slot is a local static, created on the first call, so it does not depend on the order in
// which globals are initialized. It is returned by reference because OnStartup assigns it and
// Reset empties it.
std::shared_ptr<DebugConsoleOptions>& CurrentSlot() {
    static std::shared_ptr<DebugConsoleOptions> current;
    return current;
}

// The reference points at the table's own row, not at a copy. An unknown id throws here, before
// the caller has built or added a unit.
const Config::ProfessionConfig& ProfessionRow(int32_t id) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(id);
    if (!row) Fail(Common::StrFormat("没有职业 {0}", id));
    return *row;
}

// Called before a reward or item list is made from a typed id, so an id without a row never
// reaches the player's stores.
void NeedItemRow(int32_t id) {
    if (!Config::ItemConfigManager::GetConfig(id)) Fail(Common::StrFormat("没有物品 {0}", id));
}

// A level-1 unit of rarity 1, hired, as the console makes every unit.
Base::AdventurerPtr NewUnit(const Config::ProfessionConfig& row) { return Base::Utils::GetAdventurer(row, 1, 1, true); }

// A unit that joins the player's guild.
Base::AdventurerPtr NewGuildUnit(const Config::ProfessionConfig& row) {
    auto unit = NewUnit(row);
    unit->isPlayerTeam = true;
    unit->SetGuild(Base::GameConsts::PlayerGuild);
    return unit;
}

// A new level-1 piece; rank -1 lets a temporary piece roll its rank and gives any other rank 0.
Base::EquipPtr NewEquipment(int32_t equipId, int32_t rank) {
    // The row is needed before the rank can be settled, because its modifyType decides what -1
    // means. With -1, an EquipTemp row passes -1 on to GenerateEquip and any other row passes 0;
    // an explicit rank such as 2 goes through unchanged for both.
    const auto* row = Config::EquipConfigManager::GetEquipConfig(equipId);
    if (!row) Fail(Common::StrFormat("没有装备 {0}", equipId));
    if (rank == -1 && row->modifyType != Base::EModifyType::EquipTemp) rank = 0;
    return Base::Utils::GenerateEquip(equipId, 1, rank);
}

// For the actions that write into scoreWarehouse directly. They send it once after their last
// write, so listeners run once and see the finished amounts.
void RaiseItemChange() { Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ItemChange); }

// Whether the player data keeps a record that PlayerData::UpdateCityRoleData would rewrite, looked
// at first so that a unit nobody keeps is refused before it changes.
bool HoldsRecordOf(const Base::PlayerData& player, const std::string& guid) {
    // Null records are skipped, so a list with empty places can be searched.
    const auto has = [&](const std::vector<Base::RoleDataPtr>& list) {
        return std::any_of(list.begin(), list.end(), [&](const Base::RoleDataPtr& r) { return r && r->guid == guid; });
    };
    if (has(player.cityRoleLst) || has(player.heroRoleLst)) return true;
    // The chess data is optional, so it is tested before its two lists are searched.
    if (player.chessData && (has(player.chessData->ownedChessRoleLst) || has(player.chessData->chessHeroLst))) return true;
    // This list holds units rather than records, so the guid is compared on the unit itself.
    return std::any_of(player.heroLst.begin(), player.heroLst.end(), [&](const Base::AdventurerPtr& h) { return h->guid == guid; });
}

// The barracks record of the unit; the action stops (nothing changed yet) when there is none.
Base::RoleDataPtr& BarracksRecord(Base::PlayerData& player, const Base::Adventurer& unit) {
    // Returns the list's own element, so that assigning to the result replaces the record in
    // place. Adding to or removing from cityRoleLst while the reference is held can leave it
    // dangling.
    for (auto& r : player.cityRoleLst)
        if (r && r->guid == unit.guid) return r;
    Fail("选中的角色不在兵营中: " + unit.guid);
}

}  // namespace

// ------------------------------------------------------------------ the container

bool DebugConsoleOptions::GetStoryJumpCheck() { return Common::Preferences::GetInt("storyJumpCheck", 0) == 1; }

// Stored as 1 or 0. The getter accepts exactly 1 as on, and a preference that was never written
// reads as 0, which is off.
void DebugConsoleOptions::SetStoryJumpCheck(bool on) { Common::Preferences::SetInt("storyJumpCheck", on ? 1 : 0); }

// Constructing the object only fills its own option list; the console shows it once OnStartup has
// registered it.
DebugConsoleOptions::DebugConsoleOptions() {
    RegisterInputs();
    RegisterResourceAndRosterActions();
    RegisterProgressActions();
    RegisterBattleScreenAndReplayActions();
}

void DebugConsoleOptions::OnStartup() {
    // Outside a developer build no container is made, so Current() gives null unless one was set
    // earlier. Callers of Current() have to allow for that.
    if (!IsDeveloperBuild()) return;
    // The slot is filled first and the same shared object is then registered. Reset later compares
    // the console's pointer with this one, so the two must be the same object. A second call puts
    // a new container in place of the first.
    CurrentSlot() = std::make_shared<DebugConsoleOptions>();
    Engine::DebugConsole::Get().Register(CurrentSlot());
}

void DebugConsoleOptions::OnStartupAfterFirstScene(Engine::SceneManager& scenes) {
    // The listener must know its own id to remove itself, but the id exists only after AddListener
    // returns. The shared int bridges that: the lambda copies the pointer while it still holds 0,
    // and the real id is written through it afterwards. The scene manager is captured by reference
    // and must outlive the listener.
    auto id = std::make_shared<int>(0);
    *id = scenes.sceneLoaded.AddListener([&scenes, id](Engine::Scene*, Engine::LoadMode) {
        // Once a process: the listener goes as soon as it has run.
        scenes.sceneLoaded.RemoveListener(*id);
        // A static function that needs none of the lambda's captures, so it can come after the
        // removal.
        OnStartup();
    });
}

// A non-owning pointer, null before start-up and after Reset.
DebugConsoleOptions* DebugConsoleOptions::Current() { return CurrentSlot().get(); }

void DebugConsoleOptions::Reset() {
    // The console is cleared only if it still shows this container; options registered by someone
    // else stay. The test needs the slot's pointer, so the slot is emptied afterwards.
    if (CurrentSlot() && Engine::DebugConsole::Get().options() == CurrentSlot().get()) Engine::DebugConsole::Get().Register(nullptr);
    CurrentSlot().reset();
}

void DebugConsoleOptions::AddAction(const std::string& name, void (DebugConsoleOptions::*run)(), const std::string& category,
                                 const std::string& displayName) {
    // The wrapper holds `this` and the member pointer, so it may run only while the container
    // lives. The build check sits inside the wrapper and is therefore made at each press, not once
    // at registration.
    Act(name, [this, run] {
        // The settings may have changed since start-up: a player's game never runs a shortcut.
        if (!IsDeveloperBuild()) return;
        (this->*run)();
    }, category, displayName);
}

void DebugConsoleOptions::RegisterInputs() {
    // Each field hands over the address of a member, so an action reads the value that stands
    // there when its button is pressed. The container must stay at its address while these fields
    // are registered.
    Field("TestSoldierCount", &TestSoldierCount, "Test");
    Field("TestMaxSoldierRank", &TestMaxSoldierRank, "Test");
    Field("InputTalentId", &InputTalentId, "Test");
    Field("InputProfession", &InputProfession, "Input");
    Field("InputGodEventId", &InputGodEventId, "Input");
    Field("InputItemId", &InputItemId, "Input");
    Field("InputEquipId", &InputEquipId, "Input");
    Field("InputStoryId", &InputStoryId, "Input");
    Field("EquipId", &EquipId, "装备");
    Field("bIsMission", &bIsMission, "装备");
    Field("bIsEquipment", &bIsEquipment, "装备");
    Field("InputTaskId", &InputTaskId, "任务");
    // This flag has no member behind it: reading and writing go through the two static functions
    // to the preferences, so it does not depend on the container's lifetime.
    Prop("storyJumpCheck", "bool", [] { return Engine::Value(GetStoryJumpCheck()); },
         [](const Engine::Value& v) { SetStoryJumpCheck(v.get<bool>()); }, "全局标志", "可重复播放剧情");
}

void DebugConsoleOptions::RegisterResourceAndRosterActions() {
    using O = DebugConsoleOptions;
    // The arguments are the option's name, the method, the category it is listed under and the
    // label shown.
    AddAction("AddMoney", &O::AddMoney, "队伍", "加钱");
    AddAction("AddGem", &O::AddGem, "队伍", "加钻");
    AddAction("AddItem", &O::AddItem, "队伍", "全物品");
    AddAction("AddGear", &O::AddGear, "局内", "获得零件");
    AddAction("AddExplorePoint", &O::AddExplorePoint, "局内", "增加攻略点");
    AddAction("AddSearchPoint", &O::AddSearchPoint, "局内", "增加搜索点");
    AddAction("AddEnginePoint", &O::AddEnginePoint, "局内", "增加工程点");
    AddAction("AddOneMissionEquip", &O::AddOneMissionEquip, "局内", "增加指定祝福");
    AddAction("AddOneMissionItem", &O::AddOneMissionItem, "局内", "增加指定物品");
    AddAction("AddGlobalItem", &O::AddGlobalItem, "基地", "增加全物品");
    AddAction("AddGoldItem", &O::AddGoldItem, "基地", "增加战功");
    AddAction("AddOneItem", &O::AddOneItem, "", "增加物品");
    AddAction("GetEquipment", &O::GetEquipment, "队伍", "获得装备");
    AddAction("GetAllEquipment", &O::GetAllEquipment, "队伍", "获得全装备");
    AddAction("CityEquipmentLevelUp", &O::CityEquipmentLevelUp, "装备", "City装备升级");
    AddAction("TestStrategyCard", &O::TestStrategyCard, "测试", "加计策卡");
    AddAction("AddWatchAdsTime", &O::AddWatchAdsTime, "", "增加观看次数");
    AddAction("AddSpecialItem", &O::AddSpecialItem, "", "物品测试");
    AddAction("AddCard", &O::AddCard, "队伍", "获得卡");

    AddAction("SetAllMembersHPRate", &O::SetAllMembersHPRate, "队伍", "设置全队半血");
    AddAction("SetAllCityRoleHPRate", &O::SetAllCityRoleHPRate, "队伍", "设置全兵营半血");
    AddAction("AllGuildMemberAddExp", &O::AllGuildMemberAddExp, "队伍", "所有人升级");
    AddAction("AddSelectedExp", &O::AddSelectedExp, "队伍", "选中升级");
    AddAction("GetAllProfession", &O::GetAllProfession, "队伍", "全职业");
    AddAction("GetAllNoGuildProfession", &O::GetAllNoGuildProfession, "", "全其他职业");
    // The label takes its number from the constant, giving 增加职业1001(调试者), so the label follows if
    // the constant changes.
    AddAction("AddProfession1001", &O::AddProfession1001, "", Common::StrFormat("增加职业{0}(调试者)", kDebugProfession));
    AddAction("GetOneProfession", &O::GetOneProfession, "", "获得一个职业");
    AddAction("AddProfessionIntoMission", &O::AddProfessionIntoMission, "", "增加职业");
    AddAction("AddTavernRole", &O::AddTavernRole, "", "酒馆加职业");
    AddAction("AddCityRole", &O::AddCityRole, "", "兵营加职业");
    AddAction("AddSelectedProfessionLevel", &O::AddSelectedProfessionLevel, "角色", "选中职业升级");
    AddAction("AddSelectedUnlockTalentPool", &O::AddSelectedUnlockTalentPool, "角色", "选中解锁天赋");
    AddAction("AddSelectedRoleExp", &O::AddSelectedRoleExp, "角色", "选中兵营升级");
    AddAction("ChangeSelectedRoleTalent", &O::ChangeSelectedRoleTalent, "角色", "选中兵营切换天赋");
    AddAction("ChangeSelectedRoleBreakup", &O::ChangeSelectedRoleBreakup, "角色", "选中兵营晋升");
    AddAction("AddSelectedActorEquipment", &O::AddSelectedActorEquipment, "装备", "选中增加装备");
    AddAction("RecoveryRoleStamina", &O::RecoveryRoleStamina, "角色", "回复角色体力");
    AddAction("AddGundam", &O::AddGundam, "", "增加高达");
    AddAction("AddTraveller", &O::AddTraveller, "", "增加旅人");
}

// ------------------------------------------------------------------ resources

void DebugConsoleOptions::AddMoney() {
    if (auto* player = Console::NeedPlayer()) player->GoldChange(10000);
}

void DebugConsoleOptions::AddGem() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(kGemItem, 100000);
    player->AddGlobalReward(reward);
}

void DebugConsoleOptions::AddItem() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // The rows are gathered first and given to the player in a single AddItems call, 100 of each.
    std::vector<Config::ItemKVP> items;
    for (const auto& row : Config::ItemConfigManager::Instance().id2ItemTable) items.emplace_back(row.ID, 100);
    player->AddItems(items);
}

// Gears are ship items: the ship's store holds them at home too.
void DebugConsoleOptions::AddGear() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    player->AddItems({Config::ItemKVP(kGearItem, 100)});
}

// Explore and engineering points and the run's blessings belong to a stage run: only while one is on.
void DebugConsoleOptions::AddExplorePoint() {
    auto* player = Console::NeedPlayer();
    // The run is looked for only when a game was found, so a missing game gives one message and
    // not two.
    if (!player || !Console::NeedStageRun()) return;
    player->AddOneItem(Config::ItemKVP(kExplorePointItem, 99));
}

void DebugConsoleOptions::AddSearchPoint() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    player->AddOneItem(Config::ItemKVP(kSearchExpItem, 5));
}

void DebugConsoleOptions::AddEnginePoint() {
    auto* player = Console::NeedPlayer();
    if (!player || !Console::NeedStageRun()) return;
    // A cost of -5 adds 5 points, so gaining goes through the same method as spending.
    player->CostEnginePoint(-5);
}

void DebugConsoleOptions::AddOneMissionEquip() {
    auto* player = Console::NeedPlayer();
    if (!player || !Console::NeedStageRun()) return;
    // An unknown InputEquipId throws while the argument is being made, so AddModify is then not
    // reached.
    player->AddModify(NewEquipment(InputEquipId, -1));
}

void DebugConsoleOptions::AddOneMissionItem() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // No stage run is asked for here, unlike in the blessing action above; only the item row must
    // exist.
    NeedItemRow(InputItemId);
    player->AddItems({Config::ItemKVP(InputItemId, 1)});
}

void DebugConsoleOptions::AddGlobalItem() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Only Score and CityItem rows qualify, and they go directly into the score warehouse; rows of
    // other types are passed over.
    for (const auto& row : Config::ItemConfigManager::Instance().id2ItemTable)
        if (row.Type == Base::ItemType::Score || row.Type == Base::ItemType::CityItem)
            player->scoreWarehouse->AddItem(Base::ItemData(row.ID, 5000));
    // Outside the loop, so it is sent once however many rows were added.
    RaiseItemChange();
}

void DebugConsoleOptions::AddGoldItem() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    player->scoreWarehouse->AddItem(Base::ItemData(kScoreItem, 10000));
    RaiseItemChange();
}

void DebugConsoleOptions::AddOneItem() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    NeedItemRow(InputItemId);
    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(InputItemId, 1);
    player->AddGlobalReward(reward);
}

void DebugConsoleOptions::GetEquipment() {
    // With rank -1 a temporary piece rolls its rank, while another piece comes at rank 0.
    if (auto* player = Console::NeedPlayer()) player->AddCityEquipment(NewEquipment(InputEquipId, -1));
}

void DebugConsoleOptions::GetAllEquipment() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Takes only the temporary pieces and fixes their rank at 3 instead of letting it roll, so
    // each run adds the same ranks. The pieces are new each time, and a second press adds a second
    // set.
    for (const auto& row : Config::EquipConfigManager::Instance().id2EquipmentTable)
        if (row.modifyType == Base::EModifyType::EquipTemp) player->AddCityEquipment(Base::Utils::GenerateEquip(row.ID, 1, 3));
}

void DebugConsoleOptions::CityEquipmentLevelUp() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    for (const auto& piece : player->cityEquipLst)
        if (piece) piece->LevelUp();
}

void DebugConsoleOptions::TestStrategyCard() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Ids are collected during the walk and the cards added after it, so AddStrategyCard does not
    // run inside the table's Foreach.
    std::vector<int32_t> ids;
    Config::ConfigManager<Config::StrategyConfig>::Instance().Foreach([&](const Config::StrategyConfig& row) {
        // Cards that are used automatically and rows with a negative rarity are left out; a rarity
        // of 0 still counts.
        if (!row.autoUse && row.rare >= 0) ids.push_back(row.ID);
    });
    for (int32_t id : ids) player->AddStrategyCard(id);
}

void DebugConsoleOptions::AddWatchAdsTime() {
    if (auto* player = Console::NeedPlayer()) player->watchAdsCount += 500;
}

void DebugConsoleOptions::AddSpecialItem() {}

// Which card rows a drawn card may be is not settled yet; with no candidate there is no card.
void DebugConsoleOptions::AddCard() {}

// ------------------------------------------------------------------ roster

void DebugConsoleOptions::SetAllMembersHPRate() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Health is kept in two places: live members take the rate through their setter, and the
    // records in the formation slots have the field written directly. A slot may be empty or have
    // no role, hence both tests.
    for (const auto& member : player->guildMembers()) member->SetHPRate(kHalfHealth);
    for (const auto& slot : player->EmbattleConfigs())
        if (slot && slot->role) slot->role->hpRate = kHalfHealth;
}

void DebugConsoleOptions::SetAllCityRoleHPRate() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // These are stored records, so the field is written directly and no live unit is involved.
    for (const auto& role : player->cityRoleLst)
        if (role) role->hpRate = kHalfHealth;
}

void DebugConsoleOptions::AllGuildMemberAddExp() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    for (const auto& member : player->guildMembers()) member->AddExp(10000);
}

void DebugConsoleOptions::AddSelectedExp() {
    // Changes the picked unit only and rewrites no record, in contrast to AddSelectedRoleExp,
    // which also replaces the barracks record.
    if (auto unit = Console::NeedSelectedUnit()) unit->AddExp(1000);
}

namespace {

// Every profession row that passes, as a new guild unit on the ship, with no event.
template <class Keep>
void JoinEveryProfession(Base::PlayerData& player, Keep keep) {
    // The units are appended to shipMembers directly instead of through MemberJoin, which is why
    // no join event is raised. Nothing looks for units already there, so running the action twice
    // gives two of each.
    for (const auto& row : Config::ProfessionConfigManager::Instance().id2ConfigTable)
        if (keep(row)) player.shipMembers.push_back(NewGuildUnit(row));
}

}  // namespace

void DebugConsoleOptions::GetAllProfession() {
    // This filter and the next action's split the table by GuildId, non-zero here and zero there,
    // so a row belongs to exactly one of them.
    if (auto* player = Console::NeedPlayer()) JoinEveryProfession(*player, [](const Config::ProfessionConfig& r) { return r.GuildId != 0; });
}

void DebugConsoleOptions::GetAllNoGuildProfession() {
    if (auto* player = Console::NeedPlayer()) JoinEveryProfession(*player, [](const Config::ProfessionConfig& r) { return r.GuildId == 0; });
}

void DebugConsoleOptions::AddProfession1001() {
    // Filtering by id means that a table without this row adds nothing and says nothing, whereas
    // ProfessionRow would throw.
    if (auto* player = Console::NeedPlayer()) JoinEveryProfession(*player, [](const Config::ProfessionConfig& r) { return r.ID == kDebugProfession; });
}

void DebugConsoleOptions::GetOneProfession() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // Takes the first row in table order that has a guild and leaves at once; if there is none,
    // nothing joins.
    for (const auto& row : Config::ProfessionConfigManager::Instance().id2ConfigTable)
        if (row.GuildId != 0) {
            auto unit = NewUnit(row);
            unit->SetGuild(Base::GameConsts::PlayerGuild);
            player->MemberJoin(unit, true);
            return;
        }
}

void DebugConsoleOptions::AddProfessionIntoMission() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // The typed id is resolved before the join, so an unknown profession throws with the roster
    // unchanged.
    player->MemberJoin(NewGuildUnit(ProfessionRow(InputProfession)), true);
}

void DebugConsoleOptions::AddTavernRole() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // The tavern list holds records, not units: each unit is made only to build its record and is
    // dropped at the end of the statement. Null rows in the random list are skipped.
    for (const auto* row : Config::ProfessionConfigManager::Instance().GetCampRandomProfessionLst())
        if (row) player->tavernRoleLst.push_back(std::make_shared<Base::SerializableRoleData>(*NewUnit(*row)));
}

void DebugConsoleOptions::AddCityRole() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // As in the tavern, only the record made from a temporary unit is kept.
    player->AddCityRole(std::make_shared<Base::SerializableRoleData>(*NewUnit(ProfessionRow(InputProfession))), false);
}

namespace {

// The picked unit changed and its record rewritten by PlayerData::UpdateCityRoleData; a unit that no
// record holds is refused before it changes.
template <class Change>
void ChangeRecordedUnit(Change change) {
    auto* player = Console::NeedPlayer();
    // Without a game the selection is not looked at, so a single message appears and the null unit
    // ends the action on the next line.
    auto unit = player ? Console::NeedSelectedUnit() : nullptr;
    if (!unit) return;
    if (!HoldsRecordOf(*player, unit->guid)) Fail("选中的角色没有记录: " + unit->guid);
    // The change comes before the update because the record is rewritten from the unit's current
    // state. If the change throws, the record is not touched.
    change(*unit);
    player->UpdateCityRoleData(*unit);
}

// The picked unit changed and its barracks record replaced by a new one made from it; a unit the
// barracks do not hold is refused before it changes.
template <class Change>
void ChangeBarracksUnit(Change change) {
    auto* player = Console::NeedPlayer();
    auto unit = player ? Console::NeedSelectedUnit() : nullptr;
    if (!unit) return;
    // Fetched before the change so that a unit outside the barracks is refused in time. The
    // reference is used again after the change, so a change passed in here must not add or remove
    // entries of cityRoleLst.
    auto& record = BarracksRecord(*player, *unit);
    change(*player, *unit);
    // Puts a new record into the same place of the list. Anyone still holding the old shared
    // record keeps the old values.
    record = std::make_shared<Base::SerializableRoleData>(*unit);
}

}  // namespace

void DebugConsoleOptions::AddSelectedProfessionLevel() {
    ChangeRecordedUnit([](Base::Adventurer& unit) { ++unit.professionLevel; });
}

void DebugConsoleOptions::AddSelectedUnlockTalentPool() {
    ChangeRecordedUnit([](Base::Adventurer& unit) {
        // A unit may have no talent pools. This return leaves only the lambda, so the caller still
        // rewrites the record, then from an unchanged unit.
        if (!unit.talentPoolLst) return;
        for (const auto& pool : *unit.talentPoolLst)
            if (pool)
                for (const auto& talent : pool->talentLst)
                    if (talent) talent->unlocked = true;
    });
}

void DebugConsoleOptions::AddSelectedRoleExp() {
    ChangeBarracksUnit([](Base::PlayerData&, Base::Adventurer& unit) { unit.AddExp(1000); });
}

void DebugConsoleOptions::ChangeSelectedRoleTalent() {
    // The input is copied into the lambda, which therefore needs no access to the container.
    ChangeBarracksUnit([talentId = InputTalentId](Base::PlayerData& player, Base::Adventurer& unit) {
        // A learned talent is the equipment row of its growth piece.
        if (!Config::EquipConfigManager::GetEquipConfig(talentId)) Fail(Common::StrFormat("没有天赋装备 {0}", talentId));
        // Both checks come before ChangeRoleTalent. A throw here also skips the record replacement
        // in ChangeBarracksUnit, so unit and record stay as they were.
        if (unit.AcquiredCards.empty()) Fail("选中的角色没有学会的天赋: " + unit.guid);
        player.ChangeRoleTalent(unit, talentId);
    });
}

void DebugConsoleOptions::ChangeSelectedRoleBreakup() {
    ChangeBarracksUnit([](Base::PlayerData&, Base::Adventurer& unit) { unit.BreakLevel(); });
}

void DebugConsoleOptions::AddSelectedActorEquipment() {
    // No game is asked for here: the piece goes onto the picked unit alone, and no stored record
    // is rewritten.
    auto unit = Console::NeedSelectedUnit();
    if (!unit) return;
    auto piece = NewEquipment(EquipId, -1);
    // With bIsEquipment off, the piece is given the lifetime of a whole expedition; with it on, it
    // keeps the lifetime GenerateEquip gave it. This is set before AddModify so that the piece is
    // complete when the unit receives it.
    if (!bIsEquipment) piece->lifeType = Base::EModifyLifeType::Mission_Bless;
    unit->AddModify(piece, bIsMission);
}

void DebugConsoleOptions::RecoveryRoleStamina() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    const int64_t now = Base::TimeManager::Instance().GetCurrentTimeTick();
    // The stamina values are not touched; the due time of the next recovery is moved to 24 hours
    // before now, so it already counts as passed. The hours become seconds first and then ticks,
    // the unit of the current time.
    player->GetCounterDownData().NextStaminaRecoveryTime = now - Base::Utils::SecondToTick(24 * Base::Utils::SecondsPerHour);
}

void DebugConsoleOptions::AddGundam() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // The shipped tables may hold no such unit: said, not an error of the developer's input.
    if (!Config::ProfessionConfigManager::Instance().GetConfig(kGundamProfession)) {
        // Refuse only reports, so the return after it is what keeps AddGundam from being called
        // without a row.
        Console::Refuse(Common::StrFormat("没有高达职业 {0}", kGundamProfession));
        return;
    }
    player->AddGundam(kGundamProfession);
}

void DebugConsoleOptions::AddTraveller() {
    auto* player = Console::NeedPlayer();
    if (!player) return;
    // One traveller of each of these three types; None, All and Count are left out of the list.
    for (auto type : {Base::ETravellerType::Task, Base::ETravellerType::Reward, Base::ETravellerType::Member})
        Base::Tavern::AddTraveller(*player, type);
}

}  // namespace Varnok::Devtools
