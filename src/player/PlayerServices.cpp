/*
 * Forwards requests from units, battles, tables and tasks to the current player data, and carries
 * battle results back into it. The adapter classes hold no state of their own: each call looks the
 * player up afresh, then reads a value or passes the change on. With no player, queries give an
 * empty, zero, false or otherwise neutral answer and changes are dropped. RegisterPlayerServices
 * has to run before other code can reach the player this way, and UnregisterPlayerServices undoes
 * it.
 */
#include "player/PlayerServices.h"

#include <limits>

#include "battle/BattleFieldManager.h"
#include "units/Adventurer.h"
#include "config/ItemConfig.h"
#include "config/LeaderConfig.h"
#include "config/TaskConfig.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
// The slot keeps ownership, so the pointer is for use within one call and must not be stored
// across a new game or a load.
PlayerData* Player() { return CurrentPlayerSlot().get(); }
}  // namespace

bool PlayerForUnits::HasPlayerState() const { return Player() != nullptr; }

// The list is a copy but its pointers are shared: changing a piece affects the player's gear,
// while adding or removing entries does not.
EquipList PlayerForUnits::HeroEquipList() const { return Player() ? Player()->heroEquipList : EquipList{}; }

void PlayerForUnits::AddLogEvent(int32_t logActionType, const std::string& text) {
    // The text is lost without a player, and PlayerData::AddLogEvent also drops it when the type
    // is -1.
    if (auto* p = Player()) p->AddLogEvent(logActionType, text);
}

void PlayerForUnits::AddGlobalReward(const std::shared_ptr<CommonReward>& reward) {
    if (auto* p = Player()) p->AddGlobalReward(reward);
}

std::vector<int32_t> PlayerForBattle::CompletedWarzoneLst() const {
    return Player() ? Player()->completedWarzoneLst : std::vector<int32_t>{};
}

std::vector<int32_t> PlayerForBattle::SPStrategyCardLst() const {
    return Player() ? Player()->spStrategyCardLst : std::vector<int32_t>{};
}

std::vector<int32_t> PlayerForBattle::StrategyCardLst() const {
    return Player() ? Player()->strategyCardLst : std::vector<int32_t>{};
}

// The vector is copied, so a battle can walk it while members leave the ship, yet the units in it
// are the live ones.
std::vector<std::shared_ptr<Adventurer>> PlayerForBattle::GuildMembers() const {
    return Player() ? Player()->shipMembers : AdventurerList{};
}

std::shared_ptr<Adventurer> PlayerForBattle::ShipUnit() const { return Player() ? Player()->HQActor : nullptr; }

int32_t PlayerForBattle::AssistantId() const {
    // The qualified call runs the interface's own default instead of repeating its value here.
    return Player() ? Player()->AssistantId : IBattlePlayerServices::AssistantId();
}

RoleDataPtr PlayerForBattle::ChessHeroRole() const {
    // Chess data is optional even when a player exists, so both are tested before the call.
    return Player() && Player()->chessData ? Player()->chessData->GetHeroActor() : nullptr;
}

std::vector<RoleDataPtr> PlayerForBattle::ChessRoles() const {
    return Player() && Player()->chessData ? Player()->chessData->ownedChessRoleLst : std::vector<RoleDataPtr>{};
}

int32_t PlayerForBattle::ItemCount(int32_t itemId) const {
    // Zero without a player makes any requirement of one or more items fail.
    return Player() ? Player()->GetItemCountTeamAndWarehouse(itemId) : 0;
}

// Nothing is returned, so a caller that must know whether the items are there has to ask ItemCount
// first.
void PlayerForBattle::CostItem(int32_t itemId, int32_t count) {
    if (auto* p = Player()) p->CostItem(itemId, count);
}

bool PlayerForBattle::RemoveMemberWithRetreat(const std::shared_ptr<Adventurer>& unit) {
    return Player() ? Player()->RemoveMemberWithRetreat(unit) : false;
}

RoleDataPtr PlayerForBattle::EmbattleRole(const std::string& guid) const {
    return Player() ? Player()->GetEmbattleActor(guid) : nullptr;
}

