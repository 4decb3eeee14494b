// The war between teams of war leaders: rounds of battles, each a duel of hand cards, a luck
// roulette before every action and an exchange of attacks phase by phase. The war scene drives it
// one attack action at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "defs/OlderModeEnums.h"
#include "defs/WorldEnums.h"
#include "player/LeaderData.h"

namespace Varnok::Config {
struct WarUnitConfig;
}

namespace Varnok::Base {

enum class EWarOperation : int32_t { Normal = 0, Defense = 1, ForceAttack = 2, Speed = 3 };
enum class EWarBattlePhase : int32_t { Duel = 0, Battle = 1, Retreat = 2 };
enum class EWarBattleResult : int32_t { None = 0, AttackerWin = 1, DefenderWin = 2 };
enum class EWarTeamDamageType : int32_t { Normal = 0, FullLucky = 1, LeaderKill = 2 };
// Outcomes of the roulette: negative ones favour the attacker, positive ones the defender.
enum class ELuckyType : int32_t {
    Attacker_Up = -3,
    Attacker_Middle = -2,
    Attacker_Small = -1,
    None = 0,
    Defender_Small = 1,
    Defender_Middle = 2,
    Defender_Up = 3,
};

// A hand card.
struct WarOperation {
    EWarOperation warOperation = EWarOperation::Normal;
    int32_t value = 0;  // 0..10
    bool operator==(const WarOperation&) const = default;
};

// The fighting values of one team for one battle.
struct WarBattleData {
    static constexpr int32_t MaxLuckyPoint = 20;

    int32_t hp = 0;  // all soldiers' HP pooled
    int32_t leaderHp = 0;
    int32_t hpPerUnit = 0;
    int32_t attack = 0;  // one soldier's
    int32_t leaderAttack = 0;
    int32_t energyAdd = 0;        // luck per soldier lost
    int32_t energyAttackAdd = 0;  // luck per soldier at each own action
    int32_t totalMaxHP = 0;
    int32_t luckyPoint = 0;

    // From level 1 of the leader's war unit row; throws std::out_of_range without one.
    static WarBattleData FromLeader(const LeaderData& leader);
    // Soldiers alive: a partly damaged one still counts.
    int32_t GetCount() const;
    int32_t GetTotalCurHP() const;
    int32_t GetPower() const;
    bool IsDefeat() const { return hp <= 0 && leaderHp <= 0; }
    // The soldiers absorb what they can unless the hit kills the leader; the rest goes to the leader.
    void BeDamage(int32_t damage, bool isKillLeader);
    // Raises WarTeam_LuckyChange (p1 = the change).
    void LuckyValueChange(int32_t luckyValue);
};

class WarTeam {
public:
    WarTeam(LeaderPtr leader, EBattleTeamType type, int32_t index);

    EBattleTeamType teamType = EBattleTeamType::Attacker;
    int32_t force = 0;  // morale; a team at 0 or less drops out at the end of a round
    int32_t maxForce = 0;
    WarBattleData warBattleData;
    int32_t index = 0;
    int32_t battleTimeCurRound = 0;
    LeaderPtr leaderData;

    std::string name() const;
    int32_t configId() const;
    const Config::WarUnitConfig* GetConfig() const;
    EWarUnitType GetWarUnitType() const;
    bool IsAlive() const { return force > 0; }
    bool IsFullLucky() const { return warBattleData.luckyPoint >= WarBattleData::MaxLuckyPoint; }
    // Full HP and no luck again; force back to the soldiers' morale.
    void GenerateBattleData();
    // Raises WarTeam_UnitDown (p1 the team as WarTeam*, p2 soldiers lost), WarTeam_LeaderDown (p1)
    // and WarTeam_HPChange (p1, p2 damage, p3 EWarTeamDamageType) as the hit changes the team.
    void BeDamage(int32_t damage, EWarTeamDamageType type);

private:
    mutable const Config::WarUnitConfig* config_ = nullptr;
};
using WarTeamPtr = std::shared_ptr<WarTeam>;

// One side's duel parameters.
struct WarBattleEnvParam {
    float duelAttackRate = 0;
    float duelBeDamageRate = 0;
    int32_t retreatActionValue = 0;
    bool stealDuelAttack = false;
    float extraEnergyGet = 0;
};

// One segment of the luck bar.
struct LuckyBarData {
    ELuckyType LuckyType = ELuckyType::None;
    float start = 0;
    float end = 0;
    bool operator==(const LuckyBarData&) const = default;
};

struct WarBattleEnv {
    WarOperation attackerCard;
    WarOperation defenderCard;
    WarBattleEnvParam attackerParam;
    WarBattleEnvParam defenderParam;
    WarTeamPtr duelWinTeam;
    int32_t winPoint = 0;
    bool skipBattle = false;
    bool retreatFlag = false;
    std::vector<int32_t> luckyResultLst;
    std::vector<float> luckyRateLst;
    ELuckyType curLuckyResult = ELuckyType::None;
    std::vector<int32_t> luckyDetailRate{40, 14, 6};
    float luckyAttackRate = 0;

