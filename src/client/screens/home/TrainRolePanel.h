// The training ground: the base building screen with the ways into soldier training, adventure-skill
// training and the two practice expeditions.
#pragma once

#include "client/screens/home/BaseBuildingPanel.h"

namespace Varnok::Client {

class TrainRolePanel : public BaseBuildingPanel {
public:
    static constexpr int32_t kVRBattleArea = -5;
    static constexpr int32_t kNewbieArea2 = -6;
    static constexpr int32_t kTrainStoryTask = 3;

    Engine::GameObject* trainObj = nullptr;  // the pointer to training, until its story is done

    void OnOpenEvent() override;
    void ClickTrainRole();
    void ClickLearnAdSkill();
    void ClickVRBattle() { StartPracticeArea(kVRBattleArea); }
    void ClickNewbieArea2() { StartPracticeArea(kNewbieArea2); }

private:
    void StartPracticeArea(int32_t areaId);
};

}  // namespace Varnok::Client
