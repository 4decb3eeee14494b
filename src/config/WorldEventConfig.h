// World events: choices offered at buildings, whose options cost items and draw one of several
// results; and the weighted pools they are drawn from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Config {

struct ProfessionConfig;

// A change of a result's weight by the crew's adventure skill.
struct SResultRateModify {
    Base::EResultRateType Type = Base::EResultRateType::TeamAdventurerSkill;
    int32_t skillId = 0;
    float change = 0.0f;  // per skill level
    VARNOK_REFLECT(SResultRateModify, Varnok::Reflect::NoBase, Type, skillId, change)
};

struct EventEffectResult {
    float rate = 1.0f;
    std::vector<SResultRateModify> rateModifies;
    std::string endStr;
    int32_t addEventTag = 0;
    int32_t rewardId = 0;
    int32_t battleBuilidngId = 0;
    int32_t traderBuildingId = 0;
    int32_t recruitBuildingId = 0;
    int32_t eventId = 0;  // story event played next
    bool triggerWorldEvent = false;
    std::vector<int32_t> addWorldEventIdLst;
    Base::EBuildingEvent addBuildingEvent = Base::EBuildingEvent::None;
    Base::ESpecialEndEffectType endEffectType = Base::ESpecialEndEffectType::None;
    int32_t modifyId = 0;
    Base::EModifyLifeType lifeType = Base::EModifyLifeType::None;
    Base::ETravellerType travellerType = Base::ETravellerType::None;
    VARNOK_REFLECT(EventEffectResult, Varnok::Reflect::NoBase, rate, rateModifies, endStr, addEventTag, rewardId,
                   battleBuilidngId, traderBuildingId, recruitBuildingId, eventId, triggerWorldEvent,
                   addWorldEventIdLst, addBuildingEvent, endEffectType, modifyId, lifeType, travellerType)
};

struct WorldEventOption {
    std::string optionDialog;
    std::string eventDescExtra;
    std::vector<int32_t> requireProfessionLst;
    std::vector<ItemKVP> requireItemLst;
    bool showWhenItemAvailable = false;
    std::vector<EventEffectResult> effectResultList;

    // The member who acts out the option. The world-event screen sets it each time it lists the
    // options; it is the one part of a loaded row that changes, hence mutable. The tables sit below
    // the units, so the setter is a template compiled where the adventurer is known; it keeps where
    // the unit holds its profession row, which GetMissionActorName reads.
    template <class Unit>
    void SetMissionActor(std::shared_ptr<Unit> adventurer) const {
        missionActorProfession = adventurer ? &adventurer->professionConfig : nullptr;
        missionActor = std::move(adventurer);
    }
    void SetMissionActor(std::nullptr_t) const {
        missionActor = nullptr;
        missionActorProfession = nullptr;
    }
    bool HasMissionActor() const { return missionActor != nullptr; }
    const std::shared_ptr<Base::Adventurer>& GetMissionActor() const { return missionActor; }
    // The profession name of the mission actor; there must be one.
    std::string GetMissionActorName() const;

private:
    mutable std::shared_ptr<Base::Adventurer> missionActor;
    mutable const ProfessionConfig* const* missionActorProfession = nullptr;  // the actor's own member

    VARNOK_REFLECT(WorldEventOption, Varnok::Reflect::NoBase, optionDialog, eventDescExtra, requireProfessionLst,
                   requireItemLst, showWhenItemAvailable, effectResultList)
};

struct WorldEventConfig : BaseConfig {
    bool isSpecial = false;
    int32_t requireTag = 0;
    std::string desc;
    std::vector<WorldEventOption> worldEventOptionList;
    VARNOK_REFLECT(WorldEventConfig, BaseConfig, isSpecial, requireTag, desc, worldEventOptionList)
};

class WorldEventConfigManager : public ConfigManager<WorldEventConfig> {
public:
    // The world events that are not special, in table order.
    static std::vector<const WorldEventConfig*> GetNormalWorldEventLst();
};

struct WorldEventKVP {
    int32_t worldEventId = 0;
    float rate = 1.0f;
    VARNOK_REFLECT(WorldEventKVP, Varnok::Reflect::NoBase, worldEventId, rate)
};

struct WorldEventPoolConfig : BaseConfig {
    std::vector<WorldEventKVP> worldEventLst;

    // A world event drawn by weight with the shared generator (no draw for a single entry), or
    // nullptr for an empty pool, a pool without weight or an id without a row.
    const WorldEventConfig* GetRandomEventConfig() const;

    VARNOK_REFLECT(WorldEventPoolConfig, BaseConfig, worldEventLst)
};

}  // namespace Varnok::Config
