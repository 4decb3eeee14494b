// A small headless battle for landing actions and ending battles: the field tests' units with a
// god who staggers (plays 101 on balance-point loss) and a two-part unit, the actor tests' buffs
// with the element marks, dodging and reinforcement points, the forced-attack card, a building
// that completes a warzone when won, and player services that also offer guild members.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/TriggerBuffManager.h"
#include "config/EnemyPoolConfig.h"
#include "field/FieldFixture.h"

namespace Varnok::Testing {

// As the field's, plus 2010 a two-part giant and the god 3000 with the stagger card 101.
inline const char* kResolutionProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,5,0,3],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100,101,102]},
  {"ID":2001,"Name":"弓手","GuildId":10,"Abilitys":[4,0,0,10,5,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[103]},
  {"ID":2002,"Name":"骑士","GuildId":10,"Abilitys":[6,0,0,12,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "DefaultAttackCard":105,"BaseCards":[104,102]},
  {"ID":2003,"Name":"重甲","GuildId":10,"Rank":2,"Abilitys":[5,0,3,15,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100]},
  {"ID":2010,"Name":"巨人之手","GuildId":10,"hasOtherPart":true,"Abilitys":[5,0,0,30,4,0,0,0],
   "Grows":[0,0,0,0,0,0,0,0],"BaseCards":[100]},
  {"ID":1011,"Name":"地面","ProfessionType":1,"Abilitys":[0,0,0,1,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":1104,"Name":"助手","GuildId":10,"ProfessionType":2,"Abilitys":[3,0,0,8,3,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100]},
  {"ID":3000,"Name":"光之神","ProfessionType":2,"Abilitys":[1,0,0,50,1,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[101],"LPCards":[101]},
  {"ID":900,"Name":"飞船","Abilitys":[0,0,0,100,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

// The actor tests' buffs, plus 7 Thunder and 8 Flag_Dark (opposite marks), 16 a dodge that is
// spent by the attack it dodges, 47 reinforcement points and 60 a trigger.
inline const char* kResolutionBuffs = R"({"data":[
  {"ID":22,"Name":"护盾","attrList":[6],"attrChangeList":[1],"driveType":1,"maxLayer":2},
  {"ID":5,"Name":"流血","actorFlags":[4],"buffType":4,"driveType":1,"addMode":1,"maxLayer":2},
  {"ID":6,"Name":"冰霜","actorFlags":[5],"buffType":4,"driveType":1,"addMode":1,"maxLayer":2},
  {"ID":7,"Name":"雷","actorFlags":[6],"buffType":4,"driveType":1,"addMode":1,"maxLayer":2},
  {"ID":8,"Name":"暗","actorFlags":[7],"buffType":4,"driveType":1,"addMode":1,"maxLayer":2},
  {"ID":16,"Name":"闪避","actorFlags":[9],"driveType":3,"driveChangeType":1},
  {"ID":30,"Name":"攻击强化","attrList":[9],"attrChangeList":[2],"driveType":4,"driveChangeType":1,"addMode":1},
  {"ID":47,"Name":"增援点","driveType":1,"addMode":1,"maxLayer":2},
  {"ID":60,"Name":"受击反应","buffType":3,"driveType":1}
]})";

// 50 a plain camp; 53 a fortress whose capture completes warzone 7; 54 a garrison that calls
// archers for 1 point (pool 1) and knights for 2 (pool 2).
inline const char* kResolutionBuildings = R"({"data":[
  {"ID":50,"Name":"营地"},
  {"ID":53,"Name":"要塞","completeWarzoneId":7},
  {"ID":54,"Name":"驻地","reinforcePoolLst":[{"poolId":2,"costPerScore":1},{"poolId":1,"costPerScore":0}]}
]})";

inline const char* kResolutionPools = R"({"data":[
  {"ID":1,"Name":"弓手池","enemyLst":[{"configId":2001,"rate":1}]},
  {"ID":2,"Name":"骑士池","enemyLst":[{"configId":2002,"rate":1}]}
]})";

// The actor tests' cards plus 1, the card a forced or confused actor plays, and 130 the one
// strategy card.
inline std::string ResolutionCards() {
    std::string cards = kActorCards;
    const std::string forced =
        R"({"ID":1,"Name":"强制攻击","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},)"
        R"({"ID":130,"Name":"补给","strategyFlag":true,"rare":0,)"
        R"("skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":101}]}]},)";
    cards.insert(cards.find('[') + 1, forced);
    return cards;
}

class ResolutionTest : public BattleFixture {
protected:
    using ActionPtr = std::shared_ptr<Base::AttackActionData>;
    using InfoPtr = std::shared_ptr<Base::BattleAttackInfo>;

    ResolutionTest() {
        Tables<Config::ProfessionConfigManager>("ProfessionConfig", kResolutionProfessions);
        Tables<Config::ConfigManager<Config::CardConfig>>("CardConfig", ResolutionCards());
        Tables<Config::ConfigManager<Config::SkillConfig>>("SkillConfig", kActorSkills);
        Tables<Config::ConfigManager<Config::BuffConfig>>("BuffConfig", kResolutionBuffs);
        Tables<Config::ConfigManager<Config::WeatherConfig>>("WeatherConfig", kFieldWeathers);
        Tables<Config::ConfigManager<Config::BuildingConfig>>("BuildingConfig", kResolutionBuildings);
        Tables<Config::ConfigManager<Config::EnemyPoolConfig>>("EnemyPoolConfig", kResolutionPools);
        UsePlayer(player);
        Base::MsgManager::Instance().AddListener(
            this, Base::EEvent::BattleEnd,
            [this](const Base::MsgParam& p) { winners.push_back(std::any_cast<EBattleTeamType>(p.p1())); }, -1,
            false);
        Base::MsgManager::Instance().AddListener(
            this, Base::EEvent::ElementBalanceChange,
            [this](const Base::MsgParam& p) { balanceChanges.push_back(std::any_cast<int32_t>(p.p1())); }, -1,
            false);
    }
    ~ResolutionTest() override {
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::BattleEnd);
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::ElementBalanceChange);
    }

    // A start record at the building (profession per formation slot), the field set up from it.
    std::shared_ptr<CellBattleField> Start(int32_t buildingId, const Formation& ours, const Formation& theirs) {
        return BattleFixture::Start(MakeInfo(buildingId, ours, theirs, 5, 1));
    }

    // One action of the attacker on each receiver, carrying the flags.
    static ActionPtr Action(int32_t hpDamage, std::vector<Base::EBattleActionFlag> flags = {}) {
        auto data = std::make_shared<Base::AttackActionData>(nullptr, nullptr, false);
        data->HPDamage = hpDamage;
        data->attackWithFlags = std::move(flags);  // repeats kept, as a skill may send them
        return data;
    }
    static InfoPtr Attack(const ActorPtr& attacker,
                          const std::vector<std::pair<ActorPtr, std::vector<ActionPtr>>>& receivers) {
        auto info = std::make_shared<Base::BattleAttackInfo>(attacker, 100, "Attack1", false, false);
        for (const auto& [who, actions] : receivers) {
            auto receiver = std::make_shared<Base::ReceiverActionData>(who);
            receiver->datas = actions;
            info->receiverDatas.push_back(receiver);
        }
        return info;
    }
    static int32_t Layers(const ActorPtr& actor, int32_t buffId) { return actor->GetBuffLeftTime(buffId); }

    std::vector<EBattleTeamType> winners;
    std::vector<int32_t> balanceChanges;
};

}  // namespace Varnok::Testing