void PlayerForBattle::MemberJoin(const std::shared_ptr<Adventurer>& unit) {
    if (auto* p = Player()) p->MemberJoin(unit, false);
}

void PlayerForBattle::RemoveSPStrategy(int32_t cardId) {
    if (auto* p = Player()) p->RemoveSPStrategy(cardId);
}

int32_t PlayerForBattle::CurWorldScore() const {
    // Without a stage run the score is 1; a run's score comes from the campaign world.
    return 1;
}

void PlayerForBattle::AddAreaCareer(int32_t battles, int32_t kills, int32_t bossRounds, int32_t battleRounds) {
    auto* p = Player();
    if (!p) return;
    // The record is created on first use; after that the arguments are amounts to add, not new
    // totals: 4 battles plus 1 gives 5.
    if (!p->areaCareer) p->areaCareer = std::make_shared<AreaCareer>();
    p->areaCareer->battle += battles;
    p->areaCareer->kill += kills;
    p->areaCareer->bossRound += bossRounds;
    p->areaCareer->battleRound += battleRounds;
}

int32_t PlayerForBattle::TeamAdventureSkillLevel(int32_t adventureSkillId) const {
    return Player() ? Player()->GetTeamAdventureSkillLevel(adventureSkillId) : 0;
}

void PlayerForBattle::CleanOneBattleModify() {
    if (auto* p = Player()) p->CleanOneBattleModify();
}

// Finds which chess target the finished battle was fought over and applies the result to it. The
// flag passed on is true when the defending side lost.
void PlayerForBattle::HQBattleEnd(EBattleTeamType loseTeam, CellBattleField& /*field*/) {
    auto player = Player();
    const auto& settings = BattleFieldManager::Instance().settings;
    if (!player || !player->chessData || !settings || !settings->battleInitInfo) return;
    const auto& building = settings->battleInitInfo->battleBuilding;
    // Without this test a null building would match any target that has none.
    if (!building) return;
    for (const auto& target : player->chessData->chessTargetLst)
        if (target && target->building == building) {
            player->ApplyChessResult(target, loseTeam == EBattleTeamType::Defender);
            // Leaving at once gives one result per battle, and the loop never resumes over a list
            // that ApplyChessResult may have changed.
            return;
        }
    // The fixed target is in no list but is fought like the others.
    if (const auto fixed = player->chessData->fixedTarget; fixed && fixed->building == building)
        player->ApplyChessResult(fixed, loseTeam == EBattleTeamType::Defender);
}

void PlayerForBattle::CompleteWarzone(int32_t warzoneId) {
    if (auto* p = Player()) p->CompleteWarzone(warzoneId);
}

// The pointer leads into the player data itself and is good only until that is replaced, so ask
// again rather than keep it.
TaskList* CurrentTaskList() { return Player() ? &Player()->taskList : nullptr; }

void RegisterPlayerServices() {
    RegisterUnitPlayerServices(std::make_shared<PlayerForUnits>());
    RegisterBattlePlayerServices(std::make_shared<PlayerForBattle>());
    Config::ItemConfig::cityAttrSource = [](ECityAttr attr) {
        // Without a player the attribute reads as 2147483647, so a cap taken from it does not
        // limit anything.
        return Player() ? Player()->GetCityAttr(attr) : std::numeric_limits<int32_t>::max();
    };
}

// Null is the value that detaches a seam, so this mirrors the three assignments of
// RegisterPlayerServices.
void UnregisterPlayerServices() {
    RegisterUnitPlayerServices(nullptr);
    RegisterBattlePlayerServices(nullptr);
    Config::ItemConfig::cityAttrSource = nullptr;
}

std::string Utils::LeaderModelName(const Config::LeaderConfig& leader) {
    // An index of -1 tells GetModelName that no portrait has been chosen.
    return leader.GetModelName(Player() ? Player()->portraitIndex : -1);
}

std::vector<const Config::TaskConfig*> Utils::CanGenerateRandomTasks() {
    // A named constant lets both branches of the conditional be references, so the player's list
    // is not copied just to be read.
    static const std::vector<int32_t> none;
    return Config::TaskConfigManager::Instance().GetCanGenerateRandomList(Player() ? Player()->completedStoryLst : none);
}

}  // namespace Varnok::Base
