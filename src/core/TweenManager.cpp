/*
 * Advances the running tween chains and releases steps that wait for an attack or a card scenario
 * to finish. Update() drives the chains, while bus messages reach the two handlers, which look up
 * the waiting steps by key and clear their isWait flag.
 */
#include "core/TweenManager.h"

#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"

namespace Varnok::Base {

// Runs while Instance() holds the type's lock and before the pointer is stored, so nothing here
// may call TweenManager::Instance(). Both action events share one handler and need the same
// parameter layout.
TweenManager::TweenManager() {
    auto& bus = MsgManager::Instance();
    bus.AddListener(this, EEvent::Client_ActorAttackDone, [this](const MsgParam& p) { HandleOnAttackDone(p); }, -1, true);
    bus.AddListener(this, EEvent::Client_ActorSelfActionDone, [this](const MsgParam& p) { HandleOnAttackDone(p); }, -1,
                    true);
    bus.AddListener(this, EEvent::Client_CardScenario_Done, [this](const MsgParam& p) { HandleOnCardScenarioDone(p); },
                    -1, true);
}

void TweenManager::AddTween(std::shared_ptr<LogicTween> chain) { addQueueList.push_back(std::move(chain)); }

void TweenManager::Update(float frameTime) {
    for (std::size_t i = 0; i < tweenList.size();) {
        auto chain = tweenList[i];
        chain->Update(frameTime);
        // After an erase the next chain slides into slot i, so the index stays put.
        if (chain->finishFlag)
            tweenList.erase(tweenList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    tweenList.insert(tweenList.end(), addQueueList.begin(), addQueueList.end());
    addQueueList.clear();
}

void TweenManager::RemoveTween(const void* sceneObject) {
    for (auto* list : {&tweenList, &addQueueList}) {
        // The queue is copied only after the running list is done, so chains that Clean() queued
        // meanwhile are checked as well.
        auto copy = *list;  // Clean may start other chains
        for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
            const auto& chain = *it;
            if (chain->BoundObject() != nullptr && chain->BoundObject() == sceneObject && !chain->finishFlag)
                chain->Clean();
        }
    }
}

// Drops the references without calling Clean() on the chains.
void TweenManager::Clean() {
    tweenList.clear();
    addQueueList.clear();
    attackDoneTweenList.clear();
    waitAttackTweenDic.clear();
}

void TweenManager::HandleOnAttackDone(const MsgParam& param) {
    ActorActionData key{param.Get<std::string>(1), param.Get<int32_t>(0)};
    DebugInfo::Log(Common::StrFormat("{0}的ActionId{1}完成", key.uuid, key.actionId));
    auto it = waitAttackTweenDic.find(key);
    // An action without waiting steps is logged but not added to attackDoneTweenList.
    if (it == waitAttackTweenDic.end()) return;
    for (auto& [name, steps] : it->second.tweenListDic)
        for (auto& step : steps) step->isWait = false;
    waitAttackTweenDic.erase(it);
    attackDoneTweenList.push_back(key);
}

void TweenManager::HandleOnCardScenarioDone(const MsgParam& param) {
    auto it = waitScenarioDic.find(param.Get<int32_t>(0));
    if (it == waitScenarioDic.end()) return;
    for (auto& step : it->second) step->isWait = false;
    waitScenarioDic.erase(it);
}

}  // namespace Varnok::Base
