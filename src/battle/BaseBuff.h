// A buff: a modifier one battle actor holds, made from a buff row. Its per-layer bundle of
// attributes, actor flags and attack flags is contributed to the holder once or once per layer,
// and its layer count doubles as its remaining duration: the layers fall at the buff's drive
// moments and at zero the holder removes the buff and takes its contribution back. `attrChange`
// always holds exactly what the buff has added to its holder, so taking it back leaves the holder
// as it was before the buff came.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleAttribute.h"
#include "defs/BattleEnums.h"
#include "config/BuffConfig.h"
#include "config/SkillConfig.h"

namespace Varnok::Base {

class BaseEffect;
class IBuffHolder;

class BaseBuff {
public:
    BaseBuff() = default;
    virtual ~BaseBuff() = default;
    BaseBuff(const BaseBuff&) = delete;
    BaseBuff& operator=(const BaseBuff&) = delete;

    std::shared_ptr<BaseEffect> sourceEffect;  // the skill effect that made the buff, or none
    std::vector<EBuffDriveType> driveTypeLst;  // the moments at which it counts down
    int32_t deltaTimeFactor = -1;              // layers added per drive step
    bool isAttrDrivenByDuration = true;        // the bundle counts once per layer, else once
    int32_t duration = 0;                      // layers and remaining duration, 0 .. the row's maximum
    int32_t pastTime = 0;
    int32_t deltaTime = 0;             // the pending drive step, set by the holder before an update
    BattleAttribute attrChange;        // what the buff has added to its holder so far
    BattleAttribute configAttrChange;  // the per-layer bundle from the row
    const Config::BuffConfig* buffConfig = nullptr;
    int32_t level = 1;   // level of the skill that made it
    int32_t buffId = 0;  // the row id; the holder keeps the buff under it
    Config::BaseSkillEffect addbuffStruct{};

    // Set-up from the row by the buff factory.
    void SetCommon(const Config::BuffConfig& config, std::shared_ptr<BaseEffect> effect);

    virtual void InitSetting();
    virtual void BuffAddEvent(IBuffHolder& holder);
    // The buff's own effect, then a turn step when it is driven by turns. No battle rule calls it.
    virtual void DoBuff(IBuffHolder& holder);
    virtual void UpdatePastTime(IBuffHolder& holder);
    virtual bool IsBuffEnd() const;
    virtual void BuffEffect(IBuffHolder& holder);
    virtual void BuffEnd(IBuffHolder& holder);

    // Adds the bundle x layer (x 1 when the bundle does not follow the layers) to attrChange and to
    // the holder.
    void AddBattleAttr(IBuffHolder& holder, int32_t layer);
    // Moves the layers within 0 and the row's maximum; a bundle that follows the layers follows.
    void BuffDurationChange(IBuffHolder& holder, int32_t change);
    void BuffOverlay(IBuffHolder& holder, const BaseBuff& other);
    // False when the buff is not driven at that moment; else one drive step and true.
    bool UpdateByType(IBuffHolder& holder, EBuffDriveType driveType);
    // One drive step; the holder removes the buff when it has ended.
    bool UpdateBuffTime(IBuffHolder& holder);

    bool IsDrivenByTurn() const;
    bool IsAttrDrivenByDuration() const { return isAttrDrivenByDuration; }
    int32_t GetLeftTime() const { return duration; }
    // The layer count shown and read by skill parameters: the first actor-flag count of what the
    // buff has added, else its first attribute value, else the duration.
    int32_t GetLayer() const;
    // The two element mark buffs (Thunder 7 and Flag_Dark 8).
    bool isFlagBuff() const { return buffId == 8 || buffId == 7; }
};

// Elements of the element flag buffs.
enum class EElementType : int32_t { None = 0, Dark = 1, Light = 2, Fire = 3, Ice = 4 };

namespace Utils {

// The buff factory: a buff of the row's kind, set up from the row, with min(row maximum, duration)
// layers. A missing row logs "BuffId=<id> 配置为空！" and throws.
std::shared_ptr<BaseBuff> GetBuff(int32_t buffId, int32_t duration, std::shared_ptr<BaseEffect> sourceEffect);
// Rows of buff type Trigger are made by this maker; it is registered where trigger buffs are
// defined. Without one such a row fails in the factory.
void SetTriggerBuffMaker(std::function<std::shared_ptr<BaseBuff>()> maker);

// The buff row of an actor flag that has one, -1 for the others.
int32_t GetSpecicalBuffId(EBattleActorFlag flag);
// The opposite element mark buff: 5 <-> 6, 7 <-> 8; 0 for any other id.
int32_t GetResistBuffId(int32_t buffId);
// The element's own flag (None for anything but the four elements).
EBattleActorFlag ElementTypeToFlagfType(EElementType type);
// The flag that resists the element (None for anything but the four elements).
EBattleActorFlag GetResistBuffType(EElementType type);

}  // namespace Utils

}  // namespace Varnok::Base
