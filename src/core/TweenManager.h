// Runs every started tween chain once per frame with the frame time. Chains started during a pass
// join the running list after it, so their first timed update comes in the next pass.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/LogicTween.h"
#include "core/MsgParam.h"
#include "core/Singleton.h"

namespace Varnok::Base {

struct ActorActionData {
    std::string uuid;
    int32_t actionId = 0;

    friend bool operator==(const ActorActionData&, const ActorActionData&) = default;
    friend auto operator<=>(const ActorActionData&, const ActorActionData&) = default;
};

struct WaitTweenInfo {
    std::map<std::string, std::vector<std::shared_ptr<WaitAttackTween>>> tweenListDic;
};

class TweenManager : public Singleton<TweenManager> {
public:
    TweenManager();

    std::vector<std::shared_ptr<LogicTween>> tweenList;
    std::vector<std::shared_ptr<LogicTween>> addQueueList;
    std::vector<ActorActionData> attackDoneTweenList;
    std::map<ActorActionData, WaitTweenInfo> waitAttackTweenDic;
    std::map<int32_t, std::vector<std::shared_ptr<WaitAttackTween>>> waitScenarioDic;

    void AddTween(std::shared_ptr<LogicTween> chain);
    void Update(float frameTime);
    // Ends every unfinished chain bound to that scene object; they leave the list in the next pass.
    void RemoveTween(const void* sceneObject);
    void Clean();

    void HandleOnAttackDone(const MsgParam& param);
    void HandleOnCardScenarioDone(const MsgParam& param);
};

}  // namespace Varnok::Base
