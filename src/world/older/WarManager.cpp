/*
 * Runs a war between two sides as rounds of single battles, one for each defending team. Setup
 * builds the teams and opens a round; for each battle the caller sets an attacker and then plays a
 * card, which fixes the luck table and the order of attacks. DoAction then plays one attack at a
 * time until it returns true, NextBattle settles the outcome and moves on, and NextRound either
 * deals a new round or ends the war. Battle state lives in the WarBattleInfo and its env, while
 * the teams carry force from the battle into the check at the end of the round. Progress is
 * announced through raised events.
 */
#include "world/older/WarManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "config/LeaderConfig.h"
#include "config/WarUnitConfig.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "world/older/WarDraws.h"
#include "world/older/WorldMapUtils.h"

namespace Varnok::Base {

namespace {

// Aimed past the soldiers straight at the leader, so it has to exceed any leader's HP to do what
// its name says.
constexpr int32_t kLeaderKillDamage = 999999;
constexpr int32_t kLeaderDownLuck = 10;
constexpr int32_t kHandSize = 5;
// Ten pairs make 20 attacks in the battle phase, each side taking every second one.
constexpr int32_t kBattlePairs = 10;
constexpr int32_t kWinnerForceLoss = 50;
constexpr int32_t kLoserForceLoss = 200;
// Luck weight each side starts with. With kNoneWeight an even match has 60 + 40 + 60 = 160, so no
// luck at all comes up in 40 / 160, a quarter of the draws.
constexpr int32_t kBaseLuck = 60;
constexpr float kNoneWeight = 40;
// The enemy guild, whose war units the defending leaders lead.
constexpr int32_t kEnemyGuild = 11;
// The leader row of the player's own first leader.
constexpr int32_t kPlayerLeaderRow = 1;


// A function-local static is created on first use, so a source can be registered regardless of the
// order in which other statics are set up.
WarManager::LeaderSource& LeaderSlot() {
    static WarManager::LeaderSource source;
    return source;
}

}  // namespace

// ---- battle data ----

WarBattleData WarBattleData::FromLeader(const LeaderData& leader) {
    const auto* unit = leader.GetWarUnitConfig();
    if (!unit) throw std::out_of_range("leader " + leader.name + " leads no war unit");
    const Config::WarUnitAttr& attr = unit->GetAttr(1);
    WarBattleData data;
    data.hpPerUnit = attr.hp;
    data.attack = attr.attack;
    data.energyAdd = attr.energyAdd;
    data.energyAttackAdd = attr.energyAttackAdd;
    // Soldiers are kept as one pool of HP: 20 soldiers with 5 HP each make 100. GetCount turns the
    // pool back into a number of soldiers.
    data.hp = leader.GetSoldierCount() * attr.hp;
    data.leaderAttack = leader.attack;
    data.leaderHp = leader.hp;
    data.totalMaxHP = data.hp + data.leaderHp;
    data.luckyPoint = 0;
    return data;
}

// Rounds up, so a wounded soldier still counts: 101 HP at 10 per soldier is 11. The check above
// the division also covers a unit with no HP, which would divide by zero.
int32_t WarBattleData::GetCount() const {
    if (hp <= 0 || hpPerUnit <= 0) return 0;
    return (hp + hpPerUnit - 1) / hpPerUnit;
}

// leaderHp can drop below 0 after a heavy hit, so it is cut at 0 here to keep it from eating into
// the soldiers' HP.
int32_t WarBattleData::GetTotalCurHP() const { return std::max(hp, 0) + std::max(leaderHp, 0); }

// Power shrinks with the losses. With attack 3, 11 soldiers and a living leader of attack 20 it is
// 3 * 11 + 20 = 53; once the leader is down it is 33.
int32_t WarBattleData::GetPower() const { return attack * GetCount() + (leaderHp > 0 ? leaderAttack : 0); }

// Soldiers shield the leader: with 30 HP of soldiers, damage 50 uses up the 30 and takes 20 from
// the leader. A leader kill skips the soldiers and leaves their pool unchanged.
void WarBattleData::BeDamage(int32_t damage, bool isKillLeader) {
    int32_t rest = damage;
    if (!isKillLeader && hp > 0) {
        const int32_t absorbed = std::min(rest, hp);
        hp -= absorbed;
        rest -= absorbed;
    }
    if (rest > 0) leaderHp -= rest;
}

void WarBattleData::LuckyValueChange(int32_t luckyValue) {
    luckyPoint += luckyValue;
    // The message carries the change and not the new total.
    Raise(EEvent::WarTeam_LuckyChange, MsgParam::Of(luckyValue));
}

// ---- teams ----

WarTeam::WarTeam(LeaderPtr leader, EBattleTeamType type, int32_t index_)
    : teamType(type), index(index_), leaderData(std::move(leader)) {
    // Has to come before GenerateBattleData, which dereferences the leader.
    if (!leaderData) throw std::invalid_argument("a war team needs a leader");
    GenerateBattleData();
}

// The number shown counts this round's battles, so the text changes after a battle and again at a
// new round.
std::string WarTeam::name() const { return Common::StrFormat("{0} (疲劳{1})", leaderData->TeamName(), battleTimeCurRound); }

int32_t WarTeam::configId() const { return leaderData->soldierData ? leaderData->soldierData->soldierId : 0; }

const Config::WarUnitConfig* WarTeam::GetConfig() const {
    // The row is looked up until it is found and then reused; a null result is tried again on the
    // next call.
    if (!config_) config_ = Config::WarUnitConfigManager::Instance().GetConfig(configId());
    return config_;
}

EWarUnitType WarTeam::GetWarUnitType() const {
    const auto* row = GetConfig();
    // A team without a unit row counts as Sword in the match-up table.
    return row ? row->warUnitType : EWarUnitType::Sword;
}

// Rebuilds the battle values from the leader: full soldiers, luck 0 and force back at the
// soldiers' morale. Any earlier change to these on the team is overwritten.
void WarTeam::GenerateBattleData() {
    warBattleData = WarBattleData::FromLeader(*leaderData);
    force = leaderData->soldierData ? leaderData->soldierData->morale : 0;
    maxForce = leaderData->maxMorale;
}

void WarTeam::BeDamage(int32_t damage, EWarTeamDamageType type) {
    // Counts are taken before and after the hit, so losses come from whole soldiers. At 10 HP
    // each, a drop from 101 to 75 goes from 11 to 8 and earns luck for 3; a scratch may earn none.
    const int32_t countBefore = warBattleData.GetCount();
    const bool leaderAliveBefore = warBattleData.leaderHp > 0;
    warBattleData.BeDamage(damage, type == EWarTeamDamageType::LeaderKill);
    const int32_t lost = countBefore - warBattleData.GetCount();
    if (lost != 0) {
        Raise(EEvent::WarTeam_UnitDown, MsgParam::Of(this, lost));
        warBattleData.LuckyValueChange(lost * warBattleData.energyAdd);
    }
    // True only for the hit that brings the leader down; later hits on a dead leader give no
    // second bonus.
    if (leaderAliveBefore != (warBattleData.leaderHp > 0)) {
        warBattleData.LuckyValueChange(kLeaderDownLuck);
        Raise(EEvent::WarTeam_LeaderDown, MsgParam::Of(this));
    }
    // Raised last and for every hit, even one of 0 damage, so listeners see the final HP and luck.
    Raise(EEvent::WarTeam_HPChange, MsgParam::Of(this, damage, type));
}

// ---- environment ----

int32_t WarBattleEnv::WeakLuckyAdd(EWarUnitType self, EWarUnitType other) {
    // Sword has the better of Bow, Bow of Magic, Magic of Sword.
    static constexpr int32_t table[3][3] = {{0, 10, 0}, {0, 0, 10}, {10, 0, 0}};
    const auto a = static_cast<int32_t>(self);
    const auto b = static_cast<int32_t>(other);
    // A type outside the table would read past its end, so it gets no bonus. The advantage runs
    // one way: table[0][1] is 10 while table[1][0] is 0.
    if (a < 0 || a > 2 || b < 0 || b > 2) return 0;
    return table[a][b];
}

// The sign tells the favoured side and is ignored here, so -3 and 3 both give 2.0. Favour decides
// whether the factor multiplies or divides.
float WarBattleEnv::LuckFactor(ELuckyType type) {
    switch (std::abs(static_cast<int32_t>(type))) {
        case 3: return 2.0f;
        case 2: return 1.5f;
        case 1: return 1.2f;
        default: return 1.0f;
    }
}

WarBattleEnvParam& WarBattleEnv::GetEnvParam(EBattleTeamType type) {
    return type == EBattleTeamType::Attacker ? attackerParam : defenderParam;
}

const WarBattleEnvParam& WarBattleEnv::GetParam(EBattleTeamType type) const {
    return type == EBattleTeamType::Attacker ? attackerParam : defenderParam;
}

// Turns the weights into neighbouring stretches of the range 0 to 1. Weights 1, 1, 2 give 0 to
// 0.25, 0.25 to 0.5 and 0.5 to 1, the same shares that WeightedIndex draws from. Without any
// weight the bars have no width.
std::vector<LuckyBarData> WarBattleEnv::GetLuckyBarDataLst() const {
    float total = 0;
    for (float w : luckyRateLst) total += w;
    std::vector<LuckyBarData> bars;
    float at = 0;
    for (std::size_t i = 0; i < luckyResultLst.size() && i < luckyRateLst.size(); ++i) {
        const float next = total > 0 ? at + luckyRateLst[i] / total : at;
        bars.push_back({static_cast<ELuckyType>(luckyResultLst[i]), at, next});
        at = next;
    }
    return bars;
}

// ---- phases ----

std::string WarBattlePhase::GetName() const {
    switch (phase) {
        case EWarBattlePhase::Duel: return "临阵";
        case EWarBattlePhase::Battle: return "战斗";
        case EWarBattlePhase::Retreat: return "撤退";
    }
    return {};
}

// Power 100 with a duel rate of -0.5 gives 50. Luck of strength 2 makes that 75 for the favoured
// side and 33 for the other, as the fraction is cut off. Outside the duel the card's rate has no
// effect.
int32_t WarBattlePhase::GetFixedAttack(const WarBattleInfo& battle, const WarTeam& self) const {
    const int32_t base = self.warBattleData.GetPower();
    float factor = 1;
    if (phase == EWarBattlePhase::Duel) factor = 1 + battle.env.GetParam(self.teamType).duelAttackRate;
    const ELuckyType luck = battle.env.curLuckyResult;
    const float c = WarBattleEnv::LuckFactor(luck);
    const int32_t favour = WarBattleInfo::Favour(self, luck);
    if (favour > 0) factor *= c;
    if (favour < 0) factor /= c;
    return static_cast<int32_t>(factor * static_cast<float>(base));
}

int32_t WarBattlePhase::GetFixedDamage(const WarBattleInfo& battle, const WarTeam& self, const WarTeam& target) const {
    const int32_t attack = GetFixedAttack(battle, self);
    float rate = 1;
    // The receiving side's card counts here, the attacker's own having been applied already:
    // attack 75 against a rate of 0.5 gives 112.
    if (phase == EWarBattlePhase::Duel) rate = 1 + battle.env.GetParam(target.teamType).duelBeDamageRate;
    return static_cast<int32_t>(static_cast<float>(attack) * rate);
}

void WarBattlePhase::AttackAction(WarBattleInfo& battle, WarTeam& self) {
    const WarTeamPtr target = battle.GetEnemyTeam(self);
    if (!target) return;
    int32_t damage = GetFixedDamage(battle, self, *target);
    if (battle.env.luckyAttackRate != 0) {
        const float rate = battle.env.luckyAttackRate;
        // Cleared before the hit so that the multiplier is used for a single attack. This branch
        // returns early, so such an attack does not also bring the duel's leader kill.
        battle.env.luckyAttackRate = 0;
        target->BeDamage(static_cast<int32_t>(static_cast<float>(damage) * rate), EWarTeamDamageType::FullLucky);
        return;
    }
    if (phase == EWarBattlePhase::Duel && WarBattleInfo::IsSelfLuckyTime(self, battle.env.curLuckyResult)) {
        target->BeDamage(kLeaderKillDamage, EWarTeamDamageType::LeaderKill);
        // After the leader kill the soldiers still take half the damage, for example 37 out of 75.
        damage /= 2;
    }
    target->BeDamage(damage, EWarTeamDamageType::Normal);
}

// ---- one battle ----

WarBattleInfo::WarBattleInfo(WarTeamPtr defender_) : defender(std::move(defender_)) {
    // Two draws per battle, in this order; an injected sequence has to supply both when the battle
    // is created.
    isLargeWin = WarDraws::Chance(0.5f);
    isHidden = WarDraws::Chance(0.2f);
}

WarBattlePhase* WarBattleInfo::GetCurPhase() {
    // Null before GeneratePhase and after the last phase. The pointer leads into phaseLst, so it
    // becomes invalid when the list is rebuilt.
    if (curPhase < 0 || curPhase >= static_cast<int32_t>(phaseLst.size())) return nullptr;
    return &phaseLst[static_cast<std::size_t>(curPhase)];
}

// The other overload changes nothing, and the result is const again, so the cast only saves
// writing the lookup twice.
const WarBattlePhase* WarBattleInfo::GetCurPhase() const { return const_cast<WarBattleInfo*>(this)->GetCurPhase(); }

bool WarBattleInfo::IsBattleEnd() const {
    // A side that has no team yet does not count as defeated.
    return (attacker && attacker->warBattleData.IsDefeat()) || (defender && defender->warBattleData.IsDefeat());
}

WarTeamPtr WarBattleInfo::CurActor() const {
    const WarBattlePhase* phase = GetCurPhase();
    if (!phase || phase->IsUsedUp()) return nullptr;
    return phase->attackOrders[static_cast<std::size_t>(phase->index)];
}

// Negative luck favours the attacker and positive luck the defender: -2 gives 1 for the attacking
// team and -1 for the defending one.
int32_t WarBattleInfo::Favour(const WarTeam& team, ELuckyType luck) {
    const auto v = static_cast<int32_t>(luck);
    if (v == 0) return 0;
    const bool forAttacker = v < 0;
    return forAttacker == (team.teamType == EBattleTeamType::Attacker) ? 1 : -1;
}

// Stricter than Favour: a single value per side counts, and other luck in the team's favour does
// not.
bool WarBattleInfo::IsSelfLuckyTime(const WarTeam& team, ELuckyType luck) {
    return team.teamType == EBattleTeamType::Attacker ? luck == ELuckyType::Attacker_Up
                                                      : luck == ELuckyType::Defender_Up;
}

// Writes only the values its card changes; Normal leaves the side's parameters as they are.
void WarBattleInfo::InitTeamEnv(EBattleTeamType side, const WarOperation& own, const WarOperation& other) {
    WarBattleEnvParam& p = env.GetEnvParam(side);
    switch (own.warOperation) {
        case EWarOperation::Normal: break;
        case EWarOperation::Defense:
            p.duelAttackRate = -0.5f;
            p.duelBeDamageRate = -0.2f;
            if (other.warOperation == EWarOperation::ForceAttack) p.stealDuelAttack = true;
            break;
        case EWarOperation::ForceAttack:
            p.duelAttackRate = 0.4f;
            p.duelBeDamageRate = 0.4f;
            break;
        case EWarOperation::Speed:
            p.duelBeDamageRate = 0.5f;
            p.extraEnergyGet = 0.5f;
            break;
    }
}

void WarBattleInfo::InitEnv() {
    if (!attacker || !defender) throw std::logic_error("a war battle starts with both teams");
    // Both sides are filled in before any stealing, because stealing reads the other side's rate.
    // Defense against ForceAttack ends at -0.5 + 0.4 = -0.1 for the defending card and 0 for the
    // other. Both cannot steal at once, as each would need the other to play ForceAttack.
    InitTeamEnv(EBattleTeamType::Attacker, env.attackerCard, env.defenderCard);
    InitTeamEnv(EBattleTeamType::Defender, env.defenderCard, env.attackerCard);
    if (env.attackerParam.stealDuelAttack) {
        env.attackerParam.duelAttackRate += env.defenderParam.duelAttackRate;
        env.defenderParam.duelAttackRate = 0;
    }
    if (env.defenderParam.stealDuelAttack) {
        env.defenderParam.duelAttackRate += env.attackerParam.duelAttackRate;
        env.attackerParam.duelAttackRate = 0;
    }
    const int32_t a = env.attackerCard.value;
    const int32_t d = env.defenderCard.value;
    if (a == d) {
        env.duelWinTeam = WarDraws::Chance(0.5f) ? attacker : defender;
        env.winPoint = 0;
    } else {
        const bool attackerLarger = a > d;
        // The larger card wins when isLargeWin is set, otherwise the smaller one. With 7 against 3
        // and isLargeWin false the defender wins, and winPoint is 4 either way.
        env.duelWinTeam = attackerLarger == isLargeWin ? attacker : defender;
        env.winPoint = std::abs(a - d);
    }
    // Comes last, since the table reads duelWinTeam and winPoint.
    InitRoundTable();
}

void WarBattleInfo::InitRoundTable() {
    std::vector<int32_t> outcomes{-3, -2, -1, 0, 1, 2, 3};
    const int32_t d = attacker->battleTimeCurRound - defender->battleTimeCurRound;
    // The limit of 2 leaves at least one outcome of each sign, so neither sum below is taken over
    // an empty set.
    for (int32_t i = 0; i < std::min(std::abs(d), 2); ++i) {
        if (d > 0) outcomes.pop_back();
        else outcomes.erase(outcomes.begin());
    }
    // Example: an attacking Sword against a Bow that also wins the duel by 4 points has 60 + 20 +
    // 40 = 120, while the defender stays at 60. With 40 for no luck the total is 220, so the
    // attacker is favoured in about 55 percent of the draws.
    int32_t attackerBase = kBaseLuck;
    int32_t defenderBase = kBaseLuck;
    const EWarUnitType at = attacker->GetWarUnitType();
    const EWarUnitType dt = defender->GetWarUnitType();
    if (at != dt) {
        attackerBase += 2 * WarBattleEnv::WeakLuckyAdd(at, dt);
        defenderBase += 2 * WarBattleEnv::WeakLuckyAdd(dt, at);
    }
    (env.duelWinTeam == attacker ? attackerBase : defenderBase) += 10 * env.winPoint;

    // Maps strengths 1 to 3 to positions 0 to 2. An outcome of 0 would give position -1, so both
    // loops below keep it away from here.
    auto detail = [&](int32_t c) { return env.luckyDetailRate[static_cast<std::size_t>(std::abs(c) - 1)]; };
    int32_t negativeSum = 0;
    int32_t positiveSum = 0;
    for (int32_t c : outcomes) (c < 0 ? negativeSum : positiveSum) += c != 0 ? detail(c) : 0;
    // Results and rates are filled in the same order, because a drawn index into one is used on
    // the other.
    env.luckyResultLst = outcomes;
    env.luckyRateLst.clear();
    // Each side's base is split in proportion to the detail rates, so its weights add up to the
    // base however many outcomes are left. If the rates were 3, 2 and 1, a base of 60 would split
    // into 30, 20 and 10.
    for (int32_t c : outcomes) {
        if (c == 0) env.luckyRateLst.push_back(kNoneWeight);
        else if (c < 0)
            env.luckyRateLst.push_back(static_cast<float>(attackerBase) * static_cast<float>(detail(c)) /
                                       static_cast<float>(negativeSum));
        else
            env.luckyRateLst.push_back(static_cast<float>(defenderBase) * static_cast<float>(detail(c)) /
                                       static_cast<float>(positiveSum));
    }
}

void WarBattleInfo::GeneratePhase() {
    phaseLst.clear();
    curPhase = 0;
    // The duel's winner strikes first in both the duel and the battle; without one the attacker
    // does.
    const WarTeamPtr first = env.duelWinTeam ? env.duelWinTeam : attacker;
    const WarTeamPtr second = first == attacker ? defender : attacker;
    WarBattlePhase duel;
    duel.phase = EWarBattlePhase::Duel;
    duel.attackOrders = {first, second};
    phaseLst.push_back(duel);
    if (!env.skipBattle) {
        WarBattlePhase battle;
        battle.phase = EWarBattlePhase::Battle;
        for (int32_t i = 0; i < kBattlePairs; ++i) {
            battle.attackOrders.push_back(first);
            battle.attackOrders.push_back(second);
        }
        phaseLst.push_back(battle);
    }
    if (env.retreatFlag) {
        WarBattlePhase retreat;
        retreat.phase = EWarBattlePhase::Retreat;
        // A difference of 0 or less gives a phase without attacks, which DoPhase passes over
        // without striking.
        const int32_t extra = env.attackerParam.retreatActionValue - env.defenderParam.retreatActionValue;
        for (int32_t i = 0; i < extra; ++i) retreat.attackOrders.push_back(attacker);
        phaseLst.push_back(retreat);
    }
}

void WarBattleInfo::TrySetLuckyEnv() {
    const int32_t i = WarDraws::WeightedIndex(env.luckyRateLst);
    // An empty or weightless table gives -1, which means no luck instead of an index.
    env.curLuckyResult = i < 0 ? ELuckyType::None : static_cast<ELuckyType>(env.luckyResultLst[static_cast<std::size_t>(i)]);
}

void WarBattleInfo::AddLuckyEnv() {
    // The team about to strike is the one that gains, so this has to run before DoPhase moves the
    // index on.
    const WarTeamPtr team = CurActor();
    if (!team) return;
    int32_t bonus = 0;
    if (Favour(*team, env.curLuckyResult) > 0) {
        switch (std::abs(static_cast<int32_t>(env.curLuckyResult))) {
            case 1: bonus = 2; break;
            case 2: bonus = 4; break;
            case 3: bonus = 10; break;
            default: break;
        }
    }
    const float extra = 1 + env.GetParam(team->teamType).extraEnergyGet;
    // With favourable luck of strength 2, energyAttackAdd 1, 11 soldiers and an extra rate of 0.5
    // the gain is 4 + 16 = 20, the 16.5 being cut to 16. The extra rate does not raise the bonus.
    const int32_t gain =
        bonus + static_cast<int32_t>(static_cast<float>(team->warBattleData.energyAttackAdd * team->warBattleData.GetCount()) * extra);
    if (gain != 0) team->warBattleData.LuckyValueChange(gain);
}

void WarBattleInfo::ApplyLuckyEnv() {
    const WarTeamPtr team = CurActor();
    if (!team || !team->IsFullLucky()) return;
    // Spends the whole store by subtracting it from itself, so listeners get the amount used up as
    // a negative change.
    team->warBattleData.LuckyValueChange(-team->warBattleData.luckyPoint);
    static const float rates[] = {2.0f, 3.0f, 5.0f};
    // Half of these attacks hit with double strength, 35 percent with triple and 15 percent with
    // fivefold; the average is 2.8.
    const int32_t i = WarDraws::WeightedIndex({0.5f, 0.35f, 0.15f});
    env.luckyAttackRate = rates[i < 0 ? 0 : i];
    Raise(EEvent::WarTeam_FullLuckyAttack, MsgParam::Of(team.get(), env.luckyAttackRate));
}

// Plays one attack and returns true when the battle is over. newPhase tells the caller that this
// call finished a phase.
bool WarBattleInfo::DoPhase(bool& newPhase) {
    newPhase = false;
    WarBattlePhase* phase = GetCurPhase();
    if (!phase) return true;
    if (!phase->IsUsedUp()) {
        const WarTeamPtr self = phase->attackOrders[static_cast<std::size_t>(phase->index)];
        phase->AttackAction(*this, *self);
        ++phase->index;
    }
    // Luck lasts for one action; it is cleared only now because the attack above still needed it.
    env.curLuckyResult = ELuckyType::None;
    if (result == EWarBattleResult::None) {
        // The attacker is checked first, so if both teams are down the defender wins. If every
        // phase runs out with both standing, the result stays None.
        if (attacker->warBattleData.IsDefeat()) result = EWarBattleResult::DefenderWin;
        else if (defender->warBattleData.IsDefeat()) result = EWarBattleResult::AttackerWin;
    }
    if (phase->IsUsedUp()) {
        ++curPhase;
        newPhase = true;
        Raise(EEvent::WarBattle_PhaseChange);
    }
    return curPhase >= static_cast<int32_t>(phaseLst.size()) || result != EWarBattleResult::None;
}

bool WarBattleInfo::DoAction(bool& newPhase) {
    // The order matters: the luck drawn here sets the gain, the gain may fill the store, and a
    // full store sets the multiplier for the attack that follows.
    TrySetLuckyEnv();
    AddLuckyEnv();
    ApplyLuckyEnv();
    return DoPhase(newPhase);
}

// ---- the war ----

void WarManager::SetLeaderSource(LeaderSource source) { LeaderSlot() = std::move(source); }

// Needed before Setup is used again, since Setup appends to the attacking teams instead of
// replacing them. With round at 0 the first NewRound makes it 1.
void WarManager::Init() {
    attackerTeam.clear();
    defenderTeam.clear();
    battleInfoLst.clear();
    attackerHandCard.clear();
    defenderHandCard.clear();
    selectTeamLst.clear();
    battleIndex = 0;
    round = 0;
}

std::vector<LeaderPtr> WarManager::DefenderLeaders() {
    std::vector<LeaderPtr> leaders;
    const auto units = Config::WarUnitConfigManager::GetUnitLst(kEnemyGuild);
    // Also guards the remainder below, which would divide by zero without units.
    if (units.empty()) return leaders;
    std::size_t next = 0;
    Config::LeaderConfigManager::Instance().Foreach([&](const Config::LeaderConfig& row) {
        if (row.ID == kPlayerLeaderRow) return;
        // Units are handed out in turn: with 3 units the leaders get 0, 1, 2, 0 and so on. The
        // skipped row does not use up a turn.
        leaders.push_back(Utils::GetLeaderData(row.ID, units[next % units.size()]->ID, 1));
        ++next;
    });
    return leaders;
}

void WarManager::Setup(int32_t warzone) {
    warzoneId = warzone;
    // Counts only the leaders that exist, so gaps in the list leave no gaps in the team indexes.
    int32_t i = 0;
    if (LeaderSlot())
        for (const LeaderPtr& leader : LeaderSlot()())
            if (leader) attackerTeam.push_back(std::make_shared<WarTeam>(leader, EBattleTeamType::Attacker, i++));
    for (const LeaderPtr& leader : DefenderLeaders()) AddDefender(leader);
    NewRound();
}

// A defender added during a round has no battle yet; it gets one when the battle list is next
// built.
WarTeamPtr WarManager::AddDefender(LeaderPtr leader) {
    auto team = std::make_shared<WarTeam>(std::move(leader), EBattleTeamType::Defender,
                                          static_cast<int32_t>(defenderTeam.size()));
    defenderTeam.push_back(team);
    return team;
}

void WarManager::GenerateHand(std::vector<WarOperation>& hand) {
    hand.clear();
    for (int32_t i = 0; i < kHandSize; ++i) {
        WarOperation card;
        // The upper bounds are exclusive: the operation is 0 to 3 and the value 0 to 10. A duel
        // can thus be won by at most 10 points, worth 100 luck weight.
        card.warOperation = static_cast<EWarOperation>(WarDraws::NextRange(0, 4));
        card.value = WarDraws::NextRange(0, 11);
        hand.push_back(card);
    }
}

void WarManager::GenerateBattleInfo() {
    battleInfoLst.clear();
    // One battle per defender in list order. The objects are new, so a pointer kept from the last
    // round no longer belongs to the list.
    for (const WarTeamPtr& defender : defenderTeam) battleInfoLst.push_back(std::make_shared<WarBattleInfo>(defender));
}

// Unused cards are not carried over, as both hands are dealt afresh. Every battle started takes
// one card from each hand.
void WarManager::NewRound() {
    ++round;
    battleIndex = 0;
    for (auto* side : {&attackerTeam, &defenderTeam})
        for (const WarTeamPtr& team : *side) team->battleTimeCurRound = 0;
    GenerateHand(attackerHandCard);
    GenerateHand(defenderHandCard);
    GenerateBattleInfo();
}

WarBattleInfoPtr WarManager::GetCurBattleInfo() const {
    // Null once every battle of the round has been played, which is how callers notice the end.
    if (battleIndex < 0 || battleIndex >= static_cast<int32_t>(battleInfoLst.size())) return nullptr;
    return battleInfoLst[static_cast<std::size_t>(battleIndex)];
}

void WarManager::SetAttacker(const WarTeamPtr& team) {
    const WarBattleInfoPtr battle = GetCurBattleInfo();
    if (!battle) throw std::out_of_range("no war battle to choose a team for");
    battle->attacker = team;
}

void WarManager::SetPlayerOperation(int32_t index) {
    // All checks come before the first change, so a throw leaves both hands whole.
    const WarBattleInfoPtr battle = GetCurBattleInfo();
    if (!battle) throw std::out_of_range("no war battle in this round");
    if (!battle->attacker) throw std::logic_error("the player chooses a team before a card");
    if (index < 0 || index >= static_cast<int32_t>(attackerHandCard.size()))
        throw std::out_of_range("no hand card " + std::to_string(index));
    if (defenderHandCard.empty()) throw std::out_of_range("the defending side has no card left");
    battle->env.attackerCard = attackerHandCard[static_cast<std::size_t>(index)];
    attackerHandCard.erase(attackerHandCard.begin() + index);
    // The defending card is a random pick from its hand and does not depend on the player's
    // choice.
    const int32_t pick = WarDraws::NextRange(0, static_cast<int32_t>(defenderHandCard.size()));
    battle->env.defenderCard = defenderHandCard[static_cast<std::size_t>(pick)];
    defenderHandCard.erase(defenderHandCard.begin() + pick);
    StartCurBattle();
}

void WarManager::StartCurBattle() {
    const WarBattleInfoPtr battle = GetCurBattleInfo();
    if (!battle) return;
    battle->InitEnv();
    battle->GeneratePhase();
    // Raised after the phases exist, so a listener can already read the order of attacks.
    Raise(EEvent::WarStart);
}

void WarManager::CurBattleEnd() {
    const WarBattleInfoPtr battle = GetCurBattleInfo();
    if (!battle || !battle->attacker || !battle->defender) return;
    // Only a battle that was started has phases, so one skipped without a card does not tire the
    // teams.
    if (!battle->phaseLst.empty()) {
        ++battle->attacker->battleTimeCurRound;
        ++battle->defender->battleTimeCurRound;
    }
    // Must come before the losses below, because it sets force anew and would wipe them out. A
    // battle without a result costs neither side any force.
    battle->attacker->GenerateBattleData();
    battle->defender->GenerateBattleData();
    if (battle->result == EWarBattleResult::AttackerWin) {
        battle->attacker->force -= kWinnerForceLoss;
        battle->defender->force -= kLoserForceLoss;
    } else if (battle->result == EWarBattleResult::DefenderWin) {
        battle->defender->force -= kWinnerForceLoss;
        battle->attacker->force -= kLoserForceLoss;
    }
}

void WarManager::NextBattle() {
    // Settles the battle while battleIndex still points at it; moving on first would settle the
    // next one.
    CurBattleEnd();
    ++battleIndex;
    Raise(EEvent::WarBattle_SingleBattleDone);
}

EWarBattleResult WarManager::CheckBattleResult() {
    for (auto* side : {&attackerTeam, &defenderTeam})
        for (auto i = static_cast<std::ptrdiff_t>(side->size()) - 1; i >= 0; --i)
            if ((*side)[static_cast<std::size_t>(i)]->force <= 0) side->erase(side->begin() + i);
    if (attackerTeam.empty()) return EWarBattleResult::DefenderWin;
    if (defenderTeam.empty()) return EWarBattleResult::AttackerWin;
    return EWarBattleResult::None;
}

// Returns true when the war is over. When MaxRound is reached with teams left on both sides, the
// event carries None as the result.
bool WarManager::NextRound() {
    const EWarBattleResult result = CheckBattleResult();
    if (result == EWarBattleResult::None && round < MaxRound) {
        NewRound();
        return false;
    }
    Raise(EEvent::WarBattle_BattleEnd, MsgParam::Of(result));
    return true;
}

}  // namespace Varnok::Base
