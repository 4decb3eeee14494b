// A small buff holder that keeps its buffs the way a battle actor does (one per id, in slot
// order), and the buff rows the buff tests use.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BaseBuff.h"
#include "battle/BattleAttribute.h"
#include "battle/IBuffHolder.h"
#include "defs/SlotDictionary.h"
#include "config/BuffConfig.h"
#include "config/ConfigManager.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

class TestHolder : public Base::IBuffHolder {
public:
    Base::BattleAttribute attr;
    Base::SlotDictionary<int32_t, std::shared_ptr<Base::BaseBuff>> buffDic;
    std::vector<int32_t> removed;

    Base::BattleAttribute& GetBattleAttr() override { return attr; }

    void RemoveBuff(int32_t buffId) override {
        auto* found = buffDic.Find(buffId);
        if (!found) return;
        std::shared_ptr<Base::BaseBuff> buff = *found;
        buff->BuffEnd(*this);
        buffDic.Remove(buffId);
        removed.push_back(buffId);
    }

    // As the actor stacks buffs: Overlay grows the held one, Replace swaps it, a new id is stored.
    void AddBuff(const std::shared_ptr<Base::BaseBuff>& buff) {
        if (auto* held = buffDic.Find(buff->buffId)) {
            if (buff->buffConfig->addMode == Base::EBuffAddMode::Overlay) {
                (*held)->BuffOverlay(*this, *buff);
                return;
            }
            RemoveBuff(buff->buffId);
        }
        buff->BuffAddEvent(*this);
        buffDic.Add(buff->buffId, buff);
    }

    // One drive moment: every buff, over a copy in map order, steps once when it listens to it.
    bool Drive(Base::EBuffDriveType type) {
        bool changed = false;
        for (const auto& buff : buffDic.Values()) {
            buff->deltaTime = 1;
            if (buff->UpdateByType(*this, type)) changed = true;
        }
        return changed;
    }

    int32_t Layers(int32_t buffId) const {
        const auto* b = buffDic.Find(buffId);
        return b ? (*b)->duration : 0;
    }
};

// Buff rows: 30 attack up (overlay, one layer per action start), 3 stun (turn and turn end, at most
// 3), 31 shield gone at the first hit, 32 a mark that never counts down, 33 a taunt whose bundle
// counts once, 34 at most one layer, 35 an empty bundle, 36 a trigger row, 37 a row whose change
// list is shorter than its attribute list.
inline const char* kBuffRows = R"({"data":[
    {"ID":30,"Name":"攻击强化","attrList":[9],"attrChangeList":[2],"driveType":4,"driveChangeType":1,"addMode":1},
    {"ID":3,"Name":"眩晕","actorFlags":[8],"driveType":0,"extraDriveTypeLst":[5],"driveChangeType":1,
     "maxLayer":3,"customLayer":3},
    {"ID":31,"Name":"护盾","attrList":[6,3],"attrChangeList":[1,2],"driveType":3,"driveChangeType":2},
    {"ID":32,"Name":"印记","actorFlags":[6],"driveType":0,"driveChangeType":0,"addMode":1},
    {"ID":33,"Name":"嘲讽","attrList":[9],"attrChangeList":[5],"actorFlags":[1],"attackWithFlags":[11],
     "driveType":5,"driveChangeType":1,"isAttrDrivenByDuration":false,"addMode":1},
    {"ID":34,"Name":"专注","attrList":[11],"attrChangeList":[10],"maxLayer":1,"driveChangeType":1},
    {"ID":35,"Name":"空","driveType":1,"driveChangeType":1},
    {"ID":36,"Name":"触发","buffType":3,"driveType":1},
    {"ID":37,"Name":"坏","attrList":[9,2],"attrChangeList":[1]}
]})";

class BuffTables {
public:
    BuffTables() : tables({{"BuffConfig", kBuffRows}}) {}

private:
    TempDataDir data;
    FixtureTables<Config::ConfigManager<Config::BuffConfig>> tables;
};

}  // namespace Varnok::Testing
