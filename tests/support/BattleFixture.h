// The set-up every battle test shares: a data folder of its own, fixture tables loaded through the
// real loader, the skills the battle's actors use (a simple test skill, the battle's own, or none),
// a player behind the battle-player seam, and a battle manager and trigger manager left clean
// before and after. Battles set up from a start record go through the battle manager as the battle
// scene does; the rules without a field run on the battle-field stand-in (BattleFieldDouble.h).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/BaseSkill.h"
#include "battle/BattleActor.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleInitInfo.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "battle/IBattleField.h"
#include "battle/SkillEffectInfo.h"
#include "battle/TriggerBuffManager.h"
#include "config/SkillConfig.h"
#include "core/MsgManager.h"
#include "support/BattleFieldDouble.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

using Base::BattleActor;
using ActorPtr = std::shared_ptr<BattleActor>;
using Base::Coordinate;

// Deals the row's Damage total (less its Heal total, with the heal flag) to the step's first
// target, or to the user for a self-aimed passive skill; adds the row's buffs.
class TestSkill : public Base::IActorSkill {
public:
    TestSkill(std::shared_ptr<BattleActor> owner, const Config::SkillConfig& row, int32_t level)
        : self(std::move(owner)), skillRow(&row), effectLevel(level) {}

    bool DoSkill(Base::BattleAttackInfo& info) override {
        ++uses;
        if (!targetSelectResult || targetSelectResult->isPos || !targetSelectResult->actor) return true;
        auto summary = std::make_shared<Base::CardEffectSimpleInfo>();
        for (const auto& e : skillRow->EffectList) {
            if (e.type == Base::EBaseSkillEffectType::Damage) summary->damage += e.value;
            if (e.type == Base::EBaseSkillEffectType::Heal) {
                summary->damage -= e.value;
                summary->actionFlags.push_back(Base::EBattleActionFlag::HealFlag);
            }
            if (e.type == Base::EBaseSkillEffectType::AddBuff)
                summary->addBuffs.push_back(Base::Utils::GetBuff(e.key, e.buffDuration, nullptr));
        }
        summary->isCritical = critical;
        auto receiver = std::make_shared<Base::ReceiverActionData>(targetSelectResult->actor);
        receiver->AddActionData(std::make_shared<Base::AttackActionData>(self.lock().get(), summary, false));
        info.receiverDatas.push_back(receiver);
        return true;
    }
    int32_t GetSkillId() const override { return skillRow->ID; }
    int32_t GetEffectLevel() const override { return effectLevel; }
    void SetForceFriendly(bool value) override { forceFriendly = value; }

    std::weak_ptr<BattleActor> self;  // the actor caches its skills
    const Config::SkillConfig* skillRow;
    int32_t effectLevel;
    bool forceFriendly = false;
    bool critical = false;
    int uses = 0;
};

// Counts the raises of one bus event while it lives.
class BusCounter {
public:
    explicit BusCounter(Base::EEvent id) : id_(id) {
        Base::MsgManager::Instance().AddListener(
            this, id,
            [this](const Base::MsgParam& p) {
                ++count;
                last = p;
            },
            -1, false);
    }
    ~BusCounter() { Base::MsgManager::Instance().RemoveListener(this, id_); }
    int count = 0;
    Base::MsgParam last;

private:
    Base::EEvent id_;
};

// The player as the battle sees it: a ship, chess roles, a chess hero, guild members; logs the
// write-back's calls.
class BattlePlayerDouble : public Base::IBattlePlayerServices {
public:
    std::shared_ptr<Base::Adventurer> ship;
    std::vector<Base::RoleDataPtr> chessRoles;
    Base::RoleDataPtr chessHero;
    std::vector<std::shared_ptr<Base::Adventurer>> members;
    std::vector<int32_t> completedWarzones;
    std::vector<std::string> retreating;       // units that retreat when they fall
    std::vector<Base::RoleDataPtr> formation;  // the player's formation records
    int32_t bossBuilding = 0;
    int32_t sparingLevel = 0;
    bool inStage = true;  // the battle's building is part of the stage world
    std::vector<std::string> log;

    std::shared_ptr<Base::Adventurer> ShipUnit() const override { return ship; }
    std::vector<Base::RoleDataPtr> ChessRoles() const override { return chessRoles; }
    Base::RoleDataPtr ChessHeroRole() const override { return chessHero; }
    std::vector<std::shared_ptr<Base::Adventurer>> GuildMembers() const override { return members; }
    int32_t items = 0;  // of every item id
    int32_t ItemCount(int32_t) const override { return items; }
    void CostItem(int32_t itemId, int32_t count) override {
        log.push_back("cost " + std::to_string(itemId) + " x" + std::to_string(count));
    }
    std::vector<int32_t> CompletedWarzoneLst() const override { return completedWarzones; }

