// Buffs: the attributes, flags and attack additions a buff gives its holder, how its layers count
// down and how it stacks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/BattleEnums.h"
#include "config/BaseConfig.h"

namespace Varnok::Config {

struct BuffConfig : BaseConfig {
    std::string spritePath;
    Base::EBuffDriveType driveType = Base::EBuffDriveType::Turn;
    std::vector<Base::EBuffDriveType> extraDriveTypeLst;
    Base::EBuffDriveChangeType driveChangeType = Base::EBuffDriveChangeType::None;
    Base::EBuffLayerType iconBuffLayerTypeOverride = Base::EBuffLayerType::None;
    Base::EBuffLayerType showBuffLayerTypeOverride = Base::EBuffLayerType::None;
    std::vector<int32_t> attrList;        // EBattleAttribute values
    std::vector<int32_t> attrChangeList;  // the change per layer of each, same index
    std::vector<Base::EBattleActionFlag> attackWithFlags;
    std::vector<Base::EBattleActorFlag> actorFlags;
    std::vector<int32_t> attackSkillLst;
    std::vector<int32_t> counterAttackSkillLst;
    Base::EBuffAddMode addMode = Base::EBuffAddMode::Replace;
    Base::EBuffType buffType = Base::EBuffType::Normal;
    Base::EBuffMaxLayer maxLayer = Base::EBuffMaxLayer::Max;
    int32_t customLayer = 0;
    bool isAttrDrivenByDuration = true;
    bool isHidden = false;
    bool forbiddenDisperse = false;
    std::string desc;

    // driveType followed by the extra drive types.
    std::vector<Base::EBuffDriveType> GetDriveTypeLst() const;
    // Whether the buff counts layers (rather than a duration).
    bool IsLayerBuff() const;
    bool IconIsLayerBuff() const;
    // "【name】".
    std::string GetBuffName() const;
    int32_t GetMaxBuffLayer() const;

    VARNOK_REFLECT(BuffConfig, BaseConfig, spritePath, driveType, extraDriveTypeLst, driveChangeType,
                   iconBuffLayerTypeOverride, showBuffLayerTypeOverride, attrList, attrChangeList, attackWithFlags,
                   actorFlags, attackSkillLst, counterAttackSkillLst, addMode, buffType, maxLayer, customLayer,
                   isAttrDrivenByDuration, isHidden, forbiddenDisperse, desc)
};

}  // namespace Varnok::Config
