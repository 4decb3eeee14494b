/*
 * Implements the buff kinds that do more than their base: attack scaling, element marks,
 * per-second triggers, layers with their own timers, and a one-time re-route. Time and paths come
 * from callbacks that may be unset.
 */
#include "battle/BuffKinds.h"

#include "battle/AttackRecords.h"
#include "battle/IBuffHolder.h"
#include "core/DebugInfo.h"
#include "core/PathData.h"

namespace Varnok::Base {

void LeaderBuff::InitSetting() {
    BaseBuff::InitSetting();
    damageChangeRate = 1.2f;
}

void LeaderBuff::AttackBuffEffect(BattleAttackInfo& info) {
    // Each product is cut towards zero, so 7 damage becomes 8 (8.4 cut), and 1 stays 1.
    for (const auto& receiver : info.receiverDatas)
        for (const auto& data : receiver->datas)
            data->HPDamage = static_cast<int32_t>(damageChangeRate * static_cast<float>(data->HPDamage));
}

void ElementFlagBuff::InitSetting() {
    BaseBuff::InitSetting();
    deltaTimeFactor = 0;
}

void DarkElementFlagBuff::InitSetting() {
    ElementFlagBuff::InitSetting();
    elementType = EElementType::Dark;
}
void LightElementFlagBuff::InitSetting() {
    ElementFlagBuff::InitSetting();
    elementType = EElementType::Light;
}
void FireElementFlagBuff::InitSetting() {
    ElementFlagBuff::InitSetting();
    elementType = EElementType::Fire;
}
void IceElementFlagBuff::InitSetting() {
    ElementFlagBuff::InitSetting();
    elementType = EElementType::Ice;
}

void SecondBuff::BuffEffect(IBuffHolder& holder) {
    // The threshold starts at 0, so the first call fires at once. Each call fires at most once: if
    // pastTime jumps to 3 with the threshold at 1, the next three calls fire.
    if (triggerSecond <= static_cast<float>(pastTime)) {
        triggerSecond += 1.0f;
        TriggerBuff(holder);
    }
}

void LayerBuff::UpdatePastTime(IBuffHolder&) {
    const float dt = frameTime ? frameTime() : 0.0f;
    for (auto& info : infos) {
        info.duration -= dt;
        if (info.duration <= 0.0f) removeLst.push_back(info);
    }
    // Expired batches are erased only after the loop, because erasing inside it would invalidate
    // the iteration.
    std::erase_if(infos, [](const BuffInfo& info) { return info.duration <= 0.0f; });
    removeLst.clear();
}

int32_t LayerBuff::GetBuffLayer() const {
    int32_t sum = 0;
    for (const auto& info : infos) sum += info.layer;
    return sum;
}

void TransferBuff::BuffEffect(IBuffHolder& holder) {
    if (transferFlag) return;
    // Set before the search, so a failed search is logged once and not tried again.
    transferFlag = true;
    std::vector<std::shared_ptr<PathItemData>> path;
    if (scenePathToEnd) path = scenePathToEnd(targetCoord);
    if (!path.empty() && path.front()) {
        holder.SetHolderPath(path.front()->prev.lock(), path.front());
        return;
    }
    DebugInfo::Error(holder.GetHolderName() + holder.GetHolderCoord().ToString() + "无法重新寻路到终点");
}

}  // namespace Varnok::Base