    bool BuildingInStage(const Base::BattleBuilding&) const override { return inStage; }
    void SetStageLightCount(int32_t n) override { log.push_back("light " + std::to_string(n)); }
    void CompleteWarzone(int32_t id) override { log.push_back("warzone " + std::to_string(id)); }
    bool RemoveMemberWithRetreat(const std::shared_ptr<Base::Adventurer>& unit) override {
        log.push_back("remove " + unit->guid);
        return std::find(retreating.begin(), retreating.end(), unit->guid) != retreating.end();
    }
    Base::RoleDataPtr EmbattleRole(const std::string& guid) const override {
        for (const auto& r : formation)
            if (r->guid == guid) return r;
        return nullptr;
    }
    void MemberJoin(const std::shared_ptr<Base::Adventurer>& unit) override { log.push_back("join " + unit->guid); }
    void RemoveSPStrategy(int32_t id) override { log.push_back("used " + std::to_string(id)); }
    int32_t CurrentStageBossBuilding() const override { return bossBuilding; }
    void AddAreaCareer(int32_t battles, int32_t kills, int32_t bossRounds, int32_t battleRounds) override {
        log.push_back("career " + std::to_string(battles) + " " + std::to_string(kills) + " " +
                      std::to_string(bossRounds) + " " + std::to_string(battleRounds));
    }
    int32_t TeamAdventureSkillLevel(int32_t) const override { return sparingLevel; }
    void CleanOneBattleModify() override { log.push_back("modify"); }
    void RefreshBuildingReward(Base::BattleBuilding&, int32_t n) override { log.push_back("reward " + std::to_string(n)); }
    void OccupyBuilding(Base::BattleBuilding&, int32_t owner) override { log.push_back("occupy " + std::to_string(owner)); }
    void ClearStageBattleBuilding() override { log.push_back("clear"); }
    void HQBattleEnd(Base::EBattleTeamType lose, Base::CellBattleField&) override {
        log.push_back("chess " + std::to_string(static_cast<int32_t>(lose)));
    }
};

// The saved record of a new unit of the profession.
inline Base::RoleDataPtr Role(int32_t profession, const std::string& guid) {
    Base::Adventurer unit("", profession, 1, 0, guid);
    return std::make_shared<Base::SerializableRoleData>(unit);
}

// Which skills the battle's actors get.
enum class BattleSkills { None, Simple, Battle };

class BattleFixture : public ::testing::Test {
protected:
    using FieldPtr = std::shared_ptr<Base::CellBattleField>;
    using Formation = std::vector<std::pair<int32_t, int32_t>>;  // (slot index, profession)

    explicit BattleFixture(BattleSkills skills = BattleSkills::Simple) {
        switch (skills) {
            case BattleSkills::None: break;
            case BattleSkills::Battle: Base::Utils::SetActorSkillMaker(Base::Utils::MakeBaseSkill); break;
            case BattleSkills::Simple:
                Base::Utils::SetActorSkillMaker([this](Base::EActorSkillKind kind, const ActorPtr& self,
                                                       const Config::SkillConfig& row, int32_t level) {
                    auto skill = std::make_shared<TestSkill>(self, row, level);
                    madeSkills.emplace_back(kind, skill);
                    return skill;
                });
                break;
        }
        ResetManagers();
    }
    ~BattleFixture() override {
        ResetManagers();
        Base::BattleFieldManager::Instance().ClearBattleField();
        Base::BattleFieldManager::Instance().settings.reset();
        Base::RegisterBattlePlayerServices(nullptr);
        Base::Utils::SetActorSkillMaker(nullptr);
    }

    // One fixture table (row type name, document), loaded now and dropped with the fixture.
    template <class Manager>
    void Tables(const std::string& typeName, const std::string& json) {
        tables_.push_back(std::make_shared<FixtureTables<Manager>>(Docs{{typeName, json}}));
    }

    // The player behind the battle-player seam: a ship of profession shipProfession and two chess
    // roles.
    void UsePlayer(std::shared_ptr<BattlePlayerDouble> p, int32_t shipProfession = 900) {
        player = std::move(p);
        player->ship = std::make_shared<Base::Adventurer>("", shipProfession, 1, 0, "ship");
        player->chessRoles = {Role(2000, "c1"), Role(2001, "c2")};
        Base::RegisterBattlePlayerServices(player);
    }

    // A start record at the building with the given formations (profession per slot index).
    static Base::BattleInitInfoPtr MakeInfo(int32_t buildingId, const Formation& attackers, const Formation& defenders,
                                            int32_t seed = 11, int32_t buildingLevel = 2) {
        auto building = std::make_shared<Base::BattleBuilding>(buildingId);
        building->level = buildingLevel;
        auto info = std::make_shared<Base::BattleInitInfo>(building);
        info->seed = seed;
        int n = 0;
        for (auto [slot, profession] : attackers)
            info->attackerEmbattles.push_back(
                std::make_shared<Base::EmbattleData>(slot, Role(profession, "a" + std::to_string(n++))));
        for (auto [slot, profession] : defenders)
            info->defenderEmbattles.push_back(
                std::make_shared<Base::EmbattleData>(slot, Role(profession, "d" + std::to_string(n++))));
        return info;
    }

    // The battle scene's start: a new field through the manager (a logic field of its own when
    // asked), set up from the record.
    FieldPtr Start(const Base::BattleInitInfoPtr& info, bool logic = false) {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), manager.isReplaying);
        FieldPtr field;
        if (logic) {
            field = std::make_shared<Base::CellBattleField>(true);
            logicFields_.push_back(field);
        } else {
            manager.Init();
            field = manager.GetBattleField();
        }
        field->Init(manager.settings);
        return field;
    }

    static std::shared_ptr<Base::BaseBuff> Buff(int32_t id, int32_t layers) {
        return Base::Utils::GetBuff(id, layers, nullptr);
    }

    TempDataDir data;
    std::vector<std::pair<Base::EActorSkillKind, std::shared_ptr<TestSkill>>> madeSkills;
    std::shared_ptr<BattlePlayerDouble> player = std::make_shared<BattlePlayerDouble>();

private:
    static void ResetManagers() {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isReplaying = false;
        manager.isHQBattle = false;
        Base::TriggerBuffManager::Instance().Clean();
    }

    std::vector<std::shared_ptr<void>> tables_;
    std::vector<FieldPtr> logicFields_;
};

}  // namespace Varnok::Testing