    // Row = a side's unit type, column = the other side's.
    static int32_t WeakLuckyAdd(EWarUnitType self, EWarUnitType other);
    static float LuckFactor(ELuckyType type);

    WarBattleEnvParam& GetEnvParam(EBattleTeamType type);
    const WarBattleEnvParam& GetParam(EBattleTeamType type) const;
    std::vector<LuckyBarData> GetLuckyBarDataLst() const;
};

class WarBattleInfo;

struct WarBattlePhase {
    EWarBattlePhase phase = EWarBattlePhase::Duel;
    std::vector<WarTeamPtr> attackOrders;
    int32_t index = 0;

    std::string GetName() const;
    bool IsUsedUp() const { return index >= static_cast<int32_t>(attackOrders.size()); }
    // The acting team's attack and the damage it deals to the target in this phase.
    int32_t GetFixedAttack(const WarBattleInfo& battle, const WarTeam& self) const;
    int32_t GetFixedDamage(const WarBattleInfo& battle, const WarTeam& self, const WarTeam& target) const;
    void AttackAction(WarBattleInfo& battle, WarTeam& self);
};

class WarBattleInfo {
public:
    // A new environment; the duel rule and whether it is hidden are drawn.
    explicit WarBattleInfo(WarTeamPtr defender);

    WarTeamPtr attacker;
    WarTeamPtr defender;
    WarBattleEnv env;
    EWarBattleResult result = EWarBattleResult::None;
    std::vector<WarBattlePhase> phaseLst;
    int32_t curPhase = 0;
    bool isLargeWin = true;
    bool isHidden = false;

    WarBattlePhase* GetCurPhase();
    const WarBattlePhase* GetCurPhase() const;
    const WarTeamPtr& GetEnemyTeam(const WarTeam& team) const { return &team == attacker.get() ? defender : attacker; }
    bool IsBattleEnd() const;
    // The team whose turn it is, or none when the phases are over.
    WarTeamPtr CurActor() const;

    // The duel of the two cards and the roulette's weights.
    void InitEnv();
    void GeneratePhase();
    // Before each action, in this order, for the team whose turn it is.
    void TrySetLuckyEnv();
    void AddLuckyEnv();
    void ApplyLuckyEnv();
    // One action of the current phase; true when the battle is over.
    bool DoPhase(bool& newPhase);
    // The three steps before the action and the action, as the war scene runs them.
    bool DoAction(bool& newPhase);

    static bool IsSelfLuckyTime(const WarTeam& team, ELuckyType luck);
    // Whether the outcome favours the team (+1), the other side (-1) or nobody (0).
    static int32_t Favour(const WarTeam& team, ELuckyType luck);

private:
    void InitTeamEnv(EBattleTeamType side, const WarOperation& own, const WarOperation& other);
    void InitRoundTable();
};
using WarBattleInfoPtr = std::shared_ptr<WarBattleInfo>;

class WarManager : public Singleton<WarManager> {
public:
    // Rounds without a decision before the war is called a draw: battles whose phases run out cost
    // no morale, so two sides that cannot beat each other would fight forever.
    static constexpr int32_t MaxRound = 100;

    // The player's war leaders. Until the player data registers them, a war has no leaders.
    using LeaderSource = std::function<std::vector<LeaderPtr>()>;
    static void SetLeaderSource(LeaderSource source);

    std::vector<WarTeamPtr> attackerTeam;
    std::vector<WarTeamPtr> defenderTeam;
    std::vector<WarBattleInfoPtr> battleInfoLst;
    std::vector<WarOperation> attackerHandCard;
    std::vector<WarOperation> defenderHandCard;
    std::vector<WarTeamPtr> selectTeamLst;
    int32_t battleIndex = 0;
    int32_t warzoneId = 0;
    int32_t round = 0;

    void Init() override;
    // The player's leaders attack; the defending side is the enemy guild's war leaders
    // (DefenderLeaders); then the first round.
    void Setup(int32_t warzoneId);
    // A defending team of that leader (tests and set-ups of their own call it before NewRound).
    WarTeamPtr AddDefender(LeaderPtr leader);
    // One leader for every leader row but the player's, leading the enemy guild's war units in
    // turn, at level 1 with full morale; none without enemy war units.
    static std::vector<LeaderPtr> DefenderLeaders();

    void NewRound();
    // The current battle, or none.
    WarBattleInfoPtr GetCurBattleInfo() const;
    // The player's chosen team attacks in the current battle.
    void SetAttacker(const WarTeamPtr& team);
    // The player's card at the index against a random card of the defender's hand; starts the
    // current battle. Throws std::out_of_range for a card or battle that does not exist.
    void SetPlayerOperation(int32_t index);
    void StartCurBattle();
    void CurBattleEnd();
    void NextBattle();
    // After the last battle of a round: true when the war has ended (WarBattle_BattleEnd raised).
    bool NextRound();
    EWarBattleResult CheckBattleResult();
    bool IsRoundOver() const { return battleIndex >= static_cast<int32_t>(battleInfoLst.size()); }

private:
    static void GenerateHand(std::vector<WarOperation>& hand);
    void GenerateBattleInfo();
};

}  // namespace Varnok::Base
