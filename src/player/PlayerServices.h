// The player data answering the seams the unit model, the card battle, the task manager and the
// tables left for it. RegisterPlayerServices() plugs them in at start-up; each reads the current
// player data at every call (it is replaced whole by a new game or a load), and with none current
// answers as the do-nothing defaults do.
//
// What the battle asks of the campaign world (the stage's light count, boss building, reward rate,
// the building's rewards and occupation) is left as the defaults here: the world derives from
// PlayerForBattle and registers its own when its stage runs exist.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattlePlayerServices.h"
#include "units/UnitPlayerServices.h"
#include "player/Task.h"

namespace Varnok::Config {
struct LeaderConfig;
struct TaskConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class PlayerData;

class PlayerForUnits : public IUnitPlayerServices {
public:
    bool HasPlayerState() const override;
    EquipList HeroEquipList() const override;
    void AddLogEvent(int32_t logActionType, const std::string& text) override;
    void AddGlobalReward(const std::shared_ptr<CommonReward>& reward) override;
};

class PlayerForBattle : public IBattlePlayerServices {
public:
    std::vector<int32_t> CompletedWarzoneLst() const override;
    std::vector<int32_t> SPStrategyCardLst() const override;
    std::vector<int32_t> StrategyCardLst() const override;
    std::vector<std::shared_ptr<Adventurer>> GuildMembers() const override;
    std::shared_ptr<Adventurer> ShipUnit() const override;
    int32_t AssistantId() const override;
    RoleDataPtr ChessHeroRole() const override;
    std::vector<RoleDataPtr> ChessRoles() const override;
    int32_t ItemCount(int32_t itemId) const override;
    void CostItem(int32_t itemId, int32_t count) override;
    bool RemoveMemberWithRetreat(const std::shared_ptr<Adventurer>& unit) override;
    RoleDataPtr EmbattleRole(const std::string& guid) const override;
    void MemberJoin(const std::shared_ptr<Adventurer>& unit) override;
    void RemoveSPStrategy(int32_t cardId) override;
    int32_t CurWorldScore() const override;
    void AddAreaCareer(int32_t battles, int32_t kills, int32_t bossRounds, int32_t battleRounds) override;
    int32_t TeamAdventureSkillLevel(int32_t adventureSkillId) const override;
    void CleanOneBattleModify() override;
    void CompleteWarzone(int32_t warzoneId) override;
    // A chess battle against one of the player's targets: its result applied to the chess data.
    void HQBattleEnd(EBattleTeamType loseTeam, CellBattleField& field) override;
};

// Registers the services above and the item caps' city attributes. The task manager sits above the
// player data; start-up hands it CurrentTaskList as its task list source.
void RegisterPlayerServices();
// The current player's task list, or none.
TaskList* CurrentTaskList();
// Puts every seam back to its do-nothing default.
void UnregisterPlayerServices();

namespace Utils {
// The leader's model for the current player's portrait.
std::string LeaderModelName(const Config::LeaderConfig& leader);
// The random tasks the current player's completed story tasks open.
std::vector<const Config::TaskConfig*> CanGenerateRandomTasks();
}  // namespace Utils

}  // namespace Varnok::Base
