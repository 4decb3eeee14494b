/*
 * Keeps a buff's layer count in step with what it has added to its holder. GetBuff chooses the
 * class by row, runs SetCommon and sets the layers; BuffAddEvent then makes the first
 * contribution. A drive step runs from UpdateByType through UpdateBuffTime and UpdatePastTime to
 * BuffDurationChange. Additions go through AddBattleAttr, which writes the same amount to
 * attrChange and to the holder, and BuffEnd subtracts that record. The tables at the end tie
 * flags, elements and buff ids together.
 */
#include "battle/BaseBuff.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/IBuffHolder.h"
#include "battle/TriggerBuff.h"
#include "config/ConfigManager.h"
#include "core/DebugInfo.h"

namespace Varnok::Base {

void BaseBuff::SetCommon(const Config::BuffConfig& config, std::shared_ptr<BaseEffect> effect) {
    buffConfig = &config;
    buffId = config.ID;
    configAttrChange = BattleAttribute();
    driveTypeLst = config.GetDriveTypeLst();
    switch (config.driveChangeType) {
        case EBuffDriveChangeType::One: deltaTimeFactor = -1; break;
        // BuffDurationChange stops the fall at 0, so a buff of 5 layers ends in a single step of
        // 1.
        case EBuffDriveChangeType::All: deltaTimeFactor = -9999; break;
        case EBuffDriveChangeType::None: deltaTimeFactor = 0; break;
    }
    isAttrDrivenByDuration = config.isAttrDrivenByDuration;
    // The two lists pair up by index; a change list shorter than the attribute list is a broken row.
    for (std::size_t i = 0; i < config.attrList.size(); ++i)
        configAttrChange.AddAttrValue(static_cast<EBattleAttribute>(config.attrList[i]), config.attrChangeList.at(i));
    // Flags are counts, not switches: at 3 layers a bundle that follows the layers adds 3 to each
    // flag.
    for (EBattleActorFlag flag : config.actorFlags) configAttrChange.AddFlagValue(flag, 1);
    for (EBattleActionFlag flag : config.attackWithFlags) configAttrChange.AddActionFlagValue(flag, 1);
    sourceEffect = std::move(effect);
    // Comes last, so an override of InitSetting finds the row's values already in place.
    InitSetting();
}

void BaseBuff::InitSetting() {
    pastTime = 0;
    attrChange = BattleAttribute();
}

// Reads the current duration as the layer count, so the layers must be set before this call.
void BaseBuff::BuffAddEvent(IBuffHolder& holder) { AddBattleAttr(holder, duration); }

// A negative layer takes bundles back. When the bundle does not follow the layers the factor is 1
// whatever the layer, so a second call would add the whole bundle again.
void BaseBuff::AddBattleAttr(IBuffHolder& holder, int32_t layer) {
    const int32_t factor = isAttrDrivenByDuration ? layer : 1;
    attrChange.AddBattleAttribute(configAttrChange, factor);
    holder.GetBattleAttr().AddBattleAttribute(configAttrChange, factor);
}

// Only the change that remains after clamping reaches the attributes. With 3 layers and a maximum
// of 5, a change of 4 gives 5 layers and adds 2 bundles; a change of -9999 then gives 0 and takes
// 5 back. The sum is made in 64 bits so that it cannot overflow before the clamp. Without a row
// the maximum is 1.
void BaseBuff::BuffDurationChange(IBuffHolder& holder, int32_t change) {
    const int32_t maxLayer = buffConfig ? buffConfig->GetMaxBuffLayer() : 1;
    const int64_t wanted = static_cast<int64_t>(duration) + change;
    const int32_t next = static_cast<int32_t>(std::clamp<int64_t>(wanted, 0, maxLayer));
    const int32_t old = duration;
    duration = next;
    if (isAttrDrivenByDuration) AddBattleAttr(holder, next - old);
}

// Stacking adds the other buff's layers to this one, up to the maximum; the other buff itself is
// left unchanged.
void BaseBuff::BuffOverlay(IBuffHolder& holder, const BaseBuff& other) { BuffDurationChange(holder, other.duration); }

bool BaseBuff::UpdateByType(IBuffHolder& holder, EBuffDriveType driveType) {
    if (std::find(driveTypeLst.begin(), driveTypeLst.end(), driveType) == driveTypeLst.end()) return false;
    UpdateBuffTime(holder);
    return true;
}

// The callers here do nothing with the buff after this returns, since RemoveBuff may have released
// it.
bool BaseBuff::UpdateBuffTime(IBuffHolder& holder) {
    UpdatePastTime(holder);
    if (IsBuffEnd()) holder.RemoveBuff(buffId);
    return true;
}

void BaseBuff::UpdatePastTime(IBuffHolder& holder) {
    BuffDurationChange(holder, deltaTimeFactor * deltaTime);
    // Consumes the step, so an update without a new deltaTime moves no layers.
    deltaTime = 0;
}

bool BaseBuff::IsBuffEnd() const { return duration <= 0; }

void BaseBuff::DoBuff(IBuffHolder& holder) {
    BuffEffect(holder);
    if (IsDrivenByTurn()) UpdateBuffTime(holder);
}

void BaseBuff::BuffEffect(IBuffHolder&) {}

// attrChange is not cleared, so a second call would subtract the same contribution twice.
void BaseBuff::BuffEnd(IBuffHolder& holder) { holder.GetBattleAttr().RemoveBattleAttribute(attrChange); }

bool BaseBuff::IsDrivenByTurn() const {
    return std::find(driveTypeLst.begin(), driveTypeLst.end(), EBuffDriveType::Turn) != driveTypeLst.end();
}

int32_t BaseBuff::GetLayer() const {
    bool found = false;
    const int32_t layer = attrChange.GetLayer(found);
    return found ? layer : duration;
}

namespace Utils {

namespace {
// Rows of buff type Trigger become the battle's trigger buffs, unless a test puts its own maker in.
std::function<std::shared_ptr<BaseBuff>()>& TriggerBuffMaker() {
    static std::function<std::shared_ptr<BaseBuff>()> maker = [] { return std::make_shared<TriggerBuff>(); };
    return maker;
}
}  // namespace

void SetTriggerBuffMaker(std::function<std::shared_ptr<BaseBuff>()> maker) { TriggerBuffMaker() = std::move(maker); }

std::shared_ptr<BaseBuff> GetBuff(int32_t buffId, int32_t duration, std::shared_ptr<BaseEffect> sourceEffect) {
    const auto* row = Config::GetConfig<Config::BuffConfig>(buffId);
    if (!row) {
        const std::string message = "BuffId=" + std::to_string(buffId) + " 配置为空！";
        DebugInfo::Error(message);
        throw std::runtime_error(message);
    }
    std::shared_ptr<BaseBuff> buff;
    if (row->buffType == EBuffType::Trigger) {
        if (!TriggerBuffMaker()) throw std::logic_error("GetBuff: no maker of trigger buffs is registered");
        buff = TriggerBuffMaker()();
    } else {
        buff = std::make_shared<BaseBuff>();
    }
    buff->SetCommon(*row, std::move(sourceEffect));
    // Written directly, since there is no holder yet to receive attributes; BuffAddEvent adds them
    // later. Only the upper end is limited here; GetAddBuffLst drops counts of 0 or less
    // beforehand.
    buff->duration = std::min(row->GetMaxBuffLayer(), duration);
    return buff;
}

int32_t GetSpecicalBuffId(EBattleActorFlag flag) {
    switch (flag) {
        case EBattleActorFlag::Charge: return 1;
        case EBattleActorFlag::Blood: return 5;
        case EBattleActorFlag::Flag_Ice: return 6;
        case EBattleActorFlag::Thunder: return 7;
        case EBattleActorFlag::Flag_Dark: return 8;
        case EBattleActorFlag::Stun: return 3;
        case EBattleActorFlag::Dodge: return 16;
        case EBattleActorFlag::MoveDamage: return 28;
        case EBattleActorFlag::ActionDamage: return 29;
        case EBattleActorFlag::Bomb: return 77;
        default: return -1;
    }
}

int32_t GetResistBuffId(int32_t buffId) {
    switch (buffId) {
        case 5: return 6;
        case 6: return 5;
        case 7: return 8;
        case 8: return 7;
        default: return 0;
    }
}

EBattleActorFlag ElementTypeToFlagfType(EElementType type) {
    switch (type) {
        case EElementType::Dark: return EBattleActorFlag::Flag_Dark;
        case EElementType::Light: return EBattleActorFlag::Thunder;
        case EElementType::Fire: return EBattleActorFlag::Blood;
        case EElementType::Ice: return EBattleActorFlag::Flag_Ice;
        default: return EBattleActorFlag::None;
    }
}

// Must agree with the other three tables. Fire's own flag is Blood, buff 5; GetResistBuffId turns
// 5 into 6, the buff of Flag_Ice, which is the flag returned here.
EBattleActorFlag GetResistBuffType(EElementType type) {
    switch (type) {
        case EElementType::Dark: return EBattleActorFlag::Thunder;
        case EElementType::Light: return EBattleActorFlag::Flag_Dark;
        case EElementType::Fire: return EBattleActorFlag::Flag_Ice;
        case EElementType::Ice: return EBattleActorFlag::Blood;
        default: return EBattleActorFlag::None;
    }
}

}  // namespace Utils

}  // namespace Varnok::Base
