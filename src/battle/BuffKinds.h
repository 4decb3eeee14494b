// The further buff kinds of the model. The battle makes only plain buffs and trigger buffs; these
// kinds are complete but no battle operation creates them. Their abstract slots (the per-second
// trigger, the layer-timer hooks, the per-attack effect) are filled only where a kind says so.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BaseBuff.h"
#include "core/Coordinate.h"

namespace Varnok::Base {

class BattleAttackInfo;
struct PathItemData;

// Changes the attacks of its holder; its contribution is not taken back when it ends.
class AttackBuff : public BaseBuff {
public:
    void BuffEffect(IBuffHolder&) override {}
    void BuffEnd(IBuffHolder&) override {}
    virtual void DoAttackBuff(BattleAttackInfo& info) { AttackBuffEffect(info); }
    virtual void AttackBuffEffect(BattleAttackInfo& info) = 0;
};

// Raises the health damage of every action of its holder's attacks by a fifth.
class LeaderBuff : public AttackBuff {
public:
    float damageChangeRate = 0.0f;
    void InitSetting() override;
    void AttackBuffEffect(BattleAttackInfo& info) override;
};

class AttrChangeBuff : public BaseBuff {
public:
    void BuffEffect(IBuffHolder&) override {}
};

class ChargeBuff : public BaseBuff {
public:
    void BuffEffect(IBuffHolder&) override {}
};

// An element mark whose layers never count down.
class ElementFlagBuff : public BaseBuff {
public:
    EElementType elementType = EElementType::None;
    void InitSetting() override;
    void BuffEffect(IBuffHolder&) override {}
};

class DarkElementFlagBuff : public ElementFlagBuff {
public:
    void InitSetting() override;
};
class LightElementFlagBuff : public ElementFlagBuff {
public:
    void InitSetting() override;
};
class FireElementFlagBuff : public ElementFlagBuff {
public:
    void InitSetting() override;
};
class IceElementFlagBuff : public ElementFlagBuff {
public:
    void InitSetting() override;
};

// Fires once per second of pastTime.
class SecondBuff : public BaseBuff {
public:
    float triggerSecond = 0.0f;
    void BuffEffect(IBuffHolder& holder) override;
    void BuffEnd(IBuffHolder&) override {}
    virtual void TriggerBuff(IBuffHolder& holder) = 0;
};

class ElementBuff : public SecondBuff {
public:
    int32_t damage = 0;
};

// Layers added in batches, each batch with its own timer in seconds.
class LayerBuff : public BaseBuff {
public:
    struct BuffInfo {
        int32_t layer = 0;
        float duration = 0.0f;
    };
    std::vector<BuffInfo> infos;
    std::vector<BuffInfo> removeLst;

    // The engine's frame time, in seconds; 0 while nothing supplies it.
    static inline std::function<float()> frameTime;

    void AddBuffLayer(int32_t layer, float seconds) { infos.push_back({layer, seconds}); }
    void UpdatePastTime(IBuffHolder& holder) override;
    bool IsBuffEnd() const override { return infos.empty(); }
    int32_t GetBuffLayer() const;
    void BuffEffect(IBuffHolder& holder) override { LayerBuffEffect(holder); }
    void BuffEnd(IBuffHolder& holder) override { LayerBuffEnd(holder); }
    virtual void LayerBuffEffect(IBuffHolder& holder) = 0;
    virtual void LayerBuffEnd(IBuffHolder& holder) = 0;
};

class BurnBuff : public LayerBuff {
public:
    void LayerBuffEffect(IBuffHolder&) override {}
    void LayerBuffEnd(IBuffHolder&) override {}
};

class BeatBackImmunityBuff : public BaseBuff {
public:
    void BuffEffect(IBuffHolder&) override {}
    void BuffEnd(IBuffHolder&) override {}
};

class LootBuff : public BaseBuff {
public:
    void BuffEffect(IBuffHolder&) override {}
    void BuffEnd(IBuffHolder&) override {}
};

// Re-routes its holder on the current map scene, once: from targetCoord to the scene's first end.
class TransferBuff : public BaseBuff {
public:
    Coordinate startCoord;
    Coordinate targetCoord;
    CoordFloat startCoordFloat;
    bool transferFlag = false;

    // The current map scene's path items from a cell to its first end cell; empty when there is no
    // way or no scene. Supplied by the map scene while one exists.
    static inline std::function<std::vector<std::shared_ptr<PathItemData>>(Coordinate)> scenePathToEnd;

    void BuffEffect(IBuffHolder& holder) override;
    void BuffEnd(IBuffHolder&) override {}
};

}  // namespace Varnok::Base
